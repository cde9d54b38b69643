/*
 * Drives a MainWindow held by the shared fixture and checks its menus, title, closing, settings
 * and the events it trades with other modules. Open gives the window a photo and a watched
 * controller, Find looks up actions and menus by object name, and answers feeds the message boxes
 * whose texts collect in alerts. Emitter and Receiver stand at the far end of the objects
 * connector, so an event travels the same route as in the program. Several tests destroy the
 * window themselves and then read the controller, which the fixture still holds. Work that
 * finishes later is awaited with WaitUntil before the checks that depend on it.
 */
#include "MainWindowFixture.h"

#include <Engine/Application/TerminationSignals.h>
#include <UI/HelpWindow.h>

#include <VarnelUtil/UI/CoreEventHandlerUI.h>

#include <VarnelUI/UI/Dialogs/SaveDialog/SaveDialog.h>

#include <Paramstore/SettingsEffectFlip.h>
#include <PictureCore/IEffectSettings.h>
#include <PictureCore/IPictureCoreDrawer.h>

#include <VarnelUtil/Workspace/IObjectsConnectorID.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/PropertyConstants.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <PictureCore/Settings.h>
#include <PictureUtilInt/SettingsNames.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTimer>

#include <CoreIface/Exception.h>
#include <TestSupport/LogCapture.h>

#include <boost/exception_ptr.hpp>

#include <algorithm>
#include <csignal>
#include <stdexcept>

namespace Zantro::Varnel::Testing {
namespace {

// Raises connector events the way another module would.
class Emitter : public QObject
{
    Q_OBJECT
signals:
    // The connector is given these signals as text such as "2fire()", the form Qt's SIGNAL macro
    // yields, where the 2 marks a signal. A renamed signal or changed parameter still compiles but
    // no longer matches its text at run time.
    void fire();
    void fireBool(bool value);
    void fireText(const QString& text);
    void fireAction(QAction* action);
    void fireThrow(const PictureCore::ICoreEventHandler::ThrowEvent& event);
};

// Counts connector events the way the receiving modules would get them.
class Receiver : public QObject
{
    Q_OBJECT
public slots:
    // Named to the connector as "1OnEvent()", the 1 being Qt's mark for a slot. It takes no
    // arguments, so it can stand behind a signal with any parameters when just the number of calls
    // matters.
    void OnEvent() { ++events; }
    void OnText(const QString& text) { texts << text; }

public:
    int events = 0;
    QStringList texts;
};

// Turns a menu into a list of object names with "-" for each separator, so one comparison covers
// the entries, their order and their grouping. An action without an object name shows up as an
// empty string.
QStringList Names(const QList<QAction*>& actions)
{
    QStringList names;
    for (const QAction* action : actions)
        names << (action->isSeparator() ? QString("-") : action->objectName());
    return names;
}

TEST_F(MainWindowTest, FreshWindowShowsTheMenusOfTheForm)
{
    EXPECT_EQ(window->objectName(), "MainWindow");
    EXPECT_EQ(Names(window->menuBar()->actions()),
              QStringList({"menuMacAction", "menuFileAction", "menuEditAction", "menuSettingsAction", "menuAboutAction",
                           "menuHelpAction"}));
    // The separators are part of the expectation: an entry that slips into the neighbouring group
    // fails here even if the order of the names stays the same.
    EXPECT_EQ(
        Names(Find<QMenu>("menuFile")->actions()),
        QStringList({"actionOpen", "actionSave", "actionSave_as", "-", "actionOpen_project", "actionRecent_projects",
                     "actionSave_project", "actionSave_project_as", "actionOpen_selection", "actionSave_selection", "-",
                     "actionPrint", "-", "actionFile_information", "-", "actionExit"}));
    // The social submenu moved from Help to About, before the About entry.
    const QStringList about = Names(Find<QMenu>("menuAbout")->actions());
    EXPECT_EQ(about.indexOf("menuZantro_socialAction") + 1, about.indexOf("actionAbout"));
    EXPECT_FALSE(Names(Find<QMenu>("menuHelp")->actions()).contains("menuZantro_socialAction"));

    struct Case
    {
        const char* name;
        QString text;
        bool enabled;
        bool visible;
    };
    // The state before any photo is open: the two entries that open something are enabled, and
    // those that need a document or a list of projects are off.
    const Case cases[] = {
        {"actionOpen", "Open...", true, true},
        {"actionSave", "Save", false, true},
        {"actionSave_as", QString::fromUtf8("Save As\u2026"), false, true},
        {"actionPrint", "Print...", false, true},
        {"actionFile_information", "File Information", false, true},
        {"actionOpen_project", "Open project...", true, true},
        {"actionRecent_projects", "Recent projects", false, true},
        {"actionSave_project", "Save project", false, true},
        {"actionSave_project_as", "Save project as...", false, true},
        // Hidden, and so disabled as Qt treats hidden actions.
        {"actionOpen_selection", "Open Selection...", false, false},
        {"actionSave_selection", "Save Selection...", false, false},
    };
    for (const Case& c : cases) {
        QAction* action = Find(c.name);
        // Stops the test at a missing action, since the lines below dereference the pointer.
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), c.text) << c.name;
        EXPECT_EQ(action->isEnabled(), c.enabled) << c.name;
        EXPECT_EQ(action->isVisible(), c.visible) << c.name;
    }
    // A QMenu is a popup and counts as hidden until it is opened, so whether its entry shows in
    // the parent menu has to be read from menuAction().
    EXPECT_FALSE(Find<QMenu>("menuTheme")->menuAction()->isVisible());
    EXPECT_FALSE(Find<QMenu>("menu_Theme")->menuAction()->isVisible());
    // The tooltip is the entry's text without the trailing dots: "Save project as..." gives "Save
    // project as".
    EXPECT_EQ(Find("actionSave_project_as")->toolTip(), "Save project as");
    // Shown on Windows only, which the application's action parser decides.
    EXPECT_EQ(Find("actionCheck_For_Updates")->text(), QString::fromUtf8("Check for Updates\u2026"));
    EXPECT_EQ(Find("actionCheck_For_Updates")->property("platformTag").toString(), "win");
    EXPECT_EQ(Find("actionExit")->property("platformTag").toString(), "win");
    EXPECT_EQ(Find("actionSave")->property("hotkeyTag").toString(), "save");
    // Without a web address for its key the entry opens the shipped guide at that topic.
    EXPECT_EQ(Find("actionHelp_Topics")->property("helpTopic").toString(), "HELP_URL_menu");
    EXPECT_EQ(Find<QMenu>("menuSettings")->property("platformTag").toString(), "win,linux");
    EXPECT_EQ(Find<QMenu>("menuLanguage")->property("lafMenu").toString(), "locale");
    // The language tests fill and search the menu through this getter, so it has to be the very
    // menu of the form and not a copy.
    EXPECT_EQ(window->GetLanguageMenu(), Find<QMenu>("menuLanguage"));
}

