#include "Application.h"

#include <AppBase/CustomizationManager.h>
#include <CoreIface/IoPath.h>
#include <CoreIface/Logging.h>
#include <PrefsHub/PrefsHub.h>
#include <Splash/StartupSplash.h>
#include <ZQtUtil/StringConversions.h>

#include <QWidget>

namespace Zantro::Varnel {

namespace {

const char* const PRODUCT_ID = "Solvari";

QString OrDefault(const std::string& value)
{
    return value.empty() ? QString(PRODUCT_ID) : Util::Utf8ToQString(value);
}

} // namespace

Application::Application(int& argc, char** argv) : App::Application(argc, argv)
{
    // Before the edition is read, so its own messages reach the log.
    Core::InitLogging(PRODUCT_ID);
    const std::string customSettings = std::string("VarnelCustomSettings") + PRODUCT_ID + ".ini";
    auto edition = std::make_shared<App::CustomizationManager>(ioPath(customSettings));
    SetCustomizationManager(edition, false);
    const QString organization = OrDefault(edition->GetOrganizationName());
    SetPrefsHub(std::make_shared<App::PrefsHub>(OrDefault(edition->GetApplicationSettingsId()), organization));
    SetProductSettingsManager(
        std::make_shared<App::PrefsHub>(OrDefault(edition->GetProductSettingsId()), organization));
    SetSplash(std::make_shared<StartupSplash>());
}

Application::~Application() = default;

bool Application::TryToQuitImpl()
{
    if (QWidget* window = GetMainWindow(); window && window->isVisible() && !window->close())
        return false;
    // quit() before exec() would be lost: the queued call runs once the loop does.
    QMetaObject::invokeMethod(
        this, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    return true;
}

} // namespace Zantro::Varnel
