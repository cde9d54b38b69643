// Launch type, start, quit and the first-start prompts of the application object.
#include "Application.h"

#include "Internal/ApplicationData.h"

#include "AppTest.h"
#include "Internal/MailPromptHandler.h"
#include "Internal/PreferredBrowser.h"
#include "RestartApplication.h"

#include <AppBase/ICustomizationManager.h>
#include <AppBase/ILinksManager.h>
#include <AppTools/ExternalStimulus.h>
#include <CoreIface/Logging.h>
#include <MailForm/MailForm.h>
#include <PrefsHub/ISettingsManager.h>
#include <Splash/ISplash.h>
#include <ZQtUtil/StringConversions.h>
#include <ZQtUtil/SystemUtils.h>

#include <QDateTime>
#include <QDir>
#include <QPixmap>
#include <QTimer>

#include <glog/logging.h>

#include <regex>

namespace Zantro::App {

bool Application::CheckRunnedInstaller()
{
    return false;
}

// Compares the version and install time in the given settings with the current ones and updates
// them, so a second call on the same settings reports RegularLaunch. That is why the getters below
// cache the answer. A regular launch is not recorded, so the product's stored type remains that of
// the last install or update.
Application::LaunchType Application::CheckFirstLaunch(const std::shared_ptr<ISettingsManager>& settings) const
{
    std::string version = Util::QStringToUtf8(applicationVersion());
    // Brings the version into the form that is stored: "1.2-3" becomes "1.2.3".
    std::replace(version.begin(), version.end(), '-', '.');
    const auto product = GetProductSettingsManager();
    const std::string stored = settings->GetString("Version", "");
    const std::string installTime = product->GetString("DateTime", "");
    const int recorded = product->GetInt("ProductInstallType", 0);
    // The product settings decide for themselves; other settings do so only while the product has
    // no type recorded, 0 being UnknownLaunch. Otherwise a user whose version or install time is
    // outdated takes over the product's type.
    const bool decides = settings == product || recorded == 0;

    if (stored != version) {
        settings->SetString("Version", version);
        // Must be read before the date is overwritten below, or a first install would look like an
        // update. As the date is renewed with each new version, it marks the first start of that
        // version.
        const bool hadFirstStart = !settings->GetString("DateOfFirstStart", "").empty();
        settings->SetString("IsRun", "1");
        settings->SetString("DateOfFirstStart",
                            Util::QStringToUtf8(QDateTime::currentDateTime().toString(Qt::TextDate)));
        settings->SetString("InstallDateTime", installTime);
        if (!decides)
            return static_cast<LaunchType>(recorded);
        const LaunchType type = hadFirstStart ? UpdateLaunch : FirstInstallLaunch;
        product->SetInt("ProductInstallType", type);
        return type;
    }
    // Same version but another install time: the program was installed again.
    if (settings->GetString("InstallDateTime", "") != installTime) {
        settings->SetString("InstallDateTime", installTime);
        if (!decides)
            return static_cast<LaunchType>(recorded);
        product->SetInt("ProductInstallType", ReinstallLaunch);
        return ReinstallLaunch;
    }
    return RegularLaunch;
}

Application::LaunchType Application::GetProductLaunchType() const
{
    if (!d->productLaunchTypeKnown) {
        d->productLaunchType = CheckFirstLaunch(GetProductSettingsManager());
        d->productLaunchTypeKnown = true;
    }
    // When both use the same settings, one answer must serve both. A second check would find the
    // version already updated and report a regular launch.
    if (d->settingsManager == GetProductSettingsManager()) {
        d->userLaunchTypeKnown = d->productLaunchTypeKnown;
        d->userLaunchType = d->productLaunchType;
    }
    return d->productLaunchType;
}

Application::LaunchType Application::GetLaunchType() const
{
    // Evaluated first for its side effect: it records the product's type, which the check of the
    // user's settings then reads.
    GetProductLaunchType();
    if (!d->userLaunchTypeKnown) {
        d->userLaunchType = CheckFirstLaunch(d->settingsManager);
        d->userLaunchTypeKnown = true;
    }
    return d->userLaunchType;
}

bool Application::IsFirstLaunch() const
{
    const LaunchType type = GetLaunchType();
    return type == FirstInstallLaunch || type == UpdateLaunch;
}

bool Application::IsFirstProductLaunch() const
{
    const LaunchType type = GetProductLaunchType();
    return type == FirstInstallLaunch || type == UpdateLaunch;
}

// Counts calendar days, so 23:55 to 00:05 the next morning is 1. A missing date is replaced by the
// present moment and gives 0, as does one that cannot be read.
int Application::GetDaysPassed() const
{
    const QDateTime now = QDateTime::currentDateTime();
    const std::string stored =
        GetProductSettingsManager()->GetString("DateOfFirstStart", Util::QStringToUtf8(now.toString(Qt::TextDate)));
    const QDateTime first = QDateTime::fromString(Util::Utf8ToQString(stored), Qt::TextDate);
    return first.isValid() ? static_cast<int>(first.daysTo(now)) : 0;
}

void Application::Start()
{
    if (d->started)
        return;
    // Set before OnStart(), so that a call to Start() made from within it, or from a slot of
    // ApplicationStarted, returns at once.
    d->started = true;
    if (d->splash)
        d->splash->Hide();
    OnStart();
}

bool Application::IsStarted() const
{
    return d->started;
}

// All managers must be set by now, as the steps below use them unchecked.
void Application::OnStart()
{
    const QString browser = d->preferredBrowser->Path();
    VLOG(Core::LOG_LIFECYCLE) << "Preferred browser path" << Util::QStringToUtf8(browser);
    const auto product = GetProductSettingsManager();
    // Read back by the browser callback of the constructor as the stored choice.
    product->SetString("PreferredBrowser", Util::QStringToUtf8(browser));
    product->SetString("ArchitectBits", "x" + Util::QStringToUtf8(Util::AppBits()));
    product->SetString("Path", Util::QStringToUtf8(QDir::toNativeSeparators(applicationDirPath()) + QDir::separator()));

    // Comes before the first-start prompts, so a handler that logs URLs is already in place when
    // these open a page.
    AppTest::HandleTestOptions(GetAdditionalTestOptions(), this);

    ICustomizationManager& edition = *GetCustomizationManager();
    // Builds from a store and SE builds show neither the e-mail prompt nor the thank-you page.
    if (edition.GetStoreType() == ICustomizationManager::NoStore && !edition.BuildIsSE()) {
        ShowMailPanelIfNeeded();
        OpenThankForInstall();
    }
    RequestCheckAutoUpdate();
    emit ApplicationStarted();
}

void Application::RequestCheckAutoUpdate() const
{
    if (!GetProductSettingsManager()->GetBool("autoUpdate", true))
        return;
    auto* self = const_cast<Application*>(this);
    // The application is the timer's context object, so the timer dies with it. The cast is needed
    // because this method is const and the signal is not.
    QTimer::singleShot(5000, self, [self]() { emit self->AutoUpdateCheckRequested(); });
}

bool Application::TryToQuit()
{
    // An overriding class can refuse by returning false. The flag changes only after the call, so
    // IsQuitting() still gives the old answer while TryToQuitImpl() runs.
    d->quitting = TryToQuitImpl();
    return d->quitting;
}

bool Application::IsQuitting() const
{
    return d->quitting;
}

bool Application::TryToQuitImpl()
{
    // Only asks the event loop to end; the code that follows still runs until control is back in
    // the loop.
    QCoreApplication::quit();
    return true;
}

void Application::TryToRestart(Enums::WorkingMode mode, QString arguments)
{
    RestartApplication(mode, QPixmap(), arguments);
}

QList<QCommandLineOption> Application::GetAdditionalTestOptions() const
{
    return {};
}

// False here, so the thank-you page opens only in a derived class that overrides this.
bool Application::NeedOpenUrlThankForInstall() const
{
    return false;
}

void Application::OpenThankForInstall() const
{
    // Without a gateway the page is opened straight away; with one, the action is handed over, and
    // the gateway runs it through the callback. The callback holds a plain pointer to this object.
    // ShowMailPanelIfNeeded follows the same pattern.
    if (!d->stimulusGateway) {
        OpenUrlThankForInstall();
        return;
    }
    d->stimulusGateway->ProposeAction({"THANK_FOR_INSTALL", [this]() {
                                           OpenUrlThankForInstall();
                                       }});
}

void Application::OpenUrlThankForInstall() const
{
    if (!NeedOpenUrlThankForInstall())
        return;
    if (GetCustomizationManager()->GetUrlOnFirstStart() != "thankyou")
        return;
    // Every launch type other than a first install gets the reinstall address.
    QString address =
        GetUrl(GetProductLaunchType() == FirstInstallLaunch ? THANK_FOR_INSTALL_URL : THANK_FOR_REINSTALL_URL);
    if (address.isEmpty())
        return;
    const std::string installer = GetInstallerSettings("")->GetString("InstallerName", "");
    // Takes the five characters after "Setup", the first from the given set:
    // "PlayerSetupCab12.exe" yields "Cab12", and "&did=Cab12" is appended. A name that does not
    // match leaves the address as it is.
    static const std::regex code(".*Setup([COYSFIUE][a-zA-Z0-9]{4}).*");
    std::smatch match;
    if (std::regex_match(installer, match, code) && match[1].length() > 0)
        address += "&did=" + Util::Utf8ToQString(match[1].str());
    GetLinksManager()->OpenUrl(address);
}

void Application::ShowMailPanelIfNeeded()
{
    if (!d->stimulusGateway) {
        ShowMailPanel();
        return;
    }
    d->stimulusGateway->ProposeAction({"EMAIL_DIALOG", [this]() {
                                           ShowMailPanel();
                                       }});
}

void Application::ShowMailPanel()
{
    const LaunchType type = GetProductLaunchType();
    if (type != FirstInstallLaunch && type != UpdateLaunch)
        return;
    const auto mail = GetMailSettingsManager();
    const std::string registered = mail->GetString("IsRegUser", "");
    // An update passes the test above but stops here, so the prompt appears on a first install
    // only, and not for a user already registered.
    if (!GetCustomizationManager()->RegisterEmailOnFirstStart() || registered == "1" || type != FirstInstallLaunch)
        return;
    emit BeforeShowMailPanel();
    // Owned by this method, so the panel is destroyed on return, after AfterShowMailPanel has been
    // emitted.
    std::unique_ptr<AbstractMailPanel> panel(
        CreateCustomDialog(std::make_unique<Internal::MailPromptHandler>(mail, GetLinksManager()), GetMainWindow()));
    if (!panel)
        LOG(ERROR) << "Failed to create Email Dialog Impl";
    else
        panel->Exec();
    // Also emitted when no panel could be created, so that listeners can undo what they did on
    // BeforeShowMailPanel.
    emit AfterShowMailPanel();
}

} // namespace Zantro::App