TEST_F(MainWindowTest, AFirstStartOpensTheWindowWholeOnTheScreen)
{
    // The offscreen screen (800 x 600) is smaller than the form's 1280 x 685.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame includes the title bar and borders that geometry() leaves out, so the whole window
    // has to fit and not just its contents.
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(room.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // Qt does not let a widget shrink below its minimum size. With the form's own size as minimum,
    // fitting the window to a smaller screen would have no effect.
    EXPECT_LE(window->minimumWidth(), room.width());
    EXPECT_LE(window->minimumHeight(), room.height());
}

TEST_F(MainWindowTest, HideEntryNamesTheProduct)
{
    const QString organization =
        QString::fromStdString(TheApplication().GetCustomizationManager()->GetOrganizationName());
    // The leading space belongs to the expected text. The two-argument arg fills both markers in
    // one pass, so a percent sign inside the organization name is not taken for a marker.
    EXPECT_EQ(Find("action_Hide_Application")->text(),
              QString(" Hide %1 %2").arg(organization, TheApplication().ApplicationName()));
}

TEST_F(MainWindowTest, TitleNamesTheOpenImage)
{
    const QString title = QString::fromStdString(TheApplication().GetCustomizationManager()->GetApplicationTitle());
    EXPECT_EQ(window->windowTitle(), title);
    Open("cat.png");
    // Just the file name follows the title, after a spaced en dash, and not the folder it was
    // opened from.
    EXPECT_EQ(window->windowTitle(), title + QString::fromUtf8(" \u2013 cat.png"));
    for (const char* name :
         {"actionSave_as", "actionPrint", "actionFile_information", "actionSave_project", "actionSave_project_as"})
        EXPECT_TRUE(Find(name)->isEnabled()) << name;
}

// A controller the window cannot bind to leaves the document actions off, as without one.
TEST_F(MainWindowTest, AControllerThatCannotBeBoundLeavesTheDocumentActionsOff)
{
    // A photo that binds normally comes first and switches the document actions on, so the checks
    // below show that the refused controller switched them off again.
    Open();
    auto refused = std::make_shared<WatchedController>(
        WorkspaceController::Create(provider, ioPath(WriteImage("refused.png").toStdString()), ""));
    // Set before the handover, because SetWorkspaceController is where the window tries to bind.
    refused->bindingFailure = "no engine events";
    window->SetWorkspaceController(refused);
    for (const char* name : {"actionSave_as", "actionPrint", "actionFile_information"})
        EXPECT_FALSE(Find(name)->isEnabled()) << name;
    // A failed binding must not leave part of the handlers registered, or the controller would go
    // on calling into a window that does not use it.
    EXPECT_EQ(refused->RegisteredCoreHandlers(), 0);
}

// The window goes whatever its session save throws; the failure is logged as its kind allows.
TEST_F(MainWindowTest, AFailedSessionSaveIsLoggedAndTheWindowStillGoes)
{
    // One row for each kind of thing that can be thrown: a framework exception is logged by its
    // description, a standard one by what(), and a thrown int, which carries no text, as "Unknown
    // error".
    const struct
    {
        const char* kind;
        std::function<void()> fail;
        std::string logged;
    } cases[] = {
        {"framework", [] { BOOST_THROW_EXCEPTION(Exception() << TagDescription("The session folder is gone")); },
         "The session folder is gone"},
        {"standard", [] { throw std::runtime_error("No space left"); }, "No space left"},
        {"other", [] { throw 7; }, "Unknown error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The first row uses the fixture's window. That row destroys it, so each later row builds
        // its own.
        if (!window)
            window = std::make_unique<MainWindow>();
        Open();
        // The failure is planted after Open, on the controller that Open put in place. Planted
        // earlier, it would sit on a different one.
        controller->sessionFailure = c.fail;
        // QPointer turns null once its object is destroyed, so after the reset it tells whether
        // the destructor got past the failed save to the point where the workspace goes. The cast
        // is needed because the window hands out an interface and not a QObject.
        const QPointer<QObject> workspace = dynamic_cast<QObject*>(window->GetWorkspaceWindow());
        // Errors must pass glog's threshold to reach the capture, whatever level the process runs
        // at. Both objects have to be in place before the window is destroyed, as that is when the
        // failure is logged.
        const Zantro::Testing::MinLogLevelScope level(google::GLOG_ERROR);
        Zantro::Testing::LogCapture log;
        window.reset();
        const std::vector<std::string> errors = log.Errors();
        // Looks for the message among the captured errors and does not compare the whole list, so
        // other errors logged during the teardown do no harm.
        EXPECT_NE(std::find(errors.begin(), errors.end(), c.logged), errors.end());
        EXPECT_TRUE(workspace.isNull()) << "the destructor went on to its end";
    }
}

TEST_F(MainWindowTest, SaveIsEnabledOnlyForAWritableOrNewFile)
{
    // Without a document there is nothing to save, so a report of unsaved changes alone must not
    // enable the action.
    emit Workspace().hasUnsavedChanges(true);
    EXPECT_FALSE(Find("actionSave")->isEnabled());
    Open();
    QTemporaryDir locked;
    const QString readOnly = locked.filePath("locked.png");
    QImage(4, 4, QImage::Format_RGB32).save(readOnly);
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    // The superuser may write any file: then only the other cases say something.
    const bool canLock = !QFileInfo(readOnly).isWritable();

    struct Case
    {
        QString file;
        bool changed;
        bool enabled;
    };
    // Save needs both a change and a target that can be written. A changed photo in a read-only
    // file stays off, a changed one whose file does not exist yet is on, and the same file without
    // changes is off again.
    const Case cases[] = {
        {readOnly, true, false},
        {locked.filePath("new.png"), true, true},
        {locked.filePath("new.png"), false, false},
    };
    for (const Case& c : cases) {
        if (c.file == readOnly && !canLock)
            continue;
        // Changes the name the controller reports instead of opening each file. The signal that
        // follows makes the window work out the state of the action again.
        controller->fileName = c.file;
        emit Workspace().hasUnsavedChanges(c.changed);
        EXPECT_EQ(Find("actionSave")->isEnabled(), c.enabled) << c.file.toStdString() << " " << c.changed;
    }
}

TEST_F(MainWindowTest, DisablingTwiceAndEnablingOnceRestoresEveryAction)
{
    // Already off in a fresh window, so it stands for an action that something else disabled:
    // enabling the window must not switch it on.
    QAction* disabledElsewhere = Find("actionSave");
    QAction* open = Find("actionOpen");
    window->OnWindowEnabled(false);
    // The second call finds each action already off. If it recorded the states afresh, it would
    // remember them all as disabled and the single enable below would bring none back.
    window->OnWindowEnabled(false);
    EXPECT_FALSE(open->isEnabled());
    EXPECT_FALSE(window->menuBar()->isEnabled());
    window->OnWindowEnabled(true);
    EXPECT_TRUE(open->isEnabled());
    EXPECT_TRUE(Find("actionExit")->isEnabled());
    EXPECT_TRUE(window->menuBar()->isEnabled());
    EXPECT_FALSE(disabledElsewhere->isEnabled());
}

TEST_F(MainWindowTest, HelpActionsStandByPriority)
{
    QMenu* help = Find<QMenu>("menuHelp");
    // The priority is set before the action is handed over, because the window needs it to pick
    // the position. The window is the parent, so it owns the actions and Find can look them up.
    auto makeAction = [this](const char* name, std::optional<int> priority) {
        auto* action = new QAction(name, window.get());
        action->setObjectName(name);
        if (priority)
            action->setProperty(PropertyConstants::DYNAMIC_MENU_ACTION_PRIORITY, *priority);
        return action;
    };
    window->OnAddHelpAction(makeAction("seven", 7));
    window->OnAddHelpAction(makeAction("fiveOld", 5));
    window->OnAddHelpAction(makeAction("fiveNew", 5));
    window->OnAddHelpAction(makeAction("plain", std::nullopt));
    const QStringList names = Names(help->actions());
    // Higher priorities stand first, and among equals the newest goes ahead: fiveNew lands before
    // fiveOld though it was added later. An action without a priority comes after those that have
    // one, yet still before the form's first entry.
    EXPECT_EQ(names.mid(0, 5), QStringList({"seven", "fiveNew", "fiveOld", "plain", "actionTutorial"}));

    QAction* seven = Find("seven");
    // Removal takes the action out of the menu.
    window->OnRemoveHelpAction(seven);
    EXPECT_FALSE(help->actions().contains(seven));
}

TEST_F(MainWindowTest, LocaleRequestTriggersTheUncheckedLanguage)
{
    QMenu* languages = window->GetLanguageMenu();
    // Drops the languages the window listed itself, so a request can match just the two entries
    // added here.
    languages->clear();
    QAction* german = languages->addAction("Deutsch");
    german->setData("de_DE");
    german->setCheckable(true);
    QAction* english = languages->addAction("English");
    english->setData("en_US");
    english->setCheckable(true);
    english->setChecked(true);
    QSignalSpy germanSpy(german, &QAction::triggered);
    QSignalSpy englishSpy(english, &QAction::triggered);

    // The language in use is the checked one, and triggering it again would load it a second time
    // for nothing. An unknown locale such as "fr_FR" matches no entry and is ignored.
    window->OnLocaleChangeRequest("en_US");
    window->OnLocaleChangeRequest("fr_FR");
    EXPECT_EQ(englishSpy.count(), 0);
    EXPECT_EQ(germanSpy.count(), 0);
    window->OnLocaleChangeRequest("de_DE");
    EXPECT_EQ(germanSpy.count(), 1);
}

TEST_F(MainWindowTest, SaveAsFromTheConnectorTracksTheClickOnceBeforeSaving)
{
    Open();
    RecordingStatistics clicks;
    // Registered twice on purpose: the window must list the handler once, or the single click
    // below would be reported to it two times.
    window->RegisterEventHandler(&clicks);
    window->RegisterEventHandler(&clicks);
    // Stays at -1 if the chooser is not reached, which the last check tells apart from a save that
    // started before the click was tracked.
    int eventsWhenSaveStarted = -1;
    // Stands in for the save dialog. Returning no destination ends the save there, so no file is
    // written.
    Workspace().SetSaveDestinationChooser([&](IWorkspaceController&, const QString&, const QString&, QWidget*) {
        eventsWhenSaveStarted = static_cast<int>(clicks.events.size());
        return std::nullopt;
    });

    Emitter emitter;
    Util::ObjectsConnector::registerEmitter(VarnelInt::IObjectsConnectorID::SAVE_FILE, &emitter, "2fire()");
    emit emitter.fire();

    ASSERT_EQ(clicks.events.size(), 1u);
    EXPECT_EQ(clicks.events[0].first, PictureCore::IStatisticsEventHandler::NAME_SAVE_CLICK);
    EXPECT_TRUE(clicks.events[0].second.empty());
    // The chooser saw one event already recorded, which proves that the click is reported before
    // the save begins.
    EXPECT_EQ(eventsWhenSaveStarted, 1);
    // The recorder is local to this test while the window lives on in the fixture, so it has to be
    // taken off before it goes out of scope.
    window->UnregisterEventHandler(&clicks);
}

TEST_F(MainWindowTest, ConnectorEventsReachTheWindow)
{
    using Ids = VarnelInt::IObjectsConnectorID;
    std::map<QString, std::unique_ptr<Emitter>> emitters;
    // Builds an emitter for one connector ID and keeps it in the map, because the connection ends
    // when the object is destroyed. Asking for the same ID again replaces the earlier emitter.
    auto emitter = [&emitters](const QString& id, const char* signal) -> Emitter& {
        auto& slot = emitters[id];
        slot = std::make_unique<Emitter>();
        Util::ObjectsConnector::registerEmitter(id, slot.get(), signal);
        return *slot;
    };

    emit emitter(Ids::ENABLE_OPEN_FILES, "2fireBool(bool)").fireBool(false);
    EXPECT_FALSE(Find("actionOpen")->isEnabled());
    emit emitter(Ids::ENABLE_FILE_INFO_BUTTON, "2fireBool(bool)").fireBool(true);
    EXPECT_TRUE(Find("actionFile_information")->isEnabled());
    emit emitter(Ids::ENABLE_MENU, "2fireBool(bool)").fireBool(false);
    EXPECT_FALSE(window->menuBar()->isEnabled());

    QFile project(folder.filePath("trip.zpp"));
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    // Listed twice, once with a doubled slash, as an older list may hold it: shown once.
    const QString doubled = QString(project.fileName()).replace(folder.path() + "/", folder.path() + "//");
    // The list is stored as one string with semicolons between the paths. It is written before the
    // event is raised, since the window reads it when the event arrives.
    Settings().SetString(
        PictureUtil::Settings::Name(PictureCore::Settings::RECENT_PROJECTS, PictureCore::Settings::FILES, ""),
        (project.fileName() + ";" + doubled).toStdString());
    emit emitter(Ids::RECENT_PROJECTS_CHANGED, "2fire()").fire();
    ASSERT_NE(Find("actionRecent_projects")->menu(), nullptr);
    ASSERT_EQ(Find("actionRecent_projects")->menu()->actions().size(), 1);
    EXPECT_EQ(Find("actionRecent_projects")->menu()->actions()[0]->text(), project.fileName());

    // Not checkable, so it counts as a language that is not in use and the request triggers it.
    QAction* german = window->GetLanguageMenu()->addAction("Deutsch");
    german->setData("de_DE");
    QSignalSpy chosen(german, &QAction::triggered);
    emit emitter(Ids::LOCALE_CHANGE_REQUEST, "2fireText(const QString&)").fireText("de_DE");
    EXPECT_EQ(chosen.count(), 1);

    auto* entry = new QAction("Entry", window.get());
    emit emitter(Ids::ADD_HELP_ACTION, "2fireAction(QAction*)").fireAction(entry);
    EXPECT_TRUE(Find<QMenu>("menuHelp")->actions().contains(entry));
    emit emitter(Ids::REMOVE_HELP_ACTION, "2fireAction(QAction*)").fireAction(entry);
    EXPECT_FALSE(Find<QMenu>("menuHelp")->actions().contains(entry));

    RecordingStatistics reports;
    window->GetCoreEventHandler()->RegisterEventHandler(&reports);
    // The error brings up a message box, and this is the button it is answered with.
    answers = {QMessageBox::Ok};
    emit emitter(Ids::THROW, "2fireThrow(const PictureCore::ICoreEventHandler::ThrowEvent&)")
        .fireThrow({boost::copy_exception(std::runtime_error("broken")), "NAME_SOME_ACTION", {}});
    // The report does not have to be there when the signal returns, so the event loop runs until
    // it arrives.
    EXPECT_TRUE(WaitUntil([&reports] { return !reports.events.empty(); }));
    window->GetCoreEventHandler()->UnregisterEventHandler(&reports);
}

TEST_F(MainWindowTest, TheWindowRaisesItsConnectorEvents)
{
    Receiver locale;
    Receiver projects;
    Receiver saves;
    Util::ObjectsConnector::registerReceiver(VarnelInt::IObjectsConnectorID::LOCALE_CHANGED, &locale, "1OnEvent()");
    Util::ObjectsConnector::registerReceiver(Workspace::IObjectsConnectorID::OPEN_PROJECT, &projects,
                                             "1OnText(const QString&)");
    Util::ObjectsConnector::registerReceiver(Workspace::IObjectsConnectorID::SAVE_PROJECT_AS, &saves, "1OnEvent()");

    QEvent language(QEvent::LanguageChange);
    // sendEvent delivers before it returns, so the receiver can be checked on the next line
    // without running the event loop.
    QCoreApplication::sendEvent(window.get(), &language);
    EXPECT_EQ(locale.events, 1);
    emit window->openProject("/photos/trip.zpp");
    EXPECT_EQ(projects.texts, QStringList({"/photos/trip.zpp"}));
    // Save project as is off without a document, and triggering a disabled action does nothing, so
    // a photo is opened first.
    Open();
    Find("actionSave_project_as")->trigger();
    EXPECT_EQ(saves.events, 1);
}

TEST_F(MainWindowTest, ControllersSharingAStatisticsHandlerListItOnce)
{
    Open("first.png");
    Open("second.png");
    // Sent to the list that both opened controllers have added to. A handler entered once for each
    // controller would record this click twice.
    window->OnSaveClicked();
    // Both controllers report to the provider's one handler.
    ASSERT_EQ(std::count_if(statistics.events.begin(), statistics.events.end(),
                            [](const auto& event) {
                                return event.first == PictureCore::IStatisticsEventHandler::NAME_SAVE_CLICK;
                            }),
              1);
}

// Opens a photo, gives its controller a tracker with parameters of its own and records what the
// window's core event handler reports, so the tests can see how the two sets of parameters are
// merged.
class ThrowTest : public MainWindowTest
{
protected:
    ThrowTest()
    {
        Open();
        // "shared" also appears in the raised event with another value and shows which side wins;
        // "trackerOnly" shows whether the tracker's parameters were added at all.
        tracker.parameters = {{"shared", "tracker"}, {"trackerOnly", "tracker"}};
        controller->tracker = &tracker;
        window->GetCoreEventHandler()->RegisterEventHandler(&reports);
        // More answers than one error is expected to need, so no message box is left without a
        // reply.
        answers.assign(4, QMessageBox::Ok);
    }
    // The recorder is a member of this class and is destroyed before the base fixture, which still
    // holds the window. Without this call the window would keep a pointer to a dead handler.
    ~ThrowTest() override { window->GetCoreEventHandler()->UnregisterEventHandler(&reports); }

    // What the relay reported for one error event raised through the connector.
    PictureCore::ParamListString Raise(const std::string& name)
    {
        // The exception itself carries no parameters; the pair given here is the event's own,
        // under the key that the tracker uses too.
        PictureCore::ICoreEventHandler::ThrowEvent event(boost::copy_exception(std::runtime_error("broken")), name,
                                                         {{"shared", "event"}});
        window->OnThrow(event);
        EXPECT_TRUE(WaitUntil([this] { return !reports.events.empty(); }));
        // EXPECT_TRUE does not leave the function, so an empty list is handled here: back() on an
        // empty container is undefined.
        return reports.events.empty() ? PictureCore::ParamListString() : reports.events.back().second;
    }

    FakeTracker tracker;
    RecordingStatistics reports;
};

TEST_F(ThrowTest, TrackerParametersJoinWithoutReplacingTheEventsOwn)
{
    const auto params = Raise("NAME_SOME_ACTION");
    // The event's value wins over the tracker's for the same key. at() throws if the key is
    // absent, so a lost parameter fails the test too.
    EXPECT_EQ(params.at("shared"), "event");
    EXPECT_EQ(params.at("trackerOnly"), "tracker");
}

TEST_F(ThrowTest, FailedOpenKeepsItsParametersAsRaised)
{
    const auto params = Raise(PictureCore::IStatisticsEventHandler::NAME_FILE_OPEN_ERROR);
    EXPECT_EQ(params.at("shared"), "event");
    // This event name is the exception to the merge: the tracker's parameters are left out
    // altogether, even those that clash with none of the event's.
    EXPECT_EQ(params.count("trackerOnly"), 0u);
}

TEST_F(MainWindowTest, CloseAsksAboutUnsavedChangesAndACancelKeepsTheWindow)
{
    Open();
    window->show();
    controller->GetVarnelDrawer()->ApplyEffect(
        PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(true, false)), {});
    // The effect is applied in the background, so closing right away could find nothing to ask
    // about.
    ASSERT_TRUE(WaitUntil([this] { return Workspace().HasUnsavedChanges(); }));
    answers = {QMessageBox::Cancel};
    // close() returns false when the window refused the close event, which is how the Cancel
    // reaches the caller.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    answers = {QMessageBox::Discard};
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    // Granted once, every later request is granted without asking.
    const size_t asked = alerts.size();
    EXPECT_TRUE(window->OnQuit());
    EXPECT_EQ(alerts.size(), asked);
}

TEST_F(MainWindowTest, ATerminationSignalQuitsWithoutAskingAndKeepsTheSession)
{
    Open();
    window->show();
    controller->GetVarnelDrawer()->ApplyEffect(
        PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(true, false)), {});
    ASSERT_TRUE(WaitUntil([this] { return Workspace().HasUnsavedChanges(); }));
    // Has to exist before the signal is raised, as the default action of SIGTERM would end the
    // whole test process.
    auto* watcher = new TerminationSignals(&application);
    // Raised from a timer so that the event loop is already running when the signal comes. A quit
    // requested before the loop starts would have nothing to end.
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    EXPECT_TRUE(Zantro::Testing::EventLoopEndsByItself());
    delete watcher;
    // The text streamed after the check is evaluated on failure alone, so front() is not called on
    // an empty list.
    EXPECT_TRUE(alerts.empty()) << alerts.front().toStdString();
    // Counted before the window goes, so that the session save made by its destruction shows as an
    // increase over any earlier one.
    const int saves = controller->sessionSaves;
    window.reset();
    EXPECT_GT(controller->sessionSaves, saves);
}

