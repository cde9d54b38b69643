/*
 * Keeps one process-wide set of application services and hands out its members. Set fills it, and
 * the static getters read it at each call, so a later Set takes effect at once.
 */
#include "ApplicationServices.h"

#include <AppBase/ICustomizationManager.h>
#include <PrefsHub/ISettingsManager.h>

#include <stdexcept>

namespace Zantro::Varnel {

namespace {

ApplicationServices& Instance()
{
    static ApplicationServices services;
    return services;
}

} // namespace

void ApplicationServices::Set(const ApplicationServices& services)
{
    // Replaces the whole set: a member left empty in services clears the earlier one.
    Instance() = services;
}

const ApplicationServices& ApplicationServices::Get()
{
    return Instance();
}

App::ICustomizationManager& ApplicationServices::Customization()
{
    if (!Instance().customization)
        throw std::logic_error("The customization manager is not set.");
    return *Instance().customization;
}

App::ISettingsManager& ApplicationServices::UserSettings()
{
    if (!Instance().userSettings)
        throw std::logic_error("The user settings manager is not set.");
    return *Instance().userSettings;
}

App::ISettingsManager& ApplicationServices::ProductSettings()
{
    // Without product settings this falls through to UserSettings, which throws if those are
    // missing too.
    return Instance().productSettings ? *Instance().productSettings : UserSettings();
}

QWidget* ApplicationServices::MainWindow()
{
    return Instance().mainWindow ? Instance().mainWindow() : nullptr;
}

std::string ApplicationServices::CurrentLocale()
{
    return Instance().currentLocale ? Instance().currentLocale() : std::string();
}

} // namespace Zantro::Varnel
