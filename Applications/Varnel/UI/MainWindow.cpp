/*
 * Ties the main window's menus, settings and screen handling to the workspace widget and to the
 * controller of the open image. The constructor wires everything in a fixed order: form, help
 * links, signals, named receivers and emitters, and the stored geometry last.
 * SetWorkspaceController then switches the document actions and binds the event relay to each
 * controller it is given. The first show counts the launch, and the core application is started
 * from the event loop if it is not running yet. Closing goes through OnQuit, which asks about
 * unsaved changes once, and the destructor saves the session before it takes the workspace apart.
 */
#include "MainWindow.h"

#include "HelpWindow.h"
#include "MainWindowUi.h"

#include <Engine/Application/Application.h>

#include <VarnelUI/UI/FeedbackDialog.h>
#include <VarnelUI/UI/WorkspaceWindow.h>
#include <VarnelUtil/UI/CoreEventHandlerUI.h>
#include <VarnelUtil/Utils/FAQMenuParser/MenuParser.h>
#include <VarnelUtil/Utils/PathUtils.h>
#include <VarnelUtil/Utils/QtDialogs.h>
#include <VarnelUtil/Utils/QtUtils.h>
#include <VarnelUtil/Utils/StyleProvider.h>
#include <VarnelUtil/Workspace/AfterErrorOpenController.h>
#include <VarnelUtil/Workspace/IObjectsConnectorID.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PropertyConstants.h>

#include <AppBase/ICustomizationManager.h>
#include <AppBase/ILinksManager.h>
#include <AppTools/ActionParser.h>
#include <AppTools/WidgetControlsParser.h>
#include <Application/URLKeys.h>
#include <CoreIface/Exception.h>
#include <CoreIface/Logging.h>
#include <FormatHelper/FormatHelper.h>
#include <FormatHelper/FormatHelperQt.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/IPictureCoreTracker.h>
#include <PictureCore/Settings.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>
#include <ZQtUtil/StringConversions.h>

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <glog/logging.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

// The guide and the help menu's topics are resources of this static library.
static void InitHelpResources()
{
    // In a static library the linker may drop the resource's own initializer, so it is called by
    // hand. The macro does not work inside a namespace, which is why this function stands outside
    // Zantro::Varnel.
    Q_INIT_RESOURCE(Help);
}

namespace Zantro::Varnel {

namespace {

// The launch on which the user is asked for the net-promoter vote.
constexpr int NPS_LAUNCH = 5;
// What a desktop's title bar and borders take around the window, about.
constexpr int TITLE_BAR_ALLOWANCE = 40;
// Both allowances are used by FitIntoScreen, which takes them off the free screen area before it
// bounds the window's size.
constexpr int BORDER_ALLOWANCE = 8;
// Counted up once per window by CountLaunch and compared with NPS_LAUNCH in ShouldShowNPSDialog.
const char* const KEY_LAUNCH_COUNT = "LaunchCount";

// The value under this key is one string of project paths joined by semicolons, which
// OnRecentProjectsChanged splits.
std::string RecentProjectsKey()
{
    return PictureUtil::Settings::Name(PictureCore::Settings::RECENT_PROJECTS, PictureCore::Settings::FILES, "");
}

// Each mask has a key of its own, so the folders for opening and for saving selections are
// remembered apart.
std::string FolderKey(const std::string& mask)
{
    return PictureUtil::Settings::Name(mask, PictureCore::Settings::PATH, "");
}

// The folder the selection dialogs of mask used last; an empty one counts as none.
QString RememberedFolder(const App::ISettingsManager* settings, const std::string& mask, const QString& fallback)
{
    // A missing settings manager is treated like an empty stored value, so the callers get their
    // fallback in both cases.
    const QString folder = settings ? Util::Utf8ToQString(settings->GetString(FolderKey(mask), "")) : QString();
    return folder.isEmpty() ? fallback : folder;
}

// Dereferences the instance without a test, so it may be called only while the core application
// exists. The destructor and the link lookup in the constructor, which allow for its absence, ask
// Instance themselves.
App::Application& CoreApplication()
{
    return *App::Application::Instance();
}

// Null when the Qt application object is of another class; the callers test for that before they
// ask for a parser.
Varnel::Application* ProgramApplication()
{
    return qobject_cast<Varnel::Application*>(QCoreApplication::instance());
}

// May be null, which the callers test; they then go without the product's texts, icon and store
// type.
std::shared_ptr<App::ICustomizationManager> Customization()
{
    return CoreApplication().GetCustomizationManager();
}

// An action without the property also yields 0, so has tells a missing priority from a real
// priority of 0.
int HelpPriority(const QAction* action, bool& has)
{
    const QVariant value = action->property(PropertyConstants::DYNAMIC_MENU_ACTION_PRIORITY);
    has = value.isValid();
    return value.toInt();
}

} // namespace

// State that the window keeps out of its header. It is destroyed before the Qt children of the
// window, which are deleted later by the base class.
struct MainWindow::Private
{
    // Both flags are read by LoadSettings and applied when the window is shown, not in the
    // constructor.
    bool restoredMaximized = false;
    bool restoredFullScreen = false;
    // Kept beyond construction because changeEvent has it rebuild the menu headers when the
    // language changes.
    std::unique_ptr<MenuParser> helpMenuParser;
    // A Qt child of the window, so it outlives the relay that points to it.
    AfterErrorOpenController* afterErrorOpen = nullptr;
    // The relay that is registered with the controllers as a raw pointer. UnbindAll has to run
    // before it is destroyed.
    std::unique_ptr<CoreEventHandlerUI> coreEvents;
    // The screen the window was last seen on; it turns null by itself when that screen object is
    // deleted.
    QPointer<QScreen> trackedScreen;
    QMetaObject::Connection screenConnection;
    // Once a quit was granted, the closes that follow it are granted without asking again.
    bool quitting = false;
    // Keeps a later show, for example after hiding, from counting as another launch.
    bool firstShowDone = false;
    // Every controller the relay was registered with; cached ones outlive the window.
    std::vector<std::weak_ptr<IWorkspaceController>> boundControllers;

