/*
 * Joins signals to slots by id: each registration becomes an Entry in the Channel of its id, and
 * Add connects it at once to the entries of the opposite role, recording a Link per connection
 * made. Text receivers go through plain QObject::connect, while a typed slot gets a SlotRelay that
 * receives the signal in its place. The public functions forward to one mutex-guarded Registry,
 * which takes part in connecting and removing only; emissions travel through Qt's connections
 * without its lock. Entries leave by unregistering or, when their object dies, through Drop, and
 * their links go with them.
 */
#include "ObjectsConnector.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <glog/logging.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Zantro::Util {
namespace {

enum class Role
{
    Emitter,
    Receiver
};

using Argument = ObjectsConnector::Argument;
using TypedSlot = ObjectsConnector::TypedSlot;

struct Entry
{
    // Links name entries by this number rather than by address, since entries move when the
    // vectors grow or shrink.
    quint64 serial;
    QObject* object;
    QByteArray signature; // code digit followed by the normalised signature; a typed slot's key
    QMetaObject::Connection destroyedWatch;
    std::optional<std::vector<Argument>> arguments; // known for typed signals and slots
    std::function<void(QObject*, void**)> call;     // set for a typed slot
    const QMetaObject* receiverClass = nullptr;     // a typed slot's receiver's class when it registered
};

// Stands in for a typed slot on the receiver's thread: Qt delivers the signal's arguments to
// qt_metacall, which hands them to the slot through its member pointer.
//
// Qt itself calls a slot named by text through the receiver's virtual qt_metacall, so once the
// receiver's own destructor has finished (a widget's base destructor hides and deletes its
// children, which may still emit) the slot is no longer found. A member pointer would still be
// called, on an object that is no longer of its class: the relay stops where Qt does, as soon as
// the receiver is no longer of the class it registered as.
class SlotRelay final : public QObject
{
public:
    SlotRelay(QObject* receiver, const QMetaObject* receiverClass, std::function<void(QObject*, void**)> call)
        : receiver_(receiver), receiverClass_(receiverClass), call_(std::move(call))
    {
        // An automatic connection compares the emitting thread with that of the object connected
        // to, which is the relay; left on the registering thread, it would run the slot there.
        moveToThread(receiver->thread());
    }

