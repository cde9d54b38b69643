#pragma once

#include <Application/ApplicationExport.h>
#include <Application/Enums.h>
#include <Application/URLKeys.h>

#include <CoreIface/IoPath.h>

#include <QApplication>
#include <QCommandLineOption>
#include <QList>

#include <deque>
#include <memory>
#include <string>

class QMainWindow;

namespace Zantro::App {

class EventHandler;
class ICustomizationManager;
class ILinksManager;
class ILookAndFeelManager;
class ISettingsManager;
class ISplash;

namespace ExternalStimulus {
class IGateway;
}

// The process's QApplication and the registry of its services; reach it through
// QCoreApplication::instance(). Services are shared: a caller may keep one beyond the application.
class APPLICATION_EXPORT Application : public QApplication
{
    Q_OBJECT

public:
    struct AppContext
    {
        // Whether the process announces itself to other processes of the user while it runs.
        bool createInstanceMutex = true;
    };

    enum LaunchType : int
    {
        UnknownLaunch = 0,
        FirstInstallLaunch = 1,
        ReinstallLaunch = 2,
        UpdateLaunch = 3,
        RegularLaunch = 4,
    };

    Application(int& argc, char** argv);
    Application(int& argc, char** argv, const AppContext& context);
    ~Application() override;

    // The running application object, or null.
    static Application* Instance();

    std::shared_ptr<ICustomizationManager> GetCustomizationManager() const;
    void SetCustomizationManager(std::shared_ptr<ICustomizationManager> manager, bool initLogging);
    std::shared_ptr<ILookAndFeelManager> GetLookAndFeel() const;
    // The connector id under which a failure that escaped event delivery is announced, when the
    // program listens to it; without one, or with no listener, the failure shows in an error box.
    void SetErrorEventId(const QString& connectorId);
    void SetLookAndFeel(std::shared_ptr<ILookAndFeelManager> manager);
    // The user's settings.
    std::shared_ptr<ISettingsManager> GetPrefsHub() const;
    void SetPrefsHub(std::shared_ptr<ISettingsManager> manager);
    // The product settings, else the user's.
    std::shared_ptr<ISettingsManager> GetProductSettingsManager() const;
    void SetProductSettingsManager(std::shared_ptr<ISettingsManager> manager);
    // The e-mail prompt's settings, else the product settings in effect.
    std::shared_ptr<ISettingsManager> GetMailSettingsManager() const;
    void SetMailSettingsManager(std::shared_ptr<ISettingsManager> manager);
    // A new manager over the values the installer recorded (read-only to the program).
    std::shared_ptr<ISettingsManager> GetInstallerSettings(const std::string& key) const;
    std::shared_ptr<ISplash> GetSplash() const;
    void SetSplash(std::shared_ptr<ISplash> splash);
    std::shared_ptr<ExternalStimulus::IGateway> GetExternalStimulusGateway() const;
    void SetExternalStimulusGateway(const std::shared_ptr<ExternalStimulus::IGateway>& gateway);
    // Made on first use from the services set then; throws std::logic_error while one is missing.
    std::shared_ptr<ILinksManager> GetLinksManager() const;
    virtual QString GetUrl(const URLKeys& key) const;
    QWidget* GetMainWindow();
    void SetMainWindow(QMainWindow* window);
    QString GetPreferredBrowserUserAgent() const;

    QString ApplicationName() const;
    QString GetProductNameAbout() const;
    // The user's own temporary folder of the product, created 0700; ends with a separator.
    QString GetApplicationTemporaryFilesDir() const;
    void ClearApplicationTemporaryFiles(int mode) const;

    std::string SessionId() const;
    std::deque<std::string> GetCrashedSessions() const;
    bool HasUnreportedCrash();
    void ClearCrashes();

    void RegisterEventHandler(std::shared_ptr<EventHandler> handler);
    void UnregisterEventHandler(std::shared_ptr<EventHandler> handler);

    // There is no installer to wait for on this platform: false at once.
    static bool CheckRunnedInstaller();
    virtual LaunchType CheckFirstLaunch(const std::shared_ptr<ISettingsManager>& settings) const;
    LaunchType GetLaunchType() const;
    LaunchType GetProductLaunchType() const;
    bool IsFirstLaunch() const;
    bool IsFirstProductLaunch() const;
    int GetDaysPassed() const;

    virtual void Start();
    bool IsStarted() const;
    virtual void OnStart();
    bool TryToQuit();
    bool IsQuitting() const;
    virtual void TryToRestart(Enums::WorkingMode mode, QString arguments);

    void OpenThankForInstall() const;

signals:
    void AutoUpdateCheckRequested();
    void ApplicationStarted();
    void BeforeShowMailPanel();
    void AfterShowMailPanel();

protected slots:
    void OnAboutToQuit();

protected:
    bool notify(QObject* receiver, QEvent* event) override;
    virtual void ShowMailPanelIfNeeded();

private:
    virtual bool TryToQuitImpl();
    virtual QList<QCommandLineOption> GetAdditionalTestOptions() const;
    virtual bool NeedOpenUrlThankForInstall() const;
    void RequestCheckAutoUpdate() const;
    void OpenUrlThankForInstall() const;
    void ShowMailPanel();
    void ReportEventException(QObject* receiver, QEvent* event, const std::string& details);

    struct ApplicationData;
    std::unique_ptr<ApplicationData> d;
};

// The folder that holds the program's "resources" folder.
APPLICATION_EXPORT ioPath GetPathToResources();
APPLICATION_EXPORT ioPath GetPathToFontConfigFile();

} // namespace Zantro::App