    // Expects a non-null controller. Entries of destroyed controllers are dropped first, so the
    // list does not grow with each image, and a live controller is listed just once however often
    // it is bound.
    void Bind(const std::shared_ptr<IWorkspaceController>& controller)
    {
        boundControllers.erase(std::remove_if(boundControllers.begin(), boundControllers.end(),
                                              [](const auto& bound) { return bound.expired(); }),
                               boundControllers.end());
        const bool known = std::any_of(boundControllers.begin(), boundControllers.end(),
                                       [&controller](const auto& bound) { return bound.lock() == controller; });
        if (!known)
            boundControllers.push_back(controller);
        controller->RegisterCoreEventHandler(coreEvents.get());
    }

    // Takes the relay back from the controllers that still exist; the weak pointers let destroyed
    // ones be skipped. The relay must still be alive here, since its address is what the
    // controllers are asked to forget.
    void UnbindAll()
    {
        for (const auto& bound : boundControllers) {
            if (const auto controller = bound.lock())
                controller->UnregisterCoreEventHandler(coreEvents.get());
        }
        boundControllers.clear();
    }
};

MainWindow::MainWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), RestorableGeometry(this), ui(std::make_unique<Ui::MainWindow>()),
      d(std::make_unique<Private>())
{
    // Made before the relay, whose constructor takes the pointer.
    d->afterErrorOpen = new AfterErrorOpenController(this);
    d->coreEvents = std::make_unique<CoreEventHandlerUI>(this, d->afterErrorOpen);

    // Creates the actions, menus and workspace widget used from here on, so nothing above may
    // touch a member of ui that the form fills in.
    ui->setupUi(this);
    ui->menu_Theme->menuAction()->setVisible(false);
    ui->menuTheme->menuAction()->setVisible(false);
    UpdateProductTexts();

    // The resources must be registered before the help menu is parsed and before the guide can be
    // opened.
    InitHelpResources();
    d->helpMenuParser = std::make_unique<MenuParser>(ui->menuFAQ, "Varnel", nullptr);
    // Without a core application or links manager the lookup returns an empty address, so a link
    // entry counts as having none: guide topics then open the help window and other link entries
    // are hidden.
    RouteLinksWithoutAddress(
        ui->menubar,
        [](const QString& key) {
            const App::Application* core = App::Application::Instance();
            const auto links = core ? core->GetLinksManager() : nullptr;
            return links ? links->GetUrl(key) : QString();
        },
        this);

    // The menu bar is parsed after the routing above. In the other order, entries without an
    // address would still carry their link key when the parser reads them.
    Varnel::Application* application = ProgramApplication();
    if (application && application->GetActionParser())
        application->GetActionParser()->parseMenuBar(ui->menubar);
    if (application && application->GetWidgetControlsParser())
        application->GetWidgetControlsParser()->parse(this);

    WorkspaceWindow* workspace = ui->workspaceWindow;
    connect(ui->actionTutorial, &QAction::triggered, workspace, &WorkspaceWidget::activateDemoMode);
    connect(ui->actionOpen, &QAction::triggered, workspace, &WorkspaceWindow::BrowseToOpenFile);
    connect(ui->actionPrint, &QAction::triggered, workspace, &WorkspaceWindow::OnPrintClicked);
    // The usage event goes out before saving starts.
    connect(ui->actionSave, &QAction::triggered, this, &MainWindow::OnSaveClicked);
    connect(ui->actionSave, &QAction::triggered, workspace, &WorkspaceWindow::OnSave);
    connect(ui->actionSave_as, &QAction::triggered, this, &MainWindow::OnSaveClicked);
    connect(ui->actionSave_as, &QAction::triggered, workspace, &WorkspaceWindow::OnSaveAs);
    connect(ui->actionLeave_feedback, &QAction::triggered, workspace,
            [workspace] { workspace->ShowFeedbackDialog(FeedbackDialogMode::Feedback); });
    connect(ui->actionOpen_project, &QAction::triggered, this, &MainWindow::openProjectAs);
    connect(ui->actionSave_project_as, &QAction::triggered, this, &MainWindow::saveProjectAs);
    connect(ui->actionSave_project, &QAction::triggered, this, [this] { emit saveProject(QString()); });

    ui->actionTutorial->setVisible(StyleProvider::Option(StyleProvider::DemoModeIsActive).toBool());

    connect(ui->actionCheck_For_Updates, &QAction::triggered, this, &MainWindow::checkForUpdateRequested);
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::OnAbout);
    connect(ui->actionExit, &QAction::triggered, this, &MainWindow::OnQuit);
    connect(ui->actionPreferences, &QAction::triggered, this, &MainWindow::showPreferencesDialog);
    connect(ui->actionShortcuts, &QAction::triggered, this, &MainWindow::showShortcutDialog);

    // Without a customization manager the program counts as not coming from a store. The flag is
    // used again further down to hide the update check and the social menu.
    const auto customization = Customization();
    const bool storeEdition = customization && customization->GetStoreType() != App::ICustomizationManager::NoStore;
    ui->actionGet_More_Zantro_Software->setVisible(storeEdition);

    // Moves the social submenu from Help to About, just before the About entry. Its action is the
    // same object in both places, so it has to be removed from the first menu.
    ui->menuHelp->removeAction(ui->menuZantro_social->menuAction());
    ui->menuAbout->insertAction(ui->actionAbout, ui->menuZantro_social->menuAction());

    connect(ui->actionFeedback, &QAction::triggered, workspace,
            [workspace] { workspace->ShowFeedbackDialog(FeedbackDialogMode::Feedback); });
    ui->actionOpen_selection->setVisible(false);
    ui->actionSave_selection->setVisible(false);

    connect(workspace, &WorkspaceWindow::hasUnsavedChanges, this, &MainWindow::UpdateSaveEnabled);
    connect(workspace, &WorkspaceWidget::restoreLastSession, this, &MainWindow::RelayRestoreLastSession);
    connect(workspace, &WorkspaceWindow::saveFileAfter, this, &MainWindow::OnFileSaved);

    using Util::ObjectsConnector;
    using VarnelInt::IObjectsConnectorID;
    // The leading 1 is what Qt's SLOT macro puts before a slot's signature. These names are
    // matched as text at run time, so renaming a slot or changing its parameters needs the same
    // change here; the compiler does not notice a mismatch.
    ObjectsConnector::registerReceiver(IObjectsConnectorID::THROW, this,
                                       "1OnThrow(const PictureCore::ICoreEventHandler::ThrowEvent&)", false);
    // A request to save through this id triggers the Save as action, not Save, and so also sends
    // the usage event of OnSaveClicked.
    ObjectsConnector::registerReceiver(IObjectsConnectorID::SAVE_FILE, ui->actionSave_as, "1trigger()", false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::ENABLE_MENU, this, "1OnWindowEnabled(bool)", false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::ADD_HELP_ACTION, this, "1OnAddHelpAction(QAction*)", false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::REMOVE_HELP_ACTION, this, "1OnRemoveHelpAction(QAction*)",
                                       false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::LOCALE_CHANGE_REQUEST, this,
                                       "1OnLocaleChangeRequest(const QString&)", false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::RECENT_PROJECTS_CHANGED, this, "1OnRecentProjectsChanged()",
                                       false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::ENABLE_OPEN_FILES, this, "1OnSetOpenFilesEnabled(bool)",
                                       true);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::ENABLE_FILE_INFO_BUTTON, this, "1OnFileInfoEnabled(bool)",
                                       false);

    // The opposite direction: these tie signals of this window to ids. They are given as member
    // pointers, so the compiler checks them, unlike the text signatures above.
    ObjectsConnector::RegisterEmitter(IObjectsConnectorID::ABOUT_TO_SAVE_SESSION, this, &MainWindow::aboutToSaveSession,
                                      false);
    ObjectsConnector::RegisterEmitter(IObjectsConnectorID::HIDE_CUSTOM_TOOLTIPS, this, &MainWindow::hideTooltips,
                                      false);
    ObjectsConnector::RegisterEmitter(IObjectsConnectorID::LOCALE_CHANGED, this, &MainWindow::localeChanged, false);
    ObjectsConnector::RegisterEmitter(IObjectsConnectorID::SCREEN_DPI_CHANGED, this, &MainWindow::screenDpiChanged,
                                      true);
    ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::OPEN_PROJECT, this, &MainWindow::openProject,
                                      false);
    ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::OPEN_PROJECT_AS, this, &MainWindow::openProjectAs,
                                      false);
    ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::SAVE_PROJECT, this, &MainWindow::saveProject,
                                      false);
    ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::SAVE_PROJECT_AS, this, &MainWindow::saveProjectAs,
                                      false);

    workspace->AddWorkspaceUser(this);
    workspace->AddWorkspaceUser(d->afterErrorOpen);
    workspace->SetFileInfoUIAction(ui->actionFile_information);

    // Undo and redo come first, then a separator, and then whatever the workspace adds to the Edit
    // menu itself.
    for (QAction* action : workspace->GetActions(static_cast<MenuActionType>(MenuActionUndo | MenuActionRedo)))
        ui->menuEdit->addAction(action);
    ui->menuEdit->addSeparator();
    workspace->EditMainMenuSetup(ui->menuEdit);

    if (storeEdition) {
        ui->action_Check_for_Updates->setVisible(false);
        ui->menuZantro_social->menuAction()->setVisible(false);
    }

    // Builds the submenu once from the stored list. After that it is rebuilt when the list
    // changes, and each opening of the File menu only takes out projects that can no longer be
    // opened.
    OnRecentProjectsChanged();
    connect(ui->menuFile, &QMenu::aboutToShow, this, &MainWindow::PruneRecentProjects);

    // Names each menu's action after its menu, so a menu called menuFile gets an action called
    // menuFileAction. This must follow setupUi, which gives the menus their names.
    for (QMenu* menu : ui->menubar->findChildren<QMenu*>())
        menu->menuAction()->setObjectName(menu->objectName() + "Action");

    // Comes after the whole setup: the settings keys contain the object name set by setupUi, and
    // restoreState finds toolbars and docks by their names.
    LoadSettings();
    // Quit requests close this window, also before the mediator is given it.
    CoreApplication().SetMainWindow(this);
}