    // Without the Q_OBJECT macro the relay's one callable method is in no meta-object, so it takes
    // the first index after QObject's own.
    static int MethodIndex() { return QObject::staticMetaObject.methodCount(); }

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override
    {
        // The base call uses up QObject's own indices: with N methods there, N arrives here as 0,
        // and a lower id comes back negative, already handled.
        id = QObject::qt_metacall(call, id, arguments);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        // The meta-object is asked on each call because it falls back to the base class as
        // destructors run. The null test comes first, since QPointer is cleared once QObject's own
        // destructor runs.
        if (id == 0 && receiver_ && receiver_->metaObject()->inherits(receiverClass_))
            call_(receiver_, arguments);
        return id - 1;
    }

private:
    QPointer<QObject> receiver_;
    const QMetaObject* receiverClass_;
    std::function<void(QObject*, void**)> call_;
};

// One connected pair, kept so that removing either end can undo it; relay is null for text
// receivers and otherwise owns the object the connection ends at.
struct Link
{
    quint64 emitter;
    quint64 receiver;
    QMetaObject::Connection connection;
    std::unique_ptr<SlotRelay> relay;
};

// A typed slot joins a signal whose leading arguments are its own: compared by C++ type when the
// signal is typed too, otherwise by meta-type id, which a type Qt does not know never matches.
bool Accepts(const Entry& emitter, const QMetaMethod& signal, const std::vector<Argument>& slot)
{
    // A slot may take fewer arguments than the signal gives: a signal (int, QString) suits slots
    // with (), (int) or (int, QString), while (QString) fails at the first position.
    if (slot.size() > static_cast<std::size_t>(signal.parameterCount()))
        return false;
    // The length test above keeps this read inside the emitter's list. QString and const QString&
    // count as equal here, QString& does not.
    if (emitter.arguments)
        return std::equal(slot.begin(), slot.end(), emitter.arguments->begin());
    for (std::size_t i = 0; i < slot.size(); ++i) {
        const int index = static_cast<int>(i);
        // Normalised signatures reduce a const reference to the plain type, so a trailing & is
        // left only on a non-const reference.
        const bool writable = signal.parameterTypes().at(index).endsWith('&');
        // Zero is refused outright, or two types unknown to Qt would match each other. Pointers
        // carry 0 too, so a typed slot with a pointer argument joins only signals registered in
        // typed form.
        if (slot[i].metaType == 0 || slot[i].metaType != signal.parameterType(index) || slot[i].writable != writable)
            return false;
    }
    return true;
}

struct Channel
{
    std::vector<Entry> emitters;
    std::vector<Entry> receivers;
    std::vector<Link> links;
};

// "2 foo ( int )" -> "2foo(int)"; an empty result means the text is no signature of that role.
QByteArray Normalise(const QString& signature, Role role)
{
    const QByteArray text = signature.trimmed().toLatin1();
    if (text.size() < 2)
        return {};
    const char code = text.at(0);
    // A receiver may itself be a signal, which chains one signal to another; an emitter must be
    // one, so "1foo()" is refused there.
    const bool validCode = role == Role::Emitter ? code == '2' : (code == '1' || code == '2');
    if (!validCode)
        return {};
    return code + QMetaObject::normalizedSignature(text.constData() + 1);
}

// Needs a non-empty signature, which Register tests first; the lookups also find members inherited
// from base classes.
bool HasMethod(const QObject* object, const QByteArray& signature)
{
    const QMetaObject* meta = object->metaObject();
    const char* body = signature.constData() + 1;
    return signature.at(0) == '2' ? meta->indexOfSignal(body) >= 0 : meta->indexOfSlot(body) >= 0;
}

class Registry
{
public:
    static Registry& Instance()
    {
        // Never destroyed: objects that outlive static destruction still report their end here.
        static Registry* registry = new Registry;
        return *registry;
    }

    void Register(Role role, const QString& id, QObject* object, const QString& signature, bool unique,
                  std::optional<std::vector<Argument>> arguments = std::nullopt)
    {
        if (!object) {
            LogNull(role, id);
            return;
        }
        const QByteArray normalised = Normalise(signature, role);
        if (normalised.isEmpty() || !HasMethod(object, normalised)) {
            LOG(ERROR) << "ObjectsConnector: " << object->metaObject()->className() << " has no "
                       << (role == Role::Emitter ? "signal " : "slot ") << signature.toStdString() << " to register as "
                       << (role == Role::Emitter ? "emitter" : "receiver") << " of " << id.toStdString();
            return;
        }
        Add(role, id, object, normalised, unique, std::move(arguments), {});
    }

    void RegisterSlot(const QString& id, QObject* object, TypedSlot slot, bool unique)
    {
        if (!object) {
            LogNull(Role::Receiver, id);
            return;
        }
        Add(Role::Receiver, id, object, slot.key, unique, std::move(slot.arguments), std::move(slot.call));
    }

    void Unregister(Role role, const QString& id, QObject* object, const QString& signature)
    {
        // Text that fails to normalise gives an empty key, which equals no stored signature, so
        // nothing is removed.
        UnregisterKey(role, id, object, Normalise(signature, role));
    }

    void UnregisterKey(Role role, const QString& id, QObject* object, const QByteArray& key)
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        const auto found = channels_.find(id);
        if (found == channels_.end())
            return;
        Channel& channel = found->second;
        std::vector<Entry>& own = role == Role::Emitter ? channel.emitters : channel.receivers;
        // One call takes out all repeated registrations of the same object and key.
        RemoveEntries(channel, own, [&](const Entry& e) { return e.object == object && e.signature == key; });
    }

private:
    static void LogNull(Role role, const QString& id)
    {
        LOG(ERROR) << "ObjectsConnector: null " << (role == Role::Emitter ? "emitter" : "receiver") << " for "
                   << id.toStdString();
    }

