#pragma once

#include <IpcLink/AppHub.h>
#include <IpcLink/AppInfo.h>

#include <memory>
#include <vector>

namespace Zantro::App {
class ICustomizationManager;
}

namespace Zantro::App::AppHub {

// Supplied by the program: finds the installations of one application on this machine.
class ZANTRO_DECL_EXPORT GetListAppInfoFunction
{
public:
    virtual ~GetListAppInfoFunction() = default;
    virtual std::vector<AppInfo> operator()(AppID id, const std::shared_ptr<ICustomizationManager>& customization) = 0;
};

} // namespace Zantro::App::AppHub
