#pragma once

#include <ZQtUtil/ZQtUtilExport.h>

class QObject;
class QString;

namespace Zantro::Util {

// Process-wide bus between Qt objects that do not know each other. Emitters and receivers
// register Qt's encoded signatures ("2signal(int)" for a signal, "1slot(int)" for a slot) under
// an id; every emitter of an id is connected to every receiver of an equal id, whichever registers
// first. An emission on the receiver's thread (the GUI thread, where the registered objects live)
// calls the receiver directly, so it has run, and may have filled reference arguments, when the
// emission returns; receivers run in the order they registered. An emission from another thread is
// queued to the receiver's thread instead of touching it from there (its argument types must then be
// known to Qt's meta-type system). An object's own signal is never joined to its own slot.
// Registrations end when their object is destroyed.
//
// unique: a second registration of the same object and signature under the same id is ignored,
// so the slot runs once per emission however often its owner registers. Without it every
// registration is its own entry, as with plain QObject::connect.
//
// Registration happens on the GUI thread. A signature the object does not have, or a pair whose
// arguments do not match, is logged at error level and left unconnected.
class ZQTUTIL_EXPORT ObjectsConnector
{
public:
    static void registerEmitter(const QString& id, QObject* emitter, const QString& signal, bool unique = false);
    static void registerReceiver(const QString& id, QObject* receiver, const QString& slot, bool unique = false);
    static void unregisterEmitter(const QString& id, QObject* emitter, const QString& signal);
    static void unregisterReceiver(const QString& id, QObject* receiver, const QString& slot);
};

} // namespace Zantro::Util
