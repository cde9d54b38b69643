#include "ObjectsConnector.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <glog/logging.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace Zantro::Util {
namespace {

enum class Role
{
    Emitter,
    Receiver
};

struct Entry
{
    quint64 serial;
    QObject* object;
    QByteArray signature; // code digit followed by the normalised signature
    QMetaObject::Connection destroyedWatch;
};

struct Link
{
    quint64 emitter;
    quint64 receiver;
    QMetaObject::Connection connection;
};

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
    const bool validCode = role == Role::Emitter ? code == '2' : (code == '1' || code == '2');
    if (!validCode)
        return {};
    return code + QMetaObject::normalizedSignature(text.constData() + 1);
}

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

    void Register(Role role, const QString& id, QObject* object, const QString& signature, bool unique)
    {
        const char* what = role == Role::Emitter ? "emitter" : "receiver";
        if (!object) {
            LOG(ERROR) << "ObjectsConnector: null " << what << " for " << id.toStdString();
            return;
        }
        const QByteArray normalised = Normalise(signature, role);
        if (normalised.isEmpty() || !HasMethod(object, normalised)) {
            LOG(ERROR) << "ObjectsConnector: " << object->metaObject()->className() << " has no "
                       << (role == Role::Emitter ? "signal " : "slot ") << signature.toStdString() << " to register as "
                       << what << " of " << id.toStdString();
            return;
        }

        std::lock_guard<std::recursive_mutex> lock(mutex_);
        Channel& channel = channels_[id];
        std::vector<Entry>& own = role == Role::Emitter ? channel.emitters : channel.receivers;
        if (unique && std::any_of(own.begin(), own.end(),
                                  [&](const Entry& e) { return e.object == object && e.signature == normalised; }))
            return;

        Entry entry{++lastSerial_, object, normalised, {}};
        entry.destroyedWatch = QObject::connect(object, &QObject::destroyed, [object] { Instance().Drop(object); });
        if (role == Role::Emitter) {
            for (const Entry& receiver : channel.receivers)
                Connect(id, channel, entry, receiver);
        } else {
            for (const Entry& emitter : channel.emitters)
                Connect(id, channel, emitter, entry);
        }
        own.push_back(std::move(entry));
    }

    void Unregister(Role role, const QString& id, QObject* object, const QString& signature)
    {
        const QByteArray normalised = Normalise(signature, role);
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        const auto found = channels_.find(id);
        if (found == channels_.end())
            return;
        Channel& channel = found->second;
        std::vector<Entry>& own = role == Role::Emitter ? channel.emitters : channel.receivers;
        RemoveEntries(channel, own, [&](const Entry& e) { return e.object == object && e.signature == normalised; });
    }

private:
    void Connect(const QString& id, Channel& channel, const Entry& emitter, const Entry& receiver)
    {
        if (emitter.object == receiver.object)
            return;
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
        channel.links.push_back({emitter.serial, receiver.serial, connection});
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
        for (auto it = channels_.begin(); it != channels_.end();) {
            Channel& channel = it->second;
            RemoveEntries(channel, channel.emitters, isObject);
            RemoveEntries(channel, channel.receivers, isObject);
            it = channel.emitters.empty() && channel.receivers.empty() ? channels_.erase(it) : std::next(it);
        }
    }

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

} // namespace Zantro::Util