TEST_F(MainWindowTest, HelpEntriesOpenTheShippedGuideAndLinksWithoutAnAddressAreHidden)
{
    // The edition configures no web addresses here.
    auto* topics = Find("actionHelp_Topics");
    ASSERT_TRUE(topics);
    EXPECT_TRUE(topics->isVisible());
    EXPECT_FALSE(topics->property("linkTag").isValid()) << "left to the link handler";
    topics->trigger();
    auto* help = window->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->CurrentTopic(), "HELP_URL_menu");
    EXPECT_TRUE(help->findChild<QTextBrowser*>()->toPlainText().contains("Opening a photo"));

    const auto faq = Find<QMenu>("menuFAQ")->actions();
    const auto crop = std::find_if(faq.begin(), faq.end(), [](QAction* a) { return a->objectName() == "faqCrop"; });
    ASSERT_NE(crop, faq.end());
    (*crop)->trigger();
    // The second topic turns the page in the help window that is already open, so the pointer
    // found above stays valid and no second window piles up.
    EXPECT_EQ(window->findChildren<HelpWindow*>().size(), 1);
    EXPECT_EQ(help->CurrentTopic(), "CROP_URL_menu");

    EXPECT_FALSE(Find("actionFacebook")->isVisible());
    // With no address configured for its links the submenu would open empty, so its own entry is
    // hidden as well.
    EXPECT_FALSE(Find<QMenu>("menuZantro_social")->menuAction()->isVisible());
}

