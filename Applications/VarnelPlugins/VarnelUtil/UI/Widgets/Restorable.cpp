/*
 * Hands a widget the application's settings manager and reads its run-time class name from the Qt
 * meta-object for use in keys.
 */
#include <VarnelUtil/UI/Widgets/Restorable.h>

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <QObject>

namespace Zantro::Varnel {

Restorable::Restorable() : settingsManager(ApplicationServices::Get().userSettings) {}

Restorable::Restorable(const Restorable& other) = default;

Restorable::~Restorable() = default;

std::string Restorable::className(const QObject* object) const
{
    return object->metaObject()->className();
}

} // namespace Zantro::Varnel
