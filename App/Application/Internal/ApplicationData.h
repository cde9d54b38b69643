/*
 * Gathers the managers, state flags and helper objects of the application in one record. The two
 * accessors choose among three settings managers, so that callers need not know which of them were
 * set.
 */
#pragma once

#include <Application/Application.h>
#include <Application/CrashTracker.h>

#include <memory>

class QLocalServer;

namespace Zantro::App {

// Only pointers to these types are stored, so declarations suffice here; code that creates or uses
// the objects needs the full types.
class NativeEventFilter;

namespace Internal {
class EventErrorReporter;
class PreferredBrowser;
class URLHandler;
} // namespace Internal

// The private record of the application object, shared by its implementation files.
struct Application::ApplicationData
{
    std::shared_ptr<QLocalServer> instanceMutex;
    // This record does not delete its raw pointers; the objects need another owner.
    NativeEventFilter* nativeEventFilter = nullptr;
    std::shared_ptr<ICustomizationManager> customizationManager;
    std::shared_ptr<ILookAndFeelManager> lookAndFeelManager;
    std::shared_ptr<ISettingsManager> settingsManager;
    std::shared_ptr<ISplash> splash;
    std::shared_ptr<ISettingsManager> productSettingsManager;
    std::shared_ptr<ISettingsManager> mailSettingsManager;
    // Mutable, like the launch types below, so that const methods can fill it in.
    mutable std::shared_ptr<ILinksManager> linksManager;
    bool started = false;
    bool quitting = false;
    CrashTracker crashTracker;
    // Tells a launch type not yet determined from one determined as UnknownLaunch.
    mutable bool productLaunchTypeKnown = false;
    mutable LaunchType productLaunchType = UnknownLaunch;
    mutable bool userLaunchTypeKnown = false;
    mutable LaunchType userLaunchType = UnknownLaunch;
    Internal::URLHandler* urlHandler = nullptr;
    std::shared_ptr<Internal::PreferredBrowser> preferredBrowser;
    std::shared_ptr<ExternalStimulus::IGateway> stimulusGateway;
    Internal::EventErrorReporter* errorReporter = nullptr;

    std::shared_ptr<ISettingsManager> ProductSettings() const
    {
        // The result is null when neither manager is set.
        return productSettingsManager ? productSettingsManager : settingsManager;
    }
    std::shared_ptr<ISettingsManager> MailSettings() const
    {
        // Falls back in two steps: mail, then product, then general settings.
        return mailSettingsManager ? mailSettingsManager : ProductSettings();
    }
};

} // namespace Zantro::App
