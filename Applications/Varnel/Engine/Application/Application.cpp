/*
 * Sets up the program's application object and ties the framework library to it. The constructor
 * chooses the customization, hands it to crash reporting and then to the base's service setup, and
 * afterwards connects the hotkey editors. InitializeTracking publishes the services record,
 * creates the tracker and then starts the core services, an order the tracker depends on. The
 * remaining overrides supply the splash, restart and quit behaviour.
 */
#include "Application.h"

#include <Engine/Application/CustomizationVarnel.h>

#include <AppTools/AbstractHandler.h>
#include <AppTools/ActionParser.h>
#include <AppTools/IHotkeyEditor.h>
#include <AppTools/WidgetControlsParser.h>
#include <Application/ILookAndFeelManager.h>
#include <Application/RestartApplication.h>
#include <FaultReporter/CrashSender.h>
#include <Interfaces/IObjectsConnectorID.h>
#include <QASupport/CustomizationManager.h>
#include <Splash/StartupSplash.h>
#include <UsageFactory/ApplicationUsageFactory.h>
#include <UsageTracker/IApplicationTrackerWrapper.h>
#include <VarnelUtil/UI/Hotkey/HotkeyManager.h>
#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Utils/ApplicationTrackerWrapper.h>
#include <VarnelUtil/Utils/StyleProvider.h>

#include <QPixmap>
#include <QWidget>

#include <list>
#include <string>

namespace Zantro::Varnel {
namespace {

const char* const PRODUCT_ID = "Solvari";

// The translation files the look and feel loads for the current language.
const QString TRANSLATION_MODULES = QStringLiteral(
    "AboutPanel;Application;AppTools;AppBase;MailForm;ZQtMediaUtil;ZQtUi;ZQtUtil;UpdateProbe;Varnel;"
    "VarnelDrawingTools;VarnelPresetsUtil;VarnelUI;VarnelUtil;VarnelSocial;qt;VarnelAdjust;VarnelRetouch;"
    "VarnelObjectRemove;VarnelCrop;VarnelBackgroundRemove;VarnelText;VarnelBorder;VarnelDenoise;"
    "VarnelAutoRestorer;VarnelCopyPaste;VarnelRotate;VarnelEffects;VarnelResize;VarnelCollage");

std::list<std::string> TranslationModules()
{
    std::list<std::string> modules;
    // split keeps empty parts, so a doubled or trailing semicolon in the list would add a module
    // with an empty name.
    for (const QString& module : TRANSLATION_MODULES.split(QLatin1Char(';')))
        modules.push_back(module.toStdString());
    return modules;
}

} // namespace

Application::Application(int& argc, char** argv) : App::ConfigurableApplicationMedia(argc, argv, true)
{
    SetErrorEventId(VarnelInt::IObjectsConnectorID::THROW);
    const QString qaCustomization = GetTestOptionValue(TEST_CUSTOMIZATION_CONFIG);
    // The regular customization is built in either case, because the QA one below wraps it rather
    // than standing alone.
    std::shared_ptr<App::ICustomizationManager> customization =
        std::make_shared<CustomizationVarnel>(ioPath(std::string("VarnelCustomSettings") + PRODUCT_ID + ".ini"));
    if (!qaCustomization.isEmpty())
        customization =
            std::make_shared<QA::CustomizationManager>(ioPath(qaCustomization.toStdString()), std::move(customization));
    // Runs ahead of InitializeServices, so the crash sender already has its customization while
    // the services are being created.
    Tracking::InitializeCrashSender(customization);
    InitializeServices(customization, TranslationModules(), std::string());

    widgetControlsParser_ = new App::WidgetControlsParser(this);
    for (App::AbstractHandler* handler : GetActionParser()->handlers()) {
        // Handlers that do not implement IHotkeyEditor fail the cast and are left out of the
        // hotkey manager.
        if (auto* editor = dynamic_cast<App::IHotkeyEditor*>(handler))
            HotkeyManager::get().addHandler(editor);
    }
    // Without this attribute Qt turns the siblings of a native widget into native windows as well.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
}

Application::~Application()
{
    // Releases this object's reference while the object is still a complete Application; the base
    // destructor runs later.
    trackerWrapper_.reset();
}

std::shared_ptr<StatisticsEventHandler> Application::GetStatisticsEventHandler() const
{
    // Null both before InitializeTracking has run and when the wrapper is of another type, so
    // callers must check the result.
    auto* wrapper = dynamic_cast<ApplicationTrackerWrapper*>(trackerWrapper_.get());
    return wrapper ? wrapper->GetStatisticsEventHandler() : nullptr;
}

void Application::TryToRestart(Enums::WorkingMode mode, QString text)
{
    App::RestartApplication(mode, QPixmap(QStringLiteral(":/VarnelUtil/screamer_icon.png")), text);
}

void Application::CreateSplash()
{
    // The splash library keeps one native window: this handle controls the one main showed.
    SetSplash(std::make_shared<StartupSplash>());
}

// The record mixes two kinds of entry. Plain values, such as the session id and the temporary
// folder, are read once, now. The callables ask this object at the time of the call, which suits
// things that may appear or change later, such as the main window and the locale. They capture
// this, so they must not be called after the application object is gone.
void Application::ShareServicesWithFramework()
{
    ApplicationServices services;
    services.customization = GetCustomizationManager();
    services.userSettings = GetPrefsHub();
    services.productSettings = GetProductSettingsManager();
    services.mainWindow = [this] {
        return GetMainWindow();
    };
    services.temporaryFilesDir = GetApplicationTemporaryFilesDir();
    services.resourcesPath = App::GetPathToResources().utf8string();
    services.sessionId = SessionId();
    services.crashedSessions = GetCrashedSessions();
    services.crashedSessionsReported = [this] {
        ClearCrashes();
    };
    services.launchType = GetLaunchType();
    services.currentLocale = [this] {
        const auto lookAndFeel = GetLookAndFeel();
        // An empty string stands for a look and feel that does not exist yet.
        return lookAndFeel ? lookAndFeel->GetCurrentLocale() : std::string();
    };
    services.url = [this](int key) {
        return GetUrl(static_cast<URLKeys>(key));
    };
    ApplicationServices::Set(services);
}

void Application::InitializeTracking()
{
    // The tracker's statistics read the settings through the framework's services record.
    ShareServicesWithFramework();
    trackerWrapper_ = ApplicationTrackerWrapper::Create();
    // The wrapper is added to the usage factory before the core services start, so it is in place
    // for whatever they do.
    Tracking::ApplicationUsageFactory::AddWrapper(trackerWrapper_);
    InitializeCoreServices();
}

bool Application::NeedOpenUrlThankForInstall() const
{
    // A reinstallation counts like a first launch, but the style option must be on in both cases.
    const bool firstOrReinstall = IsFirstLaunch() || GetLaunchType() == ReinstallLaunch;
    return firstOrReinstall && StyleProvider::Option("ShowActivatedThanksForInstall").toBool();
}

bool Application::TryToQuitImpl()
{
    // close() returns false when the window refuses, for example because its close handler ignored
    // the event; the quit is then abandoned. A missing or hidden window does not hold it up.
    if (QWidget* window = GetMainWindow(); window && window->isVisible() && !window->close())
        return false;
    // quit() before exec() would be lost: the queued call runs once the loop does.
    QMetaObject::invokeMethod(
        this, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    return true;
}

} // namespace Zantro::Varnel
