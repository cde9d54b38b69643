/*
 * Builds the application object and holds the services that the rest of the program fetches from
 * it. The constructor installs the event filter, the URL handlers and the browser callback while
 * the managers are still unset, so whatever depends on a manager looks it up when it is called.
 * The program then hands in its managers through the setters, the customization manager also
 * giving the process its name and version. The links manager is built from them on first request
 * and kept. The destructor undoes the registrations with Qt first and releases the services
 * afterwards.
 */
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
    // Without a runtime folder there is no marker, and the program runs on with a null pointer in
    // its place.
    if (folder.isEmpty())
        return {};
    const QString name = folder + '/' + INSTANCE_NAME;
    auto server = std::make_shared<QLocalServer>();
    // Must come before listen(), which creates the socket with the access rights set here: the
    // current user only.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (server->listen(name))
        return server;
    // A socket left by a process that is gone answers nobody: take its place.
    QLocalSocket probe;
    probe.connectToServer(name);
    // An answer within 200 ms means that a live process holds the name. Its socket must stay, so
    // this process goes without a marker.
    if (probe.waitForConnected(200))
        return {};
    // Deletes the leftover socket file; listen() would otherwise fail again because the address is
    // in use.
    QLocalServer::removeServer(name);
    return server->listen(name) ? server : nullptr;
}

// Returns a reference to its own argument, so the result for a temporary must be used or copied
// within the same statement. It throws std::logic_error on null.
template <class T>
const T& NotNull(const T& pointer)
{
    if (!pointer)
        throw std::logic_error("NotNull can not initialized by null");
    return pointer;
}

} // namespace

Application::Application(int& argc, char** argv) : Application(argc, argv, AppContext()) {}

// Qt keeps references to argc and argv, so both must stay valid as long as the application object
// lives.
Application::Application(int& argc, char** argv, const AppContext& context)
    : QApplication(argc, argv), d(std::make_unique<ApplicationData>())
{
    d->nativeEventFilter = new NativeEventFilter(this);
    d->preferredBrowser = std::make_shared<Internal::PreferredBrowser>();
    d->errorReporter = new Internal::EventErrorReporter(this);
    if (context.createInstanceMutex)
        d->instanceMutex = CreateInstanceMarker();
    setEffectEnabled(Qt::UI_AnimateCombo, false);
    installNativeEventFilter(d->nativeEventFilter);
    d->urlHandler = new Internal::URLHandler(this, d->preferredBrowser);
    // The slot is given by name and looked up at run time; renaming it in the handler class
    // without changing these strings would still compile.
    QDesktopServices::setUrlHandler("http", d->urlHandler, "OpenURLWithPreferredBrowser");
    QDesktopServices::setUrlHandler("https", d->urlHandler, "OpenURLWithPreferredBrowser");
    connect(this, &QCoreApplication::aboutToQuit, this, &Application::OnAboutToQuit);
    AppTest::HandleGlobalTestOptions();
    // Runs when the browser choice needs its context, not now, so managers set after construction
    // are seen. Each field stays empty while its source is missing; the test of the customization
    // manager also keeps GetInstallerSettings from throwing.
    d->preferredBrowser->SetContextCallback([this]() {
        Internal::PreferredBrowser::PreferredBrowserContext context;
        if (d->lookAndFeelManager)
            context.locale = Util::Utf8ToQString(d->lookAndFeelManager->GetCurrentLocale());
        if (d->customizationManager)
            context.installerBrowser = Util::Utf8ToQString(GetInstallerSettings("")->GetString("Browser", ""));
        if (auto product = d->ProductSettings())
            context.storedBrowser = Util::Utf8ToQString(product->GetString("PreferredBrowser", ""));
        return context;
    });
}

