/*
 * Joins the application object, the main window and the workspace helper, in two stages. The
 * constructor needs a live Application: it hooks that object's signals, sets the log level and
 * parses the command line before a window is handed over. Initialize then takes the window,
 * connects its requests and passes on a file the system already asked for. Shared state sits in
 * Private, whose guarded window pointer turns null once the window is gone. Update checks report
 * through one of two observers: the mediator itself for the start-up and automatic kinds, a nested
 * one for the user's, so that a failure opens a message box only when the user asked.
 */
#include "Mediator.h"

#include <Engine/Application/Application.h>
#include <Engine/Application/CommandLine.h>
#include <Engine/Application/IFileUser.h>
#include <Engine/Application/IpcLink.h>
#include <Engine/Application/LogLevel.h>
#include <Engine/Application/UpdateCheck.h>
#include <UI/EnableStatisticsDialog.h>
#include <UI/MainWindow.h>
#include <UI/PreferencesDialog.h>

#include <VarnelUI/Engine/Application/FileWatcher/FileWatcherDeleter.h>
#include <VarnelUtil/DownloadingUtil/ConfigProvider.h>
#include <VarnelUtil/DownloadingUtil/ResourceValidator.h>
#include <VarnelUtil/DrawingTools/Constants/ApplicationSettingsKeys.h>
#include <VarnelUtil/UI/CoreEventHandlerUI.h>
#include <VarnelUtil/UI/Hotkey/HotkeysHelper.h>
#include <VarnelUtil/UI/Hotkey/ShortcutDialog.h>
#include <VarnelUtil/Utils/Feedback/NPSDialog.h>
#include <VarnelUtil/Utils/FeedbackSenderWrapper/FeedbackSenderWrapper.h>
#include <VarnelUtil/Utils/QtDialogs.h>
#include <VarnelUtil/Utils/StatisticsEventHandler.h>
#include <VarnelUtil/Workspace/WorkspaceControllerHelper.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceWindow.h>

#include <AppBase/ILinksManager.h>
#include <AppTools/ProductAppID.h>
#include <AppTools/WidgetControlsParser.h>
#include <CoreIface/Exception.h>
#include <CoreIface/IoPath.h>
#include <CoreIface/Logging.h>
#include <FormatHelper/FormatHelperQt.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/Settings.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <UpdateProbe/UpdateManager.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>
#include <ZQtUtil/StringConversions.h>
#include <ZQtUtil/SystemUtils.h>

#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <glog/logging.h>

#include <stdexcept>

// The default hotkey table and the pictures the code names are resources of this static
// library: nothing else pulls them in.
static void InitHotkeyResources()
{
    // Qt requires Q_INIT_RESOURCE to be used outside any namespace, which is why this helper
    // stands in the global one although only the mediator's constructor calls it.
    Q_INIT_RESOURCE(Hotkeys);
    Q_INIT_RESOURCE(Pictures);
}

namespace Zantro::Varnel {

namespace {

using VarnelInt::IObjectsConnectorID;
using Stats = PictureCore::IStatisticsEventHandler;
using ApplicationSettingsKeys::KEY_AUTO_UPDATE;
using ApplicationSettingsKeys::KEY_IS_CONFIRMED;
using ApplicationSettingsKeys::KEY_IS_REG_USER;

// CustomizeWindowHint turns off Qt's default title-bar hints, which leaves just those listed: a
// title, a system menu and a close button, without minimise, maximise or context help.
const Qt::WindowFlags PREFERENCES_FLAGS =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;

// Gives the running application as this program's own type. The constructor's initializer list
// already calls it, so a Mediator made before the Application, or beside another kind of
// application object, ends in logic_error and not in a null dereference.
Application* TheApplication()
{
    auto* application = qobject_cast<Application*>(QCoreApplication::instance());
    if (!application)
        throw std::logic_error("The mediator needs the program's application object");
    return application;
}

} // namespace

// Members are built in this order and destroyed in reverse, so the workspace helper goes before
// the two managers declared above it. The constructor's body runs when all of them exist.
struct Mediator::Private
{
    explicit Private(const WorkspaceControllerHelper::Initializer& initializer) : workspaceHelper(initializer)
    {
        // The catalogues come from the content server: without its address there is nothing to
        // ask for, and nothing to report.
        const auto links = TheApplication()->GetLinksManager();
        // A missing links manager and an empty address are treated alike: the program runs on
        // without the downloads.
        if (links && !links->GetUrl(URLKeys::DOWNLOAD_MEDIA_CONTENT_URL).isEmpty())
            configProviderManager.Start();
        else
            VLOG(Core::LOG_LIFECYCLE) << "No content server configured: the catalogues are not downloaded";
    }

