#pragma once

#include <ZQtUtil/ZQtUtilExport.h>

#include <QByteArray>
#include <QMetaMethod>
#include <QMetaType>
#include <QString>

#include <functional>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

class QObject;

namespace Zantro::Util {

// Process-wide bus between Qt objects that do not know each other. Emitters and receivers
// register Qt's encoded signatures ("2signal(int)" for a signal, "1slot(int)" for a slot) under
// an id; every emitter of an id is connected to every receiver of an equal id, whichever registers
// first. An emission on the receiver's thread (the GUI thread, where the registered objects live)
// calls the receiver directly, so it has run, and may have filled reference arguments, when the
// emission returns; receivers run in the order they registered. An emission from another thread is
// queued to the receiver's thread instead of touching it from there (its argument types must then be
// known to Qt's meta-type system). An object's own signal is never joined to its own slot.
// Registrations end when their object is destroyed; a slot is not called once its object's
// destruction has left the class it registered as (a widget's base destructor still hides and
// deletes children, which may emit), as Qt itself does for slots named by text.
//
// unique: a second registration of the same object and signature under the same id is ignored,
// so the slot runs once per emission however often its owner registers. Without it every
// registration is its own entry, as with plain QObject::connect.
//
// Registration happens on the GUI thread. A signature the object does not have, or a pair whose
// arguments do not match, is logged at error level and left unconnected.
//
// The typed forms take the member itself (&Class::signal, &Class::slot), so a misspelt name fails to
// compile instead of at run time. A signal registers its declared signature, exactly as the text
// form would; a slot is called through its member pointer, and joins only signals whose leading
// argument types are its own.
class ZQTUTIL_EXPORT ObjectsConnector
{
public:
    template <class Object, class Signal>
    static void RegisterEmitter(const QString& id, Object* emitter, Signal signal, bool unique = false)
    {
        CheckMember<Object, Signal>();
        registerTypedEmitter(id, AsQObject(emitter), SignalSignature(QMetaMethod::fromSignal(signal)),
                             ArgumentsOf(signal), unique);
    }
    template <class Object, class Signal>
    static void UnregisterEmitter(const QString& id, Object* emitter, Signal signal)
    {
        CheckMember<Object, Signal>();
        unregisterEmitter(id, AsQObject(emitter), SignalSignature(QMetaMethod::fromSignal(signal)));
    }

    // A signal given here is registered by its signature, as a receiver written "2signal(...)" is.
    template <class Object, class Slot>
    static void RegisterReceiver(const QString& id, Object* receiver, Slot slot, bool unique = false)
    {
        CheckMember<Object, Slot>();
        const QString signal = SignalSignature(QMetaMethod::fromSignal(slot));
        if (!signal.isEmpty())
            registerReceiver(id, AsQObject(receiver), signal, unique);
        else
            registerTypedReceiver(id, AsQObject(receiver), MakeSlot(receiver, slot), unique);
    }
    template <class Object, class Slot>
    static void UnregisterReceiver(const QString& id, Object* receiver, Slot slot)
    {
        CheckMember<Object, Slot>();
        const QString signal = SignalSignature(QMetaMethod::fromSignal(slot));
        if (!signal.isEmpty())
            unregisterReceiver(id, AsQObject(receiver), signal);
        else
            unregisterTypedReceiver(id, AsQObject(receiver), KeyOf(slot));
    }

    static void registerEmitter(const QString& id, QObject* emitter, const QString& signal, bool unique = false);
    static void registerReceiver(const QString& id, QObject* receiver, const QString& slot, bool unique = false);
    static void unregisterEmitter(const QString& id, QObject* emitter, const QString& signal);
    static void unregisterReceiver(const QString& id, QObject* receiver, const QString& slot);

    // One argument of a typed member: its type without reference and const, whether the member
    // writes through it (a non-const reference), and its meta-type id (0 when Qt does not know it,
    // and for pointers).
    struct Argument
    {
        std::type_index type;
        bool writable;
        int metaType;
        bool operator==(const Argument& other) const { return type == other.type && writable == other.writable; }
    };
    struct TypedSlot
    {
        QByteArray key; // the member pointer's bytes: the same slot gives the same key
        std::vector<Argument> arguments;
        std::function<void(QObject* receiver, void** arguments)> call;
    };

private:
    static void registerTypedEmitter(const QString& id, QObject* emitter, const QString& signal,
                                     std::vector<Argument> arguments, bool unique);
    static void registerTypedReceiver(const QString& id, QObject* receiver, TypedSlot slot, bool unique);
    static void unregisterTypedReceiver(const QString& id, QObject* receiver, const QByteArray& key);
    // "2" followed by the signal's signature; empty when the member is no signal.
    static QString SignalSignature(const QMetaMethod& signal);

    // A class may inherit QObject privately and still register itself, as the text form allows; the
    // C-style cast reaches such a base, which a static_cast from here could not.
    template <class Object>
    static QObject* AsQObject(Object* object)
    {
        return (QObject*)object;
    }

    template <class Object, class Member>
    static void CheckMember()
    {
        using Pointer = QtPrivate::FunctionPointer<Member>;
        static_assert(Pointer::IsPointerToMemberFunction, "the member is given as &Class::member");
        static_assert(std::is_base_of<typename Pointer::Object, Object>::value,
                      "the member belongs to the registered object's class");
    }

    template <class T>
    static Argument ArgumentOf()
    {
        using Bare = std::remove_cv_t<std::remove_reference_t<T>>;
        // Pointers are left out: asking Qt about a pointer needs its class complete, which a
        // signal's declaration does not.
        int metaType = 0;
        if constexpr (!std::is_pointer<Bare>::value) {
            if constexpr (QMetaTypeId2<Bare>::Defined)
                metaType = qMetaTypeId<Bare>();
        }
        return {std::type_index(typeid(Bare)),
                std::is_lvalue_reference<T>::value && !std::is_const<std::remove_reference_t<T>>::value, metaType};
    }
    template <class Declaring, class... Args>
    static std::vector<Argument> ArgumentsOf(void (Declaring::*)(Args...))
    {
        return {ArgumentOf<Args>()...};
    }

    template <class Member>
    static QByteArray KeyOf(Member member)
    {
        // The leading mark keeps a key apart from every signature ("1..." or "2...").
        return QByteArray("*") + QByteArray(reinterpret_cast<const char*>(&member), sizeof(member));
    }

    // The receiver is kept typed; its relay stops calling once the object is gone.
    template <class Object, class Declaring, class... Args>
    static TypedSlot MakeSlot(Object* receiver, void (Declaring::*slot)(Args...))
    {
        return {KeyOf(slot), {ArgumentOf<Args>()...}, [receiver, slot](QObject*, void** arguments) {
                    Call<Args...>(receiver, slot, arguments, std::index_sequence_for<Args...>{});
                }};
    }
    template <class Object, class Declaring, class... Args>
    static TypedSlot MakeSlot(Object* receiver, void (Declaring::*slot)(Args...) const)
    {
        return {KeyOf(slot), {ArgumentOf<Args>()...}, [receiver, slot](QObject*, void** arguments) {
                    Call<Args...>(receiver, slot, arguments, std::index_sequence_for<Args...>{});
                }};
    }
    // arguments[0] is the return value; the signal's arguments follow.
    template <class... Args, class Object, class Slot, std::size_t... I>
    static void Call(Object* receiver, Slot slot, void** arguments, std::index_sequence<I...>)
    {
        (receiver->*slot)(*static_cast<std::remove_reference_t<Args>*>(arguments[I + 1])...);
    }
};

} // namespace Zantro::Util