    void Add(Role role, const QString& id, QObject* object, const QByteArray& normalised, bool unique,
             std::optional<std::vector<Argument>> arguments, std::function<void(QObject*, void**)> call)
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        Channel& channel = channels_[id];
        std::vector<Entry>& own = role == Role::Emitter ? channel.emitters : channel.receivers;
        // Only the new call's flag counts: a unique registration is ignored even if the earlier
        // one was not unique, and a later one without the flag is still added.
        if (unique && std::any_of(own.begin(), own.end(),
                                  [&](const Entry& e) { return e.object == object && e.signature == normalised; }))
            return;

        // Read before call is moved away in the next statement. It is the dynamic class at this
        // moment, so registering from a base constructor records the base class.
        const QMetaObject* receiverClass = call ? object->metaObject() : nullptr;
        Entry entry{++lastSerial_, object, normalised, {}, std::move(arguments), std::move(call), receiverClass};
        // With no context object given, the lambda runs directly on the destroying thread, while
        // the entries can still be taken out before the address is reused.
        entry.destroyedWatch = QObject::connect(object, &QObject::destroyed, [object] { Instance().Drop(object); });
        if (role == Role::Emitter) {
            // Walking the receivers in stored order makes Qt call them in that order: with A and B
            // registered, a new emitter connects to A, then B, and a later C comes last.
            for (const Entry& receiver : channel.receivers)
                Connect(id, channel, entry, receiver);
        } else {
            for (const Entry& emitter : channel.emitters)
                Connect(id, channel, emitter, entry);
        }
        // Stored even if some pairs failed to connect, so that later peers can still join it.
        own.push_back(std::move(entry));
    }

    void Connect(const QString& id, Channel& channel, const Entry& emitter, const Entry& receiver)
    {
        if (emitter.object == receiver.object)
            return;
        if (receiver.call) {
            ConnectSlot(id, channel, emitter, receiver);
            return;
        }
        // HasMethod looked at each end alone; whether the two argument lists fit is found out
        // here, where Qt returns an invalid connection if they do not.
        QMetaObject::Connection connection =
            QObject::connect(emitter.object, emitter.signature.constData(), receiver.object,
                             receiver.signature.constData(), Qt::AutoConnection);
        if (!connection) {
            LOG(ERROR) << "ObjectsConnector: cannot connect " << emitter.object->metaObject()->className()
                       << "::" << emitter.signature.constData() + 1 << " to "
                       << receiver.object->metaObject()->className() << "::" << receiver.signature.constData() + 1
                       << " under " << id.toStdString();
            return;
        }
        channel.links.push_back({emitter.serial, receiver.serial, connection, nullptr});
    }

    void ConnectSlot(const QString& id, Channel& channel, const Entry& emitter, const Entry& receiver)
    {
        const QMetaObject* meta = emitter.object->metaObject();
        const int signalIndex = meta->indexOfSignal(emitter.signature.constData() + 1);
        if (signalIndex < 0 || !Accepts(emitter, meta->method(signalIndex), *receiver.arguments)) {
            LOG(ERROR) << "ObjectsConnector: cannot connect " << meta->className()
                       << "::" << emitter.signature.constData() + 1 << " to a slot of "
                       << receiver.object->metaObject()->className() << " under " << id.toStdString()
                       << ": the arguments differ";
            return;
        }
        auto relay = std::make_unique<SlotRelay>(receiver.object, receiver.receiverClass, receiver.call);
        // The connection ends at the relay, not at the receiver, so the receiver's destruction
        // does not cut it by itself; Drop has to remove the link that owns the relay.
        QMetaObject::Connection connection = QMetaObject::connect(emitter.object, signalIndex, relay.get(),
                                                                  SlotRelay::MethodIndex(), Qt::AutoConnection);
        channel.links.push_back({emitter.serial, receiver.serial, connection, std::move(relay)});
    }

    template <class Predicate>
    void RemoveEntries(Channel& channel, std::vector<Entry>& entries, Predicate matches)
    {
        for (auto it = entries.begin(); it != entries.end();) {
            if (!matches(*it)) {
                ++it;
                continue;
            }
            QObject::disconnect(it->destroyedWatch);
            const quint64 serial = it->serial;
            channel.links.erase(std::remove_if(channel.links.begin(), channel.links.end(),
                                               [serial](const Link& link) {
                                                   if (link.emitter != serial && link.receiver != serial)
                                                       return false;
                                                   // Destroying a Connection handle leaves the
                                                   // connection in place, so it is cut explicitly; for
                                                   // a typed slot, erasing the link then deletes its
                                                   // relay.
                                                   QObject::disconnect(link.connection);
                                                   return true;
                                               }),
                                channel.links.end());
            it = entries.erase(it);
        }
    }

    // Called while the object is being destroyed: Qt drops its connections itself, the entries go here.
    void Drop(QObject* object)
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        const auto isObject = [object](const Entry& e) {
            return e.object == object;
        };
        // An object may sit under several ids and in both roles, so the search covers all
        // channels. The first call clears all entries and watches of the object.
        for (auto it = channels_.begin(); it != channels_.end();) {
            Channel& channel = it->second;
            RemoveEntries(channel, channel.emitters, isObject);
            RemoveEntries(channel, channel.receivers, isObject);
            // A channel without entries has no links left either, as each link went with one of
            // its ends; erase returns the next iterator, so the walk goes on.
            it = channel.emitters.empty() && channel.receivers.empty() ? channels_.erase(it) : std::next(it);
        }
    }

    // Guards channels_ and lastSerial_. It is recursive so that code Qt runs while connecting or
    // disconnecting, such as connectNotify, can lock it again on the same thread without deadlock.
    std::recursive_mutex mutex_;
    std::map<QString, Channel> channels_;
    quint64 lastSerial_ = 0;
};

} // namespace