TEST_F(MainWindowTest, ChangeEventsReachTheirListeners)
{
    QSignalSpy locale(window.get(), &MainWindow::localeChanged);
    QSignalSpy tooltips(window.get(), &MainWindow::hideTooltips);
    QSignalSpy dpi(window.get(), &MainWindow::screenDpiChanged);

    Open("dog.png");
    // The title is the window's own: a title set elsewhere goes back to it.
    window->setWindowTitle("something else");
    EXPECT_TRUE(window->windowTitle().endsWith(" dog.png"));
    QEvent language(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window.get(), &language);
    EXPECT_EQ(locale.count(), 1);
    // The language change rebuilds the title, and the name of the open photo has to survive that.
    EXPECT_TRUE(window->windowTitle().endsWith(" dog.png"));

    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(window.get(), &activation);
    EXPECT_EQ(tooltips.count(), 1);

    // The first move finds the screen; later moves on the same screen only hide the tips.
    QMoveEvent first(QPoint(10, 10), QPoint());
    QCoreApplication::sendEvent(window.get(), &first);
    QMoveEvent second(QPoint(20, 20), QPoint(10, 10));
    QCoreApplication::sendEvent(window.get(), &second);
    // One from the activation and one from each of the two moves. The screen's resolution, by
    // contrast, was announced on the first move alone.
    EXPECT_EQ(tooltips.count(), 3);
    EXPECT_EQ(dpi.count(), 1);
}

