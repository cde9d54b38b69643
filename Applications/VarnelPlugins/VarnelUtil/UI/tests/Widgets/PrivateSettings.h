#pragma once

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <PrefsHub/PrefsHub.h>

#include <QString>

#include <memory>

namespace Zantro::Varnel::Test {

// Makes a settings file in the test's own folder the application's user settings.
inline std::shared_ptr<App::PrefsHub> UsePrivateUserSettings(const QString& folder)
{
    auto settings = std::make_shared<App::PrefsHub>(folder + "/user.ini", QSettings::IniFormat);
    ApplicationServices services = ApplicationServices::Get();
    services.userSettings = settings;
    ApplicationServices::Set(services);
    return settings;
}

} // namespace Zantro::Varnel::Test
