#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <functional>
#include <memory>

class QWidget;

namespace Zantro::App {
class ISettingsManager;
}

namespace Zantro::Varnel {

// What the workspace core needs of the application beyond ApplicationServices: the product
// settings and the main window. The application fills it once at start-up.
struct VARNELUTIL_EXPORT WorkspaceServices
{
    // Null: the user settings serve as product settings.
    std::shared_ptr<App::ISettingsManager> productSettings;
    std::function<QWidget*()> mainWindow;

    static void Set(const WorkspaceServices& services);
    static const WorkspaceServices& Get();

    static App::ISettingsManager& ProductSettings();
    // Null when none is known.
    static QWidget* MainWindow();
};

} // namespace Zantro::Varnel