TEST_F(MainWindowTest, EachStartCountsOnceTowardsTheSurvey)
{
    const std::string key = PictureUtil::Settings::Name("MainWindow", "LaunchCount", "");
    // The counter may be missing on a fresh profile and then reads as 0, so the check compares
    // with the value found here and not with a fixed number.
    const int before = Settings().GetInt(key, 0);
    window->show();
    window->hide();
    // Showing the same window again after hiding it is not another start, so the two shows add
    // one.
    window->show();
    EXPECT_EQ(Settings().GetInt(key, 0), before + 1);
}

TEST_F(MainWindowTest, AResizeHidesOtherWindowsButNoModalDialog)
{
    window->show();
    QWidget tool(nullptr, Qt::Tool);
    tool.show();
    QApplication::setActiveWindow(&tool);
    // The size has to differ from the present one, since Qt sends no resize event for an unchanged
    // size.
    window->resize(window->width() + 10, window->height());
    EXPECT_FALSE(tool.isVisible());

    QDialog dialog;
    // Set before show(). Hiding a modal dialog would dismiss a question the user is still
    // answering, so a resize has to leave it alone.
    dialog.setModal(true);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    window->resize(window->width() + 10, window->height());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(MainWindowTest, AboutNamesTheProductAndItsVersion)
{
    answers = {QMessageBox::Ok};
    Find("actionAbout")->trigger();
    ASSERT_EQ(alerts.size(), 1u);
    // The text of the box is HTML, so the name is compared in its escaped form: an ampersand in it
    // appears there as "&amp;".
    EXPECT_TRUE(alerts[0].contains(TheApplication().GetProductNameAbout().toHtmlEscaped()));
    EXPECT_TRUE(alerts[0].contains(
        QString::fromStdString(TheApplication().GetCustomizationManager()->GetProductFullVersion())));
}

TEST_F(MainWindowTest, TheStartPagesLastSessionIsAskedOfTheMediator)
{
    QSignalSpy restore(window.get(), &MainWindow::restoreLastSession);
    // The workspace raises the request and the window passes it on as a signal of its own, the one
    // the mediator listens to.
    emit Workspace().restoreLastSession();
    EXPECT_EQ(restore.count(), 1);
}

TEST_F(MainWindowTest, ShowToParentRestoresTheStoredMaximizedState)
{
    window->showMaximized();
    ASSERT_TRUE(WaitUntil([this] { return window->isMaximized(); }));
    // Destroyed in a step of its own so that its state is stored before the next window reads it.
    // A plain assignment would build the new window first and destroy the old one after.
    window.reset();
    window = std::make_unique<MainWindow>();
    // Connected before show(), because the signal comes while the window is being shown.
    QSignalSpy shown(window.get(), &MainWindow::showToParent);
    window->show();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(shown.count(), 1);
}

TEST_F(MainWindowTest, DestroyingTheWindowSavesTheSessionAndLeavesNoHandlerOnTheController)
{
    Open();
    // Makes sure that handlers were there to begin with; otherwise the zero at the end would prove
    // nothing.
    ASSERT_GT(controller->RegisteredCoreHandlers(), 0);
    QSignalSpy aboutToSave(window.get(), &MainWindow::aboutToSaveSession);
    window.reset();
    // The spy is a separate object and keeps its count after the window is gone. The signal is
    // therefore read here though it was raised during the destruction.
    EXPECT_EQ(aboutToSave.count(), 1);
    EXPECT_GE(controller->sessionSaves, 1);
    EXPECT_EQ(controller->RegisteredCoreHandlers(), 0);
}

} // namespace
} // namespace Zantro::Varnel::Testing

#include "MainWindowTest.moc"