void ObjectsConnector::registerEmitter(const QString& id, QObject* emitter, const QString& signal, bool unique)
{
    Registry::Instance().Register(Role::Emitter, id, emitter, signal, unique);
}

void ObjectsConnector::registerReceiver(const QString& id, QObject* receiver, const QString& slot, bool unique)
{
    Registry::Instance().Register(Role::Receiver, id, receiver, slot, unique);
}

void ObjectsConnector::unregisterEmitter(const QString& id, QObject* emitter, const QString& signal)
{
    Registry::Instance().Unregister(Role::Emitter, id, emitter, signal);
}

void ObjectsConnector::unregisterReceiver(const QString& id, QObject* receiver, const QString& slot)
{
    Registry::Instance().Unregister(Role::Receiver, id, receiver, slot);
}

// Takes the text path with the argument types added, so unregisterEmitter removes this
// registration by its signature as well.
void ObjectsConnector::registerTypedEmitter(const QString& id, QObject* emitter, const QString& signal,
                                            std::vector<Argument> arguments, bool unique)
{
    Registry::Instance().Register(Role::Emitter, id, emitter, signal, unique, std::move(arguments));
}

void ObjectsConnector::registerTypedReceiver(const QString& id, QObject* receiver, TypedSlot slot, bool unique)
{
    Registry::Instance().RegisterSlot(id, receiver, std::move(slot), unique);
}

void ObjectsConnector::unregisterTypedReceiver(const QString& id, QObject* receiver, const QByteArray& key)
{
    Registry::Instance().UnregisterKey(Role::Receiver, id, receiver, key);
}

// A signal valueChanged(int) gives "2valueChanged(int)", the form the text functions take.
// RegisterReceiver relies on the empty result to tell a slot from a signal.
QString ObjectsConnector::SignalSignature(const QMetaMethod& signal)
{
    if (!signal.isValid() || signal.methodType() != QMetaMethod::Signal)
        return {};
    return QLatin1Char('2') + QString::fromLatin1(signal.methodSignature());
}

} // namespace Zantro::Util