Application::~Application()
{
    // Qt holds plain pointers to the handler, so they are withdrawn before anything it uses is
    // released.
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
    // The focus watcher runs on the thread pool; it must end before the application does.
    IPCFocusTransfererSlave::Shutdown();
    d->productSettingsManager.reset();
    d->splash.reset();
    d->settingsManager.reset();
    d->lookAndFeelManager.reset();
    d->customizationManager.reset();
    // The filter is taken out of Qt's list before it is deleted, so that no native event reaches a
    // freed object.
    removeNativeEventFilter(d->nativeEventFilter);
    delete d->nativeEventFilter;
    // Releases what is left, such as the mail settings and the links manager, while the
    // QApplication base still exists.
    d.reset();
}

void Application::SetErrorEventId(const QString& connectorId)
{
    d->errorReporter->SetConnectorId(connectorId);
}

// Also null when the process runs a QCoreApplication that is not of this class.
Application* Application::Instance()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

std::shared_ptr<ICustomizationManager> Application::GetCustomizationManager() const
{
    return d->customizationManager;
}

// The manager must not be null, as it is used at once. Call this before asking for the launch
// type, which compares the version set here with the stored one.
void Application::SetCustomizationManager(std::shared_ptr<ICustomizationManager> manager, bool initLogging)
{
    d->customizationManager = std::move(manager);
    ICustomizationManager& edition = *d->customizationManager;
    if (initLogging) {
        // The variable is in place before InitGlog runs; the 1 overwrites a value inherited from
        // the environment.
        setenv("GLOG_PRODUCT_NAME", edition.GetProductSettingsId().c_str(), 1);
        InitGlog("");
    }
    // Besides being shown, the application and organization names form Qt's per-application data
    // folders, such as the one into which the URL test writes its dump.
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
    return d->lookAndFeelManager;
}

void Application::SetLookAndFeel(std::shared_ptr<ILookAndFeelManager> manager)
{
    d->lookAndFeelManager = std::move(manager);
}

std::shared_ptr<ISettingsManager> Application::GetPrefsHub() const
{
    return d->settingsManager;
}

void Application::SetPrefsHub(std::shared_ptr<ISettingsManager> manager)
{
    d->settingsManager = std::move(manager);
}

std::shared_ptr<ISettingsManager> Application::GetProductSettingsManager() const
{
    return d->ProductSettings();
}

void Application::SetProductSettingsManager(std::shared_ptr<ISettingsManager> manager)
{
    d->productSettingsManager = std::move(manager);
}

std::shared_ptr<ISettingsManager> Application::GetMailSettingsManager() const
{
    return d->MailSettings();
}

void Application::SetMailSettingsManager(std::shared_ptr<ISettingsManager> manager)
{
    d->mailSettingsManager = std::move(manager);
}

// An empty key stands for the product's own settings id. With organization "Org" and id "Player",
// "" leads to SOFTWARE\Org\Player and "Common" to SOFTWARE\Org\Common. Throws std::logic_error
// while no customization manager is set.
std::shared_ptr<ISettingsManager> Application::GetInstallerSettings(const std::string& key) const
{
    ICustomizationManager& edition = *NotNull(d->customizationManager);
    const std::string subkey = key.empty() ? edition.GetProductSettingsId() : key;
    const std::string path = "HKEY_LOCAL_MACHINE\\SOFTWARE\\" + edition.GetOrganizationName() + "\\" + subkey;
    return std::make_shared<PrefsHub>(Util::Utf8ToQString(path), QSettings::NativeFormat);
}

std::shared_ptr<ISplash> Application::GetSplash() const
{
    return d->splash;
}

void Application::SetSplash(std::shared_ptr<ISplash> splash)
{
    d->splash = std::move(splash);
}

std::shared_ptr<ExternalStimulus::IGateway> Application::GetExternalStimulusGateway() const
{
    return d->stimulusGateway;
}

void Application::SetExternalStimulusGateway(const std::shared_ptr<ExternalStimulus::IGateway>& gateway)
{
    d->stimulusGateway = gateway;
}