// The order matters. Settings and session are saved while the workspace still exists, then the
// relay is taken from the controllers, and only then is the workspace deleted.
MainWindow::~MainWindow()
{
    SaveSettings();
    emit aboutToSaveSession();
    // An exception that left a destructor would end the program, so a failed session save is only
    // logged and the teardown goes on.
    try {
        if (const auto controller = GetWorkspaceController(false)) {
            const std::string name = controller->GetIOEngine().GetSessionId();
            VLOG(Core::LOG_LIFECYCLE) << "Trying to save current session \"" << name << "\"";
            controller->SaveSession();
            VLOG(Core::LOG_LIFECYCLE) << "Current session \"" << name << "\" saved";
        }
    } catch (const Exception& e) {
        LOG(ERROR) << GetDescription(e);
    } catch (const std::exception& e) {
        LOG(ERROR) << e.what();
    } catch (...) {
        LOG(ERROR) << "Unknown error";
    }
    // Cached controllers live on in the workspace core: none may call the relay or the window after this.
    d->UnbindAll();
    // Deleted by hand because the base class would delete it as a child only after ui and d are
    // gone, and its teardown could then reach a half-destroyed window.
    delete ui->workspaceWindow;
    // Another window may have been set as main window in the meantime; its entry is left alone.
    if (App::Application* application = App::Application::Instance();
        application && application->GetMainWindow() == this)
        application->SetMainWindow(nullptr);
}

