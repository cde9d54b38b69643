#include "Application.h"

#include "AppTest.h"
#include "CrashTracker.h"
#include "ILookAndFeelManager.h"
#include "IPCFocusTransfererSlave.h"
#include "Internal/ApplicationData.h"
#include "Internal/EventErrorReporter.h"
#include "Internal/PreferredBrowser.h"
#include "Internal/UserFolders.h"
#include "NativeEventFilter.h"

#include <AppBase/ICustomizationManager.h>
#include <AppBase/LinksManager.h>
#include <AppTools/ExternalStimulus.h>
#include <AppTools/InitGlog.h>
#include <PrefsHub/PrefsHub.h>
#include <Splash/ISplash.h>
#include <ZQtUtil/StringConversions.h>
#include <ZQtUtil/SystemUtils.h>

#include <QDesktopServices>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMainWindow>

#include <glog/logging.h>

#include <cstdlib>
#include <stdexcept>

namespace Zantro::App {

namespace {

const char* const INSTANCE_NAME = "{5021A121-97B1-4128-BE5B-2891D4D6B383}";

// Announces the running program to the user's other processes for as long as it lives.
std::shared_ptr<QLocalServer> CreateInstanceMarker()
{
    const QString folder = Internal::RuntimeFolder();
    if (folder.isEmpty())
        return {};
    const QString name = folder + '/' + INSTANCE_NAME;
    auto server = std::make_shared<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (server->listen(name))
        return server;
    // A socket left by a process that is gone answers nobody: take its place.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(200))
        return {};
    QLocalServer::removeServer(name);
    return server->listen(name) ? server : nullptr;
}

template <class T>
const T& NotNull(const T& pointer)
{
    if (!pointer)
        throw std::logic_error("NotNull can not initialized by null");
    return pointer;
}

} // namespace

Application::Application(int& argc, char** argv) : Application(argc, argv, AppContext()) {}

Application::Application(int& argc, char** argv, const AppContext& context)
    : QApplication(argc, argv), data_(new ApplicationData)
{
    data_->nativeEventFilter = new NativeEventFilter(this);
    data_->preferredBrowser = std::make_shared<Internal::PreferredBrowser>();
    data_->errorReporter = new Internal::EventErrorReporter(this);
    if (context.createInstanceMutex)
        data_->instanceMutex = CreateInstanceMarker();
    setEffectEnabled(Qt::UI_AnimateCombo, false);
    installNativeEventFilter(data_->nativeEventFilter);
    data_->urlHandler = new Internal::URLHandler(this, data_->preferredBrowser);
    QDesktopServices::setUrlHandler("http", data_->urlHandler, "OpenURLWithPreferredBrowser");
    QDesktopServices::setUrlHandler("https", data_->urlHandler, "OpenURLWithPreferredBrowser");
    connect(this, &QCoreApplication::aboutToQuit, this, &Application::OnAboutToQuit);
    try {
        AppTest::HandleGlobalTestOptions();
    } catch (...) {
        delete data_;
        throw;
    }
    data_->preferredBrowser->SetContextCallback([this]() {
        Internal::PreferredBrowser::PreferredBrowserContext context;
        if (data_->lookAndFeelManager)
            context.locale = Util::Utf8ToQString(data_->lookAndFeelManager->GetCurrentLocale());
        if (data_->customizationManager)
            context.installerBrowser = Util::Utf8ToQString(GetInstallerSettings("")->GetString("Browser", ""));
        if (auto product = data_->ProductSettings())
            context.storedBrowser = Util::Utf8ToQString(product->GetString("PreferredBrowser", ""));
        return context;
    });
}

Application::~Application()
{
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
    // The focus watcher runs on the thread pool; it must end before the application does.
    IPCFocusTransfererSlave::Shutdown();
    data_->productSettingsManager.reset();
    data_->splash.reset();
    data_->settingsManager.reset();
    data_->lookAndFeelManager.reset();
    data_->customizationManager.reset();
    removeNativeEventFilter(data_->nativeEventFilter);
    delete data_->nativeEventFilter;
    delete data_;
    data_ = nullptr;
}

Application* Application::Instance()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

std::shared_ptr<ICustomizationManager> Application::GetCustomizationManager() const
{
    return data_->customizationManager;
}

void Application::SetCustomizationManager(std::shared_ptr<ICustomizationManager> manager, bool initLogging)
{
    data_->customizationManager = std::move(manager);
    ICustomizationManager& edition = *data_->customizationManager;
    if (initLogging) {
        setenv("GLOG_PRODUCT_NAME", edition.GetProductSettingsId().c_str(), 1);
        InitGlog("");
    }
    setApplicationName(Util::Utf8ToQString(edition.GetProductName()));
    const QString version = Util::VersionToString(edition.GetProductVersion(), 0, ".");
    setApplicationVersion(version);
    setOrganizationName(Util::Utf8ToQString(edition.GetOrganizationName()));
    LOG(INFO) << "Product Version: " << Util::QStringToUtf8(version);
    LOG(INFO) << "FFmpeg version: " << SOLVARI_FFMPEG_VERSION;
    LOG(INFO) << "Build commit: " << SOLVARI_BUILD_COMMIT;
    if (FLAGS_v > 0)
        LOG(INFO) << "Verbose logging enabled. Level=" << FLAGS_v;
}

std::shared_ptr<ILookAndFeelManager> Application::GetLookAndFeel() const
{
    return data_->lookAndFeelManager;
}

void Application::SetLookAndFeel(std::shared_ptr<ILookAndFeelManager> manager)
{
    data_->lookAndFeelManager = std::move(manager);
}

std::shared_ptr<ISettingsManager> Application::GetPrefsHub() const
{
    return data_->settingsManager;
}

void Application::SetPrefsHub(std::shared_ptr<ISettingsManager> manager)
{
    data_->settingsManager = std::move(manager);
}

std::shared_ptr<ISettingsManager> Application::GetProductSettingsManager() const
{
    return data_->ProductSettings();
}

void Application::SetProductSettingsManager(std::shared_ptr<ISettingsManager> manager)
{
    data_->productSettingsManager = std::move(manager);
}

std::shared_ptr<ISettingsManager> Application::GetMailSettingsManager() const
{
    return data_->MailSettings();
}

void Application::SetMailSettingsManager(std::shared_ptr<ISettingsManager> manager)
{
    data_->mailSettingsManager = std::move(manager);
}

std::shared_ptr<ISettingsManager> Application::GetInstallerSettings(const std::string& key) const
{
    ICustomizationManager& edition = *NotNull(data_->customizationManager);
    const std::string subkey = key.empty() ? edition.GetProductSettingsId() : key;
    const std::string path = "HKEY_LOCAL_MACHINE\\SOFTWARE\\" + edition.GetOrganizationName() + "\\" + subkey;
    return std::make_shared<PrefsHub>(Util::Utf8ToQString(path), QSettings::NativeFormat);
}

std::shared_ptr<ISplash> Application::GetSplash() const
{
    return data_->splash;
}

void Application::SetSplash(std::shared_ptr<ISplash> splash)
{
    data_->splash = std::move(splash);
}

std::shared_ptr<ExternalStimulus::IGateway> Application::GetExternalStimulusGateway() const
{
    return data_->stimulusGateway;
}

void Application::SetExternalStimulusGateway(const std::shared_ptr<ExternalStimulus::IGateway>& gateway)
{
    data_->stimulusGateway = gateway;
}

std::shared_ptr<ILinksManager> Application::GetLinksManager() const
{
    if (!data_->linksManager) {
        auto edition = NotNull(data_->customizationManager);
        auto lookAndFeel = NotNull(data_->lookAndFeelManager);
        NotNull(data_->MailSettings());
        LinksManager::KeyNames names;
        for (const auto& [key, name] : URLKeyNames)
            names.emplace(static_cast<int>(key), name);
        data_->linksManager = std::make_shared<LinksManager>(
            edition, std::move(names), [lookAndFeel]() { return lookAndFeel->GetCurrentLocale(); });
    }
    return data_->linksManager;
}

QString Application::GetUrl(const URLKeys& key) const
{
    return GetLinksManager()->GetUrl(key);
}

QWidget* Application::GetMainWindow()
{
    return Util::SpontaneousDialog::GetMainWindow();
}

void Application::SetMainWindow(QMainWindow* window)
{
    Util::SpontaneousDialog::SetMainWindow(window);
}

QString Application::GetPreferredBrowserUserAgent() const
{
    return data_->preferredBrowser->UserAgent();
}

QString Application::ApplicationName() const
{
    if (data_->customizationManager)
        return Util::Utf8ToQString(data_->customizationManager->GetProductName());
    return applicationName();
}

QString Application::GetProductNameAbout() const
{
    return Util::Utf8ToQString(NotNull(data_->customizationManager)->GetProductNameAbout());
}

QString Application::GetApplicationTemporaryFilesDir() const
{
    // One folder level per name, each checked, inside the user's private temporary folder; an
    // edition id that is no plain name cannot lead the folder elsewhere.
    QString productId = Util::Utf8ToQString(NotNull(data_->customizationManager)->GetProductId());
    productId.replace('/', '_');
    if (productId.isEmpty() || productId == "." || productId == "..")
        productId = "product";
    const QString base = Internal::PrivateTempFolder();
    if (base.isEmpty())
        return {};
    const QString product = base + '/' + productId;
    const QString temp = product + "/temp";
    if (!Internal::EnsurePrivateFolder(product) || !Internal::EnsurePrivateFolder(temp))
        return {};
    return QDir::toNativeSeparators(temp) + QDir::separator();
}

void Application::ClearApplicationTemporaryFiles(int mode) const
{
    const QString folder = GetApplicationTemporaryFilesDir();
    if (folder.isEmpty())
        return;
    const QString absolute = QDir(folder).absolutePath();
    LOG(INFO) << "Removing all temporary files from directory " << Util::QStringToUtf8(absolute);
    Internal::RemovePrivateFolder(absolute, mode != 0);
}

std::string Application::SessionId() const
{
    return data_->crashTracker.SessionId();
}

std::deque<std::string> Application::GetCrashedSessions() const
{
    return data_->crashTracker.BadSessionsList();
}

bool Application::HasUnreportedCrash()
{
    return data_->crashTracker.HasUnreportedCrash();
}

void Application::ClearCrashes()
{
    data_->crashTracker.ClearHistory();
}

void Application::OnAboutToQuit()
{
    data_->crashTracker.StopSession();
}

void Application::RegisterEventHandler(std::shared_ptr<EventHandler> handler)
{
    data_->nativeEventFilter->RegisterEventHandler(std::move(handler));
}

void Application::UnregisterEventHandler(std::shared_ptr<EventHandler> handler)
{
    data_->nativeEventFilter->UnregisterEventHandler(std::move(handler));
}

ioPath GetPathToResources()
{
    return ioPath(Util::QStringToUtf8(QCoreApplication::applicationDirPath()));
}

ioPath GetPathToFontConfigFile()
{
    return GetPathToResources() / "resources" / "fonts" / "fonts.conf";
}

} // namespace Zantro::App