// Once built, the links manager keeps the customization and look-and-feel managers it was made
// with; setting others later does not change it.
std::shared_ptr<ILinksManager> Application::GetLinksManager() const
{
    if (!d->linksManager) {
        auto edition = NotNull(d->customizationManager);
        auto lookAndFeel = NotNull(d->lookAndFeelManager);
        // The mail settings are not passed on; this only insists that some settings are in effect
        // before links are handed out.
        NotNull(d->MailSettings());
        LinksManager::KeyNames names;
        for (const auto& [key, name] : URLKeyNames)
            names.emplace(static_cast<int>(key), name);
        // The callback owns a share of the look-and-feel manager and reads the locale on each
        // call, so a later change of language is seen without building a new links manager.
        d->linksManager = std::make_shared<LinksManager>(edition, std::move(names),
                                                         [lookAndFeel]() { return lookAndFeel->GetCurrentLocale(); });
    }
    return d->linksManager;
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
    return d->preferredBrowser->UserAgent();
}

// Before the customization manager is set, this falls back to the name Qt knows.
QString Application::ApplicationName() const
{
    if (d->customizationManager)
        return Util::Utf8ToQString(d->customizationManager->GetProductName());
    return applicationName();
}

QString Application::GetProductNameAbout() const
{
    return Util::Utf8ToQString(NotNull(d->customizationManager)->GetProductNameAbout());
}

QString Application::GetApplicationTemporaryFilesDir() const
{
    // One folder level per name, each checked, inside the user's private temporary folder; an
    // edition id that is no plain name cannot lead the folder elsewhere.
    QString productId = Util::Utf8ToQString(NotNull(d->customizationManager)->GetProductId());
    // The id becomes a single folder name: "a/b" turns into "a_b", while an empty id, "." and ".."
    // turn into "product".
    productId.replace('/', '_');
    if (productId.isEmpty() || productId == "." || productId == "..")
        productId = "product";
    const QString base = Internal::PrivateTempFolder();
    // An empty result tells the caller that there is no usable folder; it must be tested before a
    // file name is appended.
    if (base.isEmpty())
        return {};
    const QString product = base + '/' + productId;
    const QString temp = product + "/temp";
    // The order matters: the outer folder is checked before "temp" is created inside it, and a
    // failure there skips the second call.
    if (!Internal::EnsurePrivateFolder(product) || !Internal::EnsurePrivateFolder(temp))
        return {};
    return QDir::toNativeSeparators(temp) + QDir::separator();
}

// Asking for the folder creates it when it is missing, so a clean-up may first make the folder
// that it then hands over for removal.
void Application::ClearApplicationTemporaryFiles(int mode) const
{
    const QString folder = GetApplicationTemporaryFilesDir();
    // This test is essential: QDir takes an empty path as the current directory, which would then
    // be the one removed.
    if (folder.isEmpty())
        return;
    const QString absolute = QDir(folder).absolutePath();
    LOG(INFO) << "Removing all temporary files from directory " << Util::QStringToUtf8(absolute);
    Internal::RemovePrivateFolder(absolute, mode != 0);
}

std::string Application::SessionId() const
{
    return d->crashTracker.SessionId();
}

std::deque<std::string> Application::GetCrashedSessions() const
{
    return d->crashTracker.BadSessionsList();
}

bool Application::HasUnreportedCrash()
{
    return d->crashTracker.HasUnreportedCrash();
}

void Application::ClearCrashes()
{
    d->crashTracker.ClearHistory();
}

// Connected to aboutToQuit, so it runs when the event loop ends in the normal way; a process that
// aborts does not get here, and its session is not stopped.
void Application::OnAboutToQuit()
{
    d->crashTracker.StopSession();
}

void Application::RegisterEventHandler(std::shared_ptr<EventHandler> handler)
{
    d->nativeEventFilter->RegisterEventHandler(std::move(handler));
}

void Application::UnregisterEventHandler(std::shared_ptr<EventHandler> handler)
{
    d->nativeEventFilter->UnregisterEventHandler(std::move(handler));
}

// The folder of the executable. It needs an existing application object, without which Qt cannot
// tell the path.
ioPath GetPathToResources()
{
    return ioPath(Util::QStringToUtf8(QCoreApplication::applicationDirPath()));
}

ioPath GetPathToFontConfigFile()
{
    return GetPathToResources() / "resources" / "fonts" / "fonts.conf";
}

} // namespace Zantro::App