CoreEventHandlerUI* MainWindow::GetCoreEventHandler() const
{
    return d->coreEvents.get();
}

QMenu* MainWindow::GetLanguageMenu() const
{
    return ui->menuLanguage;
}

IWorkspaceWindow* MainWindow::GetWorkspaceWindow() const
{
    return ui->workspaceWindow;
}

void MainWindow::ChangeTempDir(const QString& oldDir, const QString& newDir)
{
    ui->workspaceWindow->ChangeTempDir(oldDir, newDir);
}

// Runs at construction and again after each language change, because retranslateUi puts the form's
// raw texts back.
void MainWindow::UpdateProductTexts()
{
    const auto customization = Customization();
    const bool storeTitle = customization && customization->GetStoreType() == App::ICustomizationManager::AppStore;
    const QString organization = customization ? Util::Utf8ToQString(customization->GetOrganizationName()) : QString();
    // With organization Org and program Prog the title is "Org Prog", and in the AppStore edition
    // "Prog Org".
    const QString title =
        QString(storeTitle ? "%2 %1" : "%1 %2").arg(organization, CoreApplication().ApplicationName());

    // The pattern comes from the actionText property and not from the current text, in which the
    // placeholder is already filled. That lets the text be built again after a language change.
    const QString hideText = ui->action_Hide_Application->property("actionText").toString().arg(title, 0, ' ');
    ui->action_Hide_Application->setText(hideText);
    ui->action_Hide_Application->setIconText(hideText);
    ui->action_Hide_Application->setToolTip(hideText);

    // A style without its own product name keeps the form's text.
    const QByteArray aboutName = StyleProvider::Option(StyleProvider::AboutProductName).toString().toUtf8();
    if (!aboutName.isEmpty())
        ui->actionAbout->setText(QCoreApplication::translate("MainWindow", aboutName.constData()));
}

// The base takes the controller first, since the lookup that follows depends on it. If the lookup
// or the binding raises a logic error, the document actions are switched off instead of letting it
// reach the caller.
void MainWindow::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    try {
        const auto current = GetWorkspaceController(false);
        SetDocumentActionsEnabled(current != nullptr);
        BindEventHandling(current);
    } catch (const std::logic_error& e) {
        LOG(ERROR) << e.what();
        SetDocumentActionsEnabled(false);
    }
}

// A null controller is still passed to the error handling, so it does not keep the previous one;
// there is just nothing to register. With a controller, the relay is bound and its statistics
// handler joins this window's list, which receives the published usage events.
void MainWindow::BindEventHandling(const std::shared_ptr<IWorkspaceController>& controller)
{
    d->afterErrorOpen->SetWorkspaceController(controller);
    if (!controller)
        return;
    d->Bind(controller);
    RegisterEventHandler(controller->GetStatisticsEventHandler());
}

void MainWindow::RegisterEventHandler(PictureCore::IStatisticsEventHandler* handler)
{
    StatisticsHandlerList::RegisterEventHandler(handler);
}