    ConfigProviderManager configProviderManager;
    ResourceValidatorManager resourceValidatorManager;
    WorkspaceControllerHelper workspaceHelper;
    FileWatcherDeleter fileWatcherDeleter;
    // Resets itself to null when the window is destroyed, so a late handler sees null and not a
    // dangling pointer.
    QPointer<QMainWindow> mainWindow;
    // Waits here from the command-line parse until OnShowToParent queues it.
    QString fileToOpen;
    std::string helpText;
    // Not empty means the sibling application started this run. That one test decides whether the
    // link exists, whether the user may open files and whether a save is reported with its source.
    std::string startedFrom;
    // Null until Initialize, which has the parser and the plugin list it needs; ShowShortcutDialog
    // checks for that.
    std::unique_ptr<HotkeysHelper> hotkeys;
    // The observer of the checks the user asks for: those answer him whatever they find.
    struct UserCheckObserver : App::IUpdateManagerObserver
    {
        explicit UserCheckObserver(Mediator& owner) : mediator(owner) {}
        void OnVersionChecked(const Core::Version& installed, const Core::Version& available) override
        {
            mediator.OnVersionChecked(installed, available);
        }
        void OnCheckFailed(const std::string& reason) override { mediator.ReportFailedUserCheck(reason); }
        Mediator& mediator;
    };
    // Made at the user's first check and then kept, because RunUpdateCheck receives no more than a
    // raw pointer to it.
    std::unique_ptr<UserCheckObserver> userCheck;

