#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace Zantro::App {
class ICustomizationManager;
class ISettingsManager;
} // namespace Zantro::App

namespace Zantro::Varnel {

// What the framework needs of the running application: its edition, its settings, its main
// window, its session and folders. The application fills it once at start-up, before statistics, paths or
// downloads are used; tests fill it with their own managers.
struct VARNELUTIL_EXPORT ApplicationServices
{
    std::shared_ptr<App::ICustomizationManager> customization;
    std::shared_ptr<App::ISettingsManager> userSettings;
    // Null: the user settings serve as product settings.
    std::shared_ptr<App::ISettingsManager> productSettings;
    std::function<QWidget*()> mainWindow;
    // The application's own folder for temporary files.
    QString temporaryFilesDir;
    // The folder of the resources shipped with the application (UTF-8).
    std::string resourcesPath;
    std::string sessionId;
    // The anonymous user id put into the tracker's initialisation string.
    std::string userId;
    // Ids of earlier sessions that ended in a crash, oldest first.
    std::deque<std::string> crashedSessions;
    // Called once the crashed sessions have been reported, so the next run does not report them again.
    std::function<void()> crashedSessionsReported;
    // 1: the first launch of the product.
    int launchType = 0;
    std::function<std::string()> currentLocale;
    // The address the links manager gives for a URL key (App URLKeys value).
    std::function<QString(int urlKey)> url;

    static void Set(const ApplicationServices& services);
    static const ApplicationServices& Get();

    // Throw std::logic_error when the manager was not set.
    static App::ICustomizationManager& Customization();
    static App::ISettingsManager& UserSettings();
    static App::ISettingsManager& ProductSettings();
    // Null when none is known.
    static QWidget* MainWindow();
    // The current interface locale, or an empty text when none is known.
    static std::string CurrentLocale();
};

} // namespace Zantro::Varnel