void MainWindow::UnregisterEventHandler(PictureCore::IStatisticsEventHandler* handler)
{
    StatisticsHandlerList::UnregisterEventHandler(handler);
}

QString MainWindow::linkStyle() const
{
    return {};
}

// Stored as a property of the application object, so readers need no pointer to this window.
void MainWindow::setLinkStyle(const QString& style)
{
    QCoreApplication::instance()->setProperty("linkStyle", style);
}

// Save is not in this list, because it depends on unsaved changes and on the file's write
// permission; UpdateSaveEnabled sets it. The title is refreshed too, since it carries the name of
// the open file.
void MainWindow::SetDocumentActionsEnabled(bool enabled)
{
    for (QAction* action : {ui->actionSave_as, ui->actionPrint, ui->actionFile_information, ui->actionSave_project,
                            ui->actionSave_project_as})
        action->setEnabled(enabled);
    UpdateWindowTitle();
}

// Builds the title from the application title and, with an image open, a dash and the file name
// without its folder. With the title App and the file /a/b.jpg it reads "App – b.jpg".
void MainWindow::UpdateWindowTitle()
{
    const auto customization = Customization();
    if (!customization)
        return;
    const QString icon = Util::Utf8ToQString(customization->GetApplicationIconFilename());
    if (!icon.isEmpty())
        setWindowIcon(QIcon(icon));
    QString title = Util::Utf8ToQString(customization->GetApplicationTitle());
    if (const auto controller = GetWorkspaceController(false))
        title += QString(" \u2013 ") + QFileInfo(controller->GetFileName()).fileName();
    // This test ends a loop: setWindowTitle sends WindowTitleChange, and event calls this method
    // again for it. The second pass finds the title equal and stops.
    if (title != windowTitle())
        setWindowTitle(title);
}

// Save is enabled for changes to a file that is writable or does not exist. With a read-only file
// it stays disabled even when there are changes, and Save as remains the way to store them.
void MainWindow::UpdateSaveEnabled(bool changed)
{
    // Without an image there is nothing to save; a throw here would land in the emitting window.
    const auto controller = GetWorkspaceController(false);
    if (!changed || !controller) {
        ui->actionSave->setEnabled(false);
        return;
    }
    const QFileInfo file(controller->GetFileName());
    ui->actionSave->setEnabled(!file.exists() || file.isWritable());
}

// The signal goes out first and the controller is looked up afterwards, so one that was set while
// the signal was handled is the one told to finish opening.
void MainWindow::RelayRestoreLastSession()
{
    emit restoreLastSession();
    if (const auto controller = GetWorkspaceController(false))
        controller->GetIOEngine().FinishOpen();
}

void MainWindow::OnFileSaved()
{
    UpdateWindowTitle();
}

// Name, version and address are escaped because the box shows them as HTML. Without customization
// the version line stays empty, and without a home page no link is added.
void MainWindow::OnAbout()
{
    // The outside about panel is not on this platform: a box with the product, its version and home page.
    App::Application& application = CoreApplication();
    const auto customization = Customization();
    const QString version =
        customization ? Util::Utf8ToQString(customization->GetProductFullVersion()).toHtmlEscaped() : QString();
    Util::AlertBox box(Util::AlertBox::Information, application.GetProductNameAbout(),
                       QString("<b>%1</b><br>%2").arg(application.GetProductNameAbout().toHtmlEscaped(), version),
                       QMessageBox::Ok, this);
    const QString homepage = application.GetUrl(HOMEPAGE_URL_menuabout);
    if (!homepage.isEmpty())
        box.SetLearnMoreLink(QString("<a href=\"%1\">%1</a>").arg(homepage.toHtmlEscaped()));
    // The product's icon and the framework's look, as every other box of the window has them.
    StyleAlertBox(box, {}, QMessageBox::NoButton);
    box.setIconPixmap(windowIcon().pixmap(64, 64));
    box.Exec();
}

// Returns whether closing may go on. It serves the Exit action as well as closeEvent, and false
// means that the unsaved changes were not given up, so the window stays open.
bool MainWindow::OnQuit()
{
    if (d->quitting)
        return true;
    if (!ui->workspaceWindow->DiscardUnsavedChanges())
        return false;
    // Set before closeAllWindows, which also closes this window: its closeEvent calls OnQuit
    // again, and the flag lets that call return true at once instead of asking a second time.
    d->quitting = true;
    QCoreApplication::processEvents();
    QApplication::closeAllWindows();
    return true;
}

void MainWindow::OnSaveClicked()
{
    Publish(&PictureCore::IStatisticsEventHandler::TrackEventString,
            PictureCore::IStatisticsEventHandler::NAME_SAVE_CLICK, PictureCore::ParamListString{});
}

// Events other than a file open error are completed with the current tracker parameters. The event
// arrives as const, so the additions go into a copy, and it is the copy that the relay receives.
void MainWindow::OnThrow(const PictureCore::ICoreEventHandler::ThrowEvent& event)
{
    PictureCore::ICoreEventHandler::ThrowEvent copy(event);
    if (copy.name != PictureCore::IStatisticsEventHandler::NAME_FILE_OPEN_ERROR) {
        if (const auto controller = GetWorkspaceController(false)) {
            for (const auto& [key, value] : controller->GetTrackerEngine().GetParameters())
                copy.params.emplace(key, value);
        }
    }
    static_cast<PictureCore::ICoreEventHandler&>(*d->coreEvents).Throw(copy);
}