    // Null when there is no window and also when the window is not a MainWindow. In the second
    // case mainWindow can still serve as the parent of a dialog.
    MainWindow* Window() const { return qobject_cast<MainWindow*>(mainWindow.data()); }
    CoreEventHandlerUI* CoreEvents() const
    {
        MainWindow* window = Window();
        return window ? window->GetCoreEventHandler() : nullptr;
    }
};

// The log level is set ahead of the command-line parse, so whatever the parse logs already obeys
// it. The application's signals are connected here because they may fire without waiting for
// Initialize.
Mediator::Mediator(int argc, char** argv)
    : d(std::make_unique<Private>(
          WorkspaceControllerHelper::Initializer{TheApplication()->GetStatisticsEventHandler(), nullptr, false, true}))
{
    InitHotkeyResources();
    Application* application = TheApplication();
    connect(application, &App::Application::ApplicationStarted, this, &Mediator::OnApplicationStarted);
    connect(application, &App::Application::AutoUpdateCheckRequested, this, &Mediator::OnAutoUpdateCheckRequested);
    connect(application, &App::Application::AfterShowMailPanel, this, &Mediator::OnCollectEmail);
    Util::ObjectsConnector::RegisterReceiver(IObjectsConnectorID::SAVE_FILE_AFTER, this, &Mediator::OnFileSaved, false);
    ApplyLogLevel();
    ParseCommandLine(argc, argv);
}

// Defaulted here, where Private is complete: the header only declares it, and unique_ptr cannot
// delete an incomplete type. An IpcLink is deleted later still, as a child, by the QObject base
// destructor, when d no longer exists.
Mediator::~Mediator() = default;

void Mediator::ParseCommandLine(int argc, char** argv)
{
    // The qualified name reaches the free function, which this member of the same name would
    // otherwise hide. The predicate lets it test a path against the formats the program can open.
    const CommandLine commandLine = Varnel::ParseCommandLine(
        argc, argv, [](const QString& path) { return PictureUtil::FormatHelperQt::CanOpenFile(path, true); });
    d->helpText = commandLine.helpText;
    d->startedFrom = commandLine.startedFrom;
    d->fileToOpen = commandLine.fileToOpen;
    // Only a program started by the sibling application talks to it.
    if (!d->startedFrom.empty())
        new IpcLink(this);
}

// The second stage, run once the window exists. A window that is not a MainWindow gives a null
// workspace, an empty plugin list and no connections to its requests, while the connector
// registrations and the start-up file are still handled.
void Mediator::Initialize(QMainWindow* window, IFileUser* fileUser)
{
    Application* application = TheApplication();
    d->mainWindow = window;
    MainWindow* mainWindow = d->Window();
    IWorkspaceWindow* workspace = mainWindow ? mainWindow->GetWorkspaceWindow() : nullptr;
    d->workspaceHelper.Initialize(workspace);
    App::WidgetControlsParser* parser = application->GetWidgetControlsParser();
    // Made before the window is parsed below, so that the helper exists when the parser reaches
    // the buttons. Widgets created later come in through OnWidgetCreated.
    d->hotkeys = std::make_unique<HotkeysHelper>(
        *parser, workspace ? workspace->GetLoadedPlugins() : std::vector<std::string>(), application);
    // The buttons that exist already get their hotkeys too.
    if (window)
        parser->parse(window);
    CoreEventHandlerUI* coreEvents = d->CoreEvents();
    const std::shared_ptr<StatisticsEventHandler> statistics = d->workspaceHelper.GetStatisticsHandler();
    if (coreEvents && statistics)
        coreEvents->RegisterEventHandler(statistics.get());

    if (mainWindow) {
        connect(mainWindow, &MainWindow::restoreLastSession, this, &Mediator::RestoreLastSession);
        // This request opens the General page; the callback for a full temporary folder, set at
        // the end, opens the same dialog at Files.
        connect(mainWindow, &MainWindow::showPreferencesDialog, this, [this] { ShowPreferences(General); });
        connect(mainWindow, &MainWindow::showShortcutDialog, this, &Mediator::ShowShortcutDialog);
        connect(mainWindow, &MainWindow::checkForUpdateRequested, this, &Mediator::OnCheckForUpdateRequested);
        connect(mainWindow, &MainWindow::showToParent, this, &Mediator::OnShowToParent);
        connect(mainWindow, &MainWindow::showNPSDialog, this, &Mediator::ShowNpsDialog);
    }

    Util::ObjectsConnector::RegisterEmitter(IObjectsConnectorID::TRACK_EVENT_STRING, this, &Mediator::trackEventString,
                                            false);
    // Has to come before setOpenFilesEnabled is emitted further down: a Qt signal sent before its
    // receivers are connected is lost to them.
    Util::ObjectsConnector::RegisterEmitter(IObjectsConnectorID::ENABLE_OPEN_FILES, this,
                                            &Mediator::setOpenFilesEnabled, false);
    Util::ObjectsConnector::RegisterReceiver(IObjectsConnectorID::WIDGET_CREATED, this, &Mediator::OnWidgetCreated,
                                             false);

    // The file the system asked for before the window existed goes before the command line's.
    if (fileUser) {
        // OpenFileEventFilter clears its pending path in TakeFile, so one request is handed over
        // once.
        if (const QString file = fileUser->TakeFile(); !file.isEmpty())
            d->workspaceHelper.AddFileToOpen(file);
    }
    application->SetMainWindow(window);
    // The sibling application that started the program chooses the files.
    emit setOpenFilesEnabled(d->startedFrom.empty());
    // Too little space in the temporary folder: the user is taken to where it is chosen.
    if (coreEvents)
        coreEvents->SetErrorHandleCallback(PictureCore::PICTURE_CORE_ERROR_TEMP_FOLDER_SPACE,
                                           [this] { ShowPreferences(Files); });
}

// Execution stays in the help box until the user closes it, so the start-up check is not even
// queued before then.
void Mediator::OnApplicationStarted()
{
    if (!d->helpText.empty())
        ShowCommandLineHelp(QString::fromStdString(d->helpText));
    // After the start-up handlers have returned.
    QTimer::singleShot(0, this, [this] { RunUpdateCheck(d->mainWindow, StartUpCheck, this); });
}

// A setting that was never stored counts as on. It governs this check alone; the start-up check
// and the user's own do not read it here.
void Mediator::OnAutoUpdateCheckRequested()
{
    if (TheApplication()->GetProductSettingsManager()->GetBool(KEY_AUTO_UPDATE, true))
        RunUpdateCheck(d->mainWindow, AutomaticCheck, this);
}

void Mediator::OnCheckForUpdateRequested()
{
    if (!d->userCheck)
        d->userCheck = std::make_unique<Private::UserCheckObserver>(*this);
    // The nested observer differs from the mediator only on failure, which it sends to
    // ReportFailedUserCheck. A completed check takes the same path through OnVersionChecked as the
    // other kinds.
    RunUpdateCheck(d->mainWindow, UserCheck, d->userCheck.get());
}

void Mediator::OnCheckFailed(const std::string& reason)
{
    // Nobody asked for the automatic checks: the log is enough.
    LOG(INFO) << "The update check did not run: " << reason;
}

void Mediator::ReportFailedUserCheck(const std::string& reason)
{
    // The raw reason stays in the log. The user reads one of two translated texts, picked by
    // comparing the reason with NO_SERVER.
    LOG(INFO) << "The update check the user asked for did not run: " << reason;
    const QString text = reason == App::UpdateManager::NO_SERVER
                             ? tr("Updates cannot be checked: no update server is configured.")
                             : tr("Updates cannot be checked now. Please try again later.");
    Util::AlertBox box(Util::AlertBox::Information, tr("Check for Updates"), text, QMessageBox::Ok, d->mainWindow,
                       Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    StyleAlertBox(box, {}, QMessageBox::NoButton);
    box.Exec();
}

void Mediator::OnVersionChecked(const Core::Version& installed, const Core::Version& available)
{
    // False is passed on too, so a later check can clear what an earlier one set. With 5.2.1
    // installed, 5.3.0 gives true and 6.0.0 gives false.
    if (CoreEventHandlerUI* coreEvents = d->CoreEvents())
        coreEvents->SetHasMinorUpdate(IsMinorUpdate(installed, available));
}

void Mediator::OnShowToParent()
{
    // Queued only now, so it follows the file Initialize may have taken from the system.
    if (!d->fileToOpen.isEmpty())
        d->workspaceHelper.AddFileToOpen(d->fileToOpen);
    ShowEnableStatisticsDialogIfNeeded(d->mainWindow);
}

void Mediator::ShowCommandLineHelp(const QString& text)
{
    // Boost aligns columns with blanks; keep only the line breaks, and name the value.
    QString shown = QString(text).replace("\n", "$").simplified();
    // The line breaks pass through simplified(), which shrinks each run of white space to one
    // blank, disguised as $ and are restored last. Thus "--x arg", six blanks and "Text" become
    // "--x [filename] Text". The replacement hits every "arg", even inside a longer word, and
    // every $, so an option's text must use neither for anything else.
    shown.replace("arg", QString("[%1]").arg(tr("filename"))).replace("$", "\n");
    Util::AlertBox box(Util::AlertBox::Information, QString(), shown, QMessageBox::Ok, d->mainWindow,
                       Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    StyleAlertBox(box, {}, QMessageBox::NoButton);
    box.Exec();
}

void Mediator::ShowPreferences(PreferencesPage page)
{
    MainWindow* mainWindow = d->Window();
    // The dialog lives on the stack, so the connections made below end with it when this method
    // returns.
    PreferencesDialog dialog(mainWindow ? mainWindow->GetLanguageMenu() : nullptr, page, d->mainWindow,
                             PREFERENCES_FLAGS);
    if (const std::shared_ptr<StatisticsEventHandler> statistics = d->workspaceHelper.GetStatisticsHandler())
        connect(&dialog, &PreferencesDialog::sendStatisticsChanged, statistics.get(),
                &StatisticsEventHandler::setEnabled);
    // ApplyLogLevel reads the setting afresh, so the signal's own value is not needed.
    connect(&dialog, &PreferencesDialog::writeExtendedLogChanged, this, [] { ApplyLogLevel(); });
    if (mainWindow)
        connect(&dialog, &PreferencesDialog::tempDirPathChanged, mainWindow, &MainWindow::ChangeTempDir);
    dialog.exec();
}

void Mediator::ShowShortcutDialog()
{
    emit trackEventString(Stats::NAME_HOTKEY_WINDOW, {{Stats::KEY_HOTKEY_WINDOW_OPENED, Stats::VAL_YES}});
    if (!d->hotkeys)
        return;
    ShortcutDialog dialog(*d->hotkeys, d->mainWindow);
    // The dialog works on the shared helper itself, and the two calls after it run however it was
    // closed.
    dialog.exec();
    // Written only when the dialog's Save changed the table.
    d->hotkeys->saveHotkeys();
    d->hotkeys->updateHotkeys();
}

void Mediator::ShowNpsDialog()
{
    // Modal, as every dialog the window asks for; run once the show event that asked has
    // returned, so that no event loop runs inside the window's first show.
    QTimer::singleShot(0, this, [this] {
        // Read when the timer fires, so a window destroyed in the meantime gives a null parent.
        // The timer's context object likewise drops the call if the mediator is gone.
        NPSDialog dialog(std::make_shared<FeedbackSenderWrapper>(), d->mainWindow);
        dialog.exec();
    });
}

void Mediator::RestoreLastSession()
{
    const auto settings = TheApplication()->GetPrefsHub();
    const std::string file = settings->GetString(
        PictureUtil::Settings::Name(PictureCore::Settings::OPEN, PictureCore::Settings::FILE, ""), "");
    const std::string session = settings->GetString(
        PictureUtil::Settings::Name(PictureCore::Settings::SESSION, PictureCore::Settings::ID, ""), "");
    try {
        // A missing setting arrives here as an empty string. An Exception from the path conversion
        // or from the restore ends as a log line, and the program carries on without the session.
        d->workspaceHelper.RestoreSession(ioPath(file), session);
    } catch (const Exception& e) {
        const std::string description = GetDescription(e);
        LOG(ERROR) << e.what() << ". " << (description.empty() ? std::string("Unknown error") : description);
    }
}

void Mediator::OnCollectEmail()
{
    try {
        Application* application = TheApplication();
        const auto mail = application->GetMailSettingsManager();
        // Both flags must be exactly "1"; an unset one reads as empty, so one flag without the
        // other sends nothing.
        if (mail->GetString(KEY_IS_REG_USER, "") != "1" || mail->GetString(KEY_IS_CONFIRMED, "") != "1")
            return;
        const QUrl address(application->GetLinksManager()->GetUrl(URLKeys::COLLECT_EMAIL_URL), QUrl::TolerantMode);
        if (address.isEmpty())
            return;
        // The query carries the user's address: it never travels in the clear, nor goes to the log.
        if (address.scheme().compare("https", Qt::CaseInsensitive) != 0 || address.host().isEmpty()) {
            LOG(WARNING) << "The e-mail confirmation is not sent: its address is not an https address";
            return;
        }
        // The query moves out of the address and into the POST body. An address ending in
        // /join/?mail=x is posted to /join with the body mail=x.
        const QUrl target(address.toString(QUrl::RemoveQuery | QUrl::StripTrailingSlash | QUrl::FullyEncoded));
        const QByteArray body = address.query(QUrl::FullyEncoded).toUtf8();
        // Owned by the application, so the request can outlive the mediator. The finished handler
        // uses deleteLater because the reply is still emitting its signal then, and deleting the
        // manager at once would destroy the reply too.
        auto* manager = new QNetworkAccessManager(application);
        QNetworkRequest request(target);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply* reply = manager->post(request, body);
        // The manager also frees the reply, its child; the outcome is not shown to the user.
        connect(
            reply, &QNetworkReply::finished, reply, [manager] { manager->deleteLater(); }, Qt::DirectConnection);
    } catch (const std::exception& e) {
        LOG(ERROR) << "The e-mail confirmation is not sent: " << e.what();
    }
}

// Gives widgets made after Initialize the same parse that the window's first buttons had there.
void Mediator::OnWidgetCreated(QWidget* widget)
{
    TheApplication()->GetWidgetControlsParser()->parse(widget);
}

void Mediator::OnFileSaved(const QString&)
{
    if (d->startedFrom.empty())
        return;
    // The text came from the command line, so an ID that does not parse is dropped without an
    // event.
    const App::ProductAppID id(d->startedFrom);
    if (!id.IsValid())
        return;
    emit trackEventString(
        Stats::NAME_SAVING_IMAGE_EXTERNAL,
        {{Stats::KEY_SOURCE_PRODUCT, Util::QStringToUtf8(id.GetProductID())},
         {Stats::KEY_SOURCE_APP, Util::QStringToUtf8(id.GetAppID())},
         {Stats::KEY_SOURCE_VERSION, Util::QStringToUtf8(Util::VersionToString(id.GetVersion(), 0, "."))}});
}

} // namespace Zantro::Varnel
