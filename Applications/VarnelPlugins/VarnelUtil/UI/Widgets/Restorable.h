#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <Interfaces/IRestorable.h>

#include <memory>
#include <string>

class QObject;

namespace Zantro::App {
class ISettingsManager;
}

namespace Zantro::Varnel {

// Mix-in of widgets that keep part of their state in the user settings; the widget loads and saves.
class VARNELUTIL_EXPORT Restorable : public IRestorable
{
protected:
    // Takes the application's user settings manager.
    Restorable();
    Restorable(const Restorable& other);
    virtual ~Restorable();

    // The object's Qt class name, "Zantro::Varnel::LastColorsWidget": the class part of its keys.
    std::string className(const QObject* object) const;

    std::shared_ptr<App::ISettingsManager> settingsManager;
};

} // namespace Zantro::Varnel