// Blocks the window's actions and later frees just those it blocked. If Print was already
// disabled, it gets no mark and stays disabled afterwards. A second call to disable finds no
// enabled action, so the marks from the first call survive.
void MainWindow::OnWindowEnabled(bool enabled)
{
    static const char* const TEMPORARILY_DISABLED = "TemporarilyDisabled";
    ui->menubar->setEnabled(enabled);
    for (QAction* action : findChildren<QAction*>()) {
        if (!enabled && action->isEnabled()) {
            action->setProperty(TEMPORARILY_DISABLED, true);
            action->setEnabled(false);
        } else if (enabled && action->property(TEMPORARILY_DISABLED).toBool()) {
            action->setEnabled(true);
            // Clears the mark, so the next enabling call leaves this action alone unless it has
            // been blocked again.
            action->setProperty(TEMPORARILY_DISABLED, QString());
        }
    }
}

// Keeps the Help menu sorted by falling priority, with entries that have no priority after the
// others. With entries of 30 and 20 followed by a plain one, a new 20 goes between the 30 and the
// old 20. A new plain entry goes before the first plain one.
void MainWindow::OnAddHelpAction(QAction* action)
{
    if (!action)
        return;
    bool prioritised = false;
    const int priority = HelpPriority(action, prioritised);
    QAction* before = nullptr;
    for (QAction* existing : ui->menuHelp->actions()) {
        bool has = false;
        const int other = HelpPriority(existing, has);
        if (!has || (prioritised && other <= priority)) {
            before = existing;
            break;
        }
    }
    // If no place was found, before is null and insertAction appends the action at the end.
    ui->menuHelp->insertAction(before, action);
}

void MainWindow::OnRemoveHelpAction(QAction* action)
{
    ui->menuHelp->removeAction(action);
}

// The recent projects follow the state of the Open action, so they are updated after it has been
// set.
void MainWindow::OnSetOpenFilesEnabled(bool isEnabled)
{
    ui->actionOpen->setEnabled(isEnabled);
    ui->actionOpen_project->setEnabled(isEnabled);
    UpdateRecentProjectsEnabled();
}

// The submenu is usable only while opening is allowed and at least one project is listed. It is
// called after each change to either condition.
void MainWindow::UpdateRecentProjectsEnabled()
{
    QMenu* menu = ui->actionRecent_projects->menu();
    const bool enabled = ui->actionOpen->isEnabled() && menu && !menu->actions().isEmpty();
    ui->actionRecent_projects->setEnabled(enabled);
    if (menu)
        menu->setEnabled(enabled);
}

// Clears and refills the one submenu instead of replacing it, so the action keeps its menu. Stored
// paths that cannot be opened are left out of the menu, but the stored list itself is not changed.
void MainWindow::OnRecentProjectsChanged()
{
    QMenu* menu = ui->actionRecent_projects->menu();
    if (menu) {
        menu->clear();
    } else {
        menu = new QMenu(this);
        ui->actionRecent_projects->setMenu(menu);
    }
    const QString stored =
        settingsManager ? Util::Utf8ToQString(settingsManager->GetString(RecentProjectsKey(), "")) : QString();
    QStringList listed;
    for (const QString& spelled : stored.split(';', Qt::SkipEmptyParts)) {
        // A list stored before paths were cleaned may name one project twice.
        const QString path = QDir::cleanPath(spelled);
        // Compares the cleaned paths: /p/a and /p//a both become /p/a, and only the first gets an
        // entry.
        if (listed.contains(path) || !PictureUtil::FormatHelperQt::CanOpenFile(path, true))
            continue;
        listed << path;
        // The entry's text is the whole path, and PruneRecentProjects reads it back to test the
        // file. A shorter label would need the path kept elsewhere.
        QAction* entry = menu->addAction(path);
        entry->setShortcut(QKeySequence());
        connect(entry, &QAction::triggered, this, [this, path] { emit openProject(path); });
    }
    UpdateRecentProjectsEnabled();
}

// Runs each time the File menu is about to open, as files may have been moved or deleted since the
// list was built. Only menu entries go; the settings stay as they are.
void MainWindow::PruneRecentProjects()
{
    if (QMenu* menu = ui->actionRecent_projects->menu()) {
        for (QAction* entry : menu->actions()) {
            if (!PictureUtil::FormatHelperQt::CanOpenFile(entry->text(), true)) {
                menu->removeAction(entry);
                // removeAction only takes the entry out of the menu without deleting it. The
                // deletion waits for the event loop, so the entry is not destroyed while the menu
                // is about to show.
                entry->deleteLater();
            }
        }
    }
    UpdateRecentProjectsEnabled();
}

// Starts in the folder last used for opening, or else in the pictures folder. An image must be
// open, since the controller is used without a null test.
void MainWindow::BrowseToOpenSelection()
{
    const QString filter =
        PictureUtil::FormatHelperQt::GetExtFilterForExtension(PictureUtil::FormatHelper::SELECTION_EXTENTION, false);
    const QString folder = RememberedFolder(settingsManager.get(), PictureCore::Settings::OPEN_MASK,
                                            GetStandardWritablePath(QStandardPaths::PicturesLocation));
    QString selected = filter;
    const QString file = QFileDialog::getOpenFileName(this, tr("Open File"), folder, filter, &selected,
                                                      QFileDialog::HideNameFilterDetails);
    if (file.isEmpty())
        return;
    // Stored before loading, so the folder is remembered even if the chosen file fails to load.
    SaveDirPath(QFileInfo(file).absolutePath(), PictureCore::Settings::OPEN_MASK);
    GetWorkspaceController(true)->LoadSelection(Util::QStringToUtf8(file), true);
}

// Proposes the image's name without its last extension: photo.v2.jpg gives photo.v2. The folder
// last used for saving comes before the image's own folder, which serves only when none is
// remembered.
void MainWindow::BrowseToSaveSelection()
{
    const QFileInfo image(GetWorkspaceController(true)->GetFileName());
    const QString filter =
        PictureUtil::FormatHelperQt::GetExtFilterForExtension(PictureUtil::FormatHelper::SELECTION_EXTENTION, true);
    const QString folder = RememberedFolder(settingsManager.get(), PictureCore::Settings::SAVE_MASK, image.path());
    QString selected = filter;
    const QString file = QFileDialog::getSaveFileName(
        this, tr("Save File"), folder + QDir::separator() + image.completeBaseName(), filter, &selected);
    if (file.isEmpty())
        return;
    SaveDirPath(QFileInfo(file).absolutePath(), PictureCore::Settings::SAVE_MASK);
    GetWorkspaceController(true)->SaveSelection(Util::QStringToUtf8(file), {});
}

// Looks for the language menu entry whose data equals the locale and triggers it as if the user
// had chosen it. The language already checked is not triggered again, and a locale without an
// entry is ignored.
void MainWindow::OnLocaleChangeRequest(const QString& locale)
{
    for (QAction* action : ui->menuLanguage->actions()) {
        if (action->data().toString() == locale) {
            if (!action->isChecked())
                action->activate(QAction::Trigger);
            return;
        }
    }
}

void MainWindow::OnFileInfoEnabled(bool enabled)
{
    ui->actionFile_information->setEnabled(enabled);
}

// Reacts to the event first and then passes it on to the base class, so normal handling is never
// cut off here.
bool MainWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
        UpdateCurrentScreen();
        emit hideTooltips();
        break;
    case QEvent::ShowToParent:
        // The states read from the settings are applied once the window is being shown. If both
        // are stored, maximized wins.
        if (d->restoredMaximized)
            showMaximized();
        else if (d->restoredFullScreen)
            showFullScreen();
        emit showToParent();
        break;
    case QEvent::WindowTitleChange:
        // Puts the composed title back whenever something else has changed it, such as
        // retranslateUi.
        UpdateWindowTitle();
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

// The size is bounded in each direction separately, and the window is moved only when centre is
// set or it was too large. A restored window that fits keeps its position.
void MainWindow::FitIntoScreen(bool centre)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The form's size where the screen has room for it; on a smaller screen the window is as large
    // as the screen leaves beside the desktop's frame. A first start is centred.
    const QRect room = screen->availableGeometry();
    // A free area of 1366 by 728 leaves 1358 by 680. The lower bound of 1 by 1 keeps the size
    // valid on a screen smaller than the allowances.
    const QSize fits =
        (room.size() - QSize(BORDER_ALLOWANCE, TITLE_BAR_ALLOWANCE + BORDER_ALLOWANCE)).expandedTo(QSize(1, 1));
    // The minimum must shrink first, or resize would stop at the form's minimum size and the
    // window would still stick out of the screen.
    setMinimumSize(minimumSize().boundedTo(fits));
    const bool tooLarge = width() > fits.width() || height() > fits.height();
    resize(size().boundedTo(fits));
    // move() places the frame, whose title bar comes above the window's height.
    if (centre || tooLarge)
        move(room.center() - QPoint(width() / 2, (height() + TITLE_BAR_ALLOWANCE) / 2));
}

// Called on every move but does nothing while the screen stays the same. On a change it drops the
// connection to the old screen, so geometry changes there no longer reach this window.
void MainWindow::UpdateCurrentScreen()
{
    QScreen* screen = GetCurrentScreen(nullptr);
    if (screen == d->trackedScreen)
        return;
    disconnect(d->screenConnection);
    d->trackedScreen = screen;
    // Queued, so listeners run from the event loop after the screen's geometry change has been
    // dealt with.
    if (screen)
        d->screenConnection =
            connect(screen, &QScreen::geometryChanged, this, &MainWindow::screenDpiChanged, Qt::QueuedConnection);
    emit screenDpiChanged();
}

// Called when the window is resized or hidden, so that popups and floating windows do not stay
// behind at their old place.
void MainWindow::HidePopups()
{
    if (QWidget* popup = QApplication::activePopupWidget(); popup && popup->isVisible())
        popup->hide();
    // A modal dialog stays: hidden, it would still hold the input and the program would seem to hang.
    if (QWidget* active = QApplication::activeWindow();
        active && active != this && active->isVisible() && !active->isModal())
        active->hide();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    HidePopups();
    QMainWindow::resizeEvent(event);
}

void MainWindow::hideEvent(QHideEvent* event)
{
    HidePopups();
    QMainWindow::hideEvent(event);
}

// An ignored event keeps the window open. OnQuit closes the other windows too, so closing this one
// ends the whole session of windows.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (OnQuit())
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}

void MainWindow::showEvent(QShowEvent* event)
{
    App::Application& application = CoreApplication();
    if (!application.IsStarted()) {
        // From the loop: the start can run modal prompts (the e-mail panel, the command-line
        // help), which before the base showEvent would hold up the window's first paint.
        QTimer::singleShot(0, &application, [&application] {
            // The window can be shown again before the loop gets here, which queues a second call;
            // this test keeps the application from being started twice.
            if (application.IsStarted())
                return;
            VLOG(Core::LOG_LIFECYCLE) << "Trying to start zantroApp...";
            application.Start();
            VLOG(Core::LOG_LIFECYCLE) << "zantroApp started";
        });
    }
    QMainWindow::showEvent(event);
    // Done on each show, not just the first, so controls changed while the window was hidden are
    // brought up to date.
    if (const auto customization = Customization()) {
        customization->UpdateControls(this);
        customization->UpdateControls(ui->menubar);
    }
    if (d->firstShowDone)
        return;
    d->firstShowDone = true;
    // Must come before the vote check: with 4 launches stored, this one makes it 5, and the check
    // then compares the new number.
    CountLaunch();
    if (ShouldShowNPSDialog())
        emit showNPSDialog();
    ui->workspaceWindow->ScaleImageToFitNoIncrease();
}

// After a language change the order matters: retranslateUi resets the form's texts, and the title,
// menu headers, product texts and customized controls are put back on top of it. Listeners hear of
// the new locale only after that.
void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        UpdateWindowTitle();
        d->helpMenuParser->UpdateMenuHeaders();
        UpdateProductTexts();
        if (const auto customization = Customization()) {
            customization->UpdateControls(this);
            customization->UpdateControls(ui->menubar);
        }
        emit localeChanged();
        if (Varnel::Application* application = ProgramApplication();
            application && application->GetWidgetControlsParser())
            application->GetWidgetControlsParser()->parse(this);
        activateWindow();
    } else if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        // A tooltip window of its own would otherwise stay on screen above the program the user
        // has switched to.
        emit hideTooltips();
    }
}

// Without a settings manager nothing is counted, and ShouldShowNPSDialog then returns false as
// well.
void MainWindow::CountLaunch()
{
    if (!settingsManager)
        return;
    const std::string key = StateKey(KEY_LAUNCH_COUNT);
    settingsManager->SetInt(key, settingsManager->GetInt(key, 0) + 1);
}

// Tests for equality, so the question comes up on launch 5 alone; launch 6 no longer matches,
// whether or not the user voted. After an unreported crash it is left out, and it is not made up
// for on a later launch.
bool MainWindow::ShouldShowNPSDialog() const
{
    return StyleProvider::Option(StyleProvider::NPSDialogIsActive).toBool() &&
           !CoreApplication().HasUnreportedCrash() && settingsManager &&
           settingsManager->GetInt(StateKey(KEY_LAUNCH_COUNT), 0) == NPS_LAUNCH;
}

// The object name is part of the key, so renaming the window in the form would leave the settings
// stored so far unread.
std::string MainWindow::StateKey(const std::string& key) const
{
    return PictureUtil::Settings::Name(Util::QStringToUtf8(objectName()), key, "");
}

// The stored geometry is restored first and then fitted, since it may come from a larger screen.
// Fitting also happens without a settings manager; only the remaining values need one.
void MainWindow::LoadSettings()
{
    RestorableGeometry::LoadSettings();
    FitIntoScreen(!HasStoredGeometry());
    if (!settingsManager)
        return;
    d->restoredMaximized = settingsManager->GetBool(StateKey(PictureCore::Settings::MAXIMIZED), isMaximized());
    d->restoredFullScreen = settingsManager->GetBool(StateKey(PictureCore::Settings::FULLSCREEN), isFullScreen());
    const auto state = settingsManager->GetByteArray(StateKey(PictureCore::Settings::STATE), {});
    // The version 0 has to equal the one SaveSettings passes to saveState, because Qt refuses a
    // state saved under another version.
    if (!state.empty())
        restoreState(QByteArray(reinterpret_cast<const char*>(state.data()), static_cast<int>(state.size())), 0);
}

// Writes the same keys that LoadSettings reads. The destructor calls it first, while toolbars,
// docks and the window's state are still as the user left them.
void MainWindow::SaveSettings() const
{
    RestorableGeometry::SaveSettings();
    if (!settingsManager)
        return;
    const QByteArray state = saveState(0);
    settingsManager->SetByteArray(StateKey(PictureCore::Settings::STATE),
                                  App::ISettingsManager::ByteArray(state.begin(), state.end()));
    settingsManager->SetBool(StateKey(PictureCore::Settings::MAXIMIZED), isMaximized());
    settingsManager->SetBool(StateKey(PictureCore::Settings::FULLSCREEN), isFullScreen());
}

} // namespace Zantro::Varnel
