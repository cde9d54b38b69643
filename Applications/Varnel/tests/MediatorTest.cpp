/*
 * Joins a Mediator to a real MainWindow and checks what it does on signals from the window, the
 * application and the objects connector: update checks, log level, dialogs, opening files,
 * session, statistics, hotkeys and mail confirmation. The usual path is to build it with
 * MakeMediator, call Initialize on the window and emit a signal, then look at what ConnectorProbe,
 * the usage journal or a DialogAnswerer saw. Settings, edition, environment and message box
 * responder belong to the whole process, so tests set what they depend on beforehand. Those that
 * need state which is settled once in a process run in one of their own.
 */
#include <Engine/Application/Application.h>
#include <Engine/Application/IFileUser.h>
#include <Engine/Application/LogLevel.h>
#include <Engine/Application/Mediator.h>
#include <Engine/Application/UpdateCheck.h>
#include <UI/EnableStatisticsDialog.h>
#include <UI/MainWindow.h>
#include <UI/PreferencesDialog.h>

#include <VarnelUI/UI/WorkspaceWindow.h>

#include <VarnelUtil/UI/CoreEventHandlerUI.h>
#include <VarnelUtil/UI/Hotkey/HotkeysHelper.h>
#include <VarnelUtil/UI/Hotkey/KeySequenceEdit.h>
#include <VarnelUtil/UI/Hotkey/ShortcutDialog.h>
#include <VarnelUtil/Utils/Feedback/NPSDialog.h>

#include "TestApplication.h"

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>

#include <AppBase/CustomizationManager.h>
#include <CoreIface/Version.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/Settings.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <UsageTracker/UsageJournal.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <TestSupport/OwnProcess.h>

#include <glog/logging.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zantro::Varnel {
namespace {

using Zantro::Testing::InAProcessOfItsOwn;

using Stats = PictureCore::IStatisticsEventHandler;
using VarnelInt::IObjectsConnectorID;

// Meets the mediator on the objects connector, as the rest of the program does.
class ConnectorProbe : public QObject
{
    Q_OBJECT

public:
    // Joins both ways: it receives three events and stands as the emitter for a finished save. A
    // probe that has to see what Initialize announces must be built before that call, as earlier
    // events are not repeated for it.
    ConnectorProbe()
    {
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::ENABLE_OPEN_FILES, this,
                                                 "1OnOpenFilesEnabled(bool)");
        Util::ObjectsConnector::RegisterReceiver(IObjectsConnectorID::AFTER_RESET_WORKSPACECONTROLLER, this,
                                                 &ConnectorProbe::OnReset);
        Util::ObjectsConnector::RegisterReceiver(IObjectsConnectorID::TRACK_EVENT_STRING, this,
                                                 &ConnectorProbe::OnTrackEvent);
        Util::ObjectsConnector::RegisterEmitter(IObjectsConnectorID::SAVE_FILE_AFTER, this, &ConnectorProbe::fileSaved);
    }

    // Holds one entry for each announcement, so a state announced twice shows up as well as a
    // wrong one.
    std::vector<bool> openFilesEnabled;
    QStringList opened;
    std::vector<std::pair<std::string, PictureCore::ParamListString>> events;

signals:
    void fileSaved(const QString& path);

public slots:
    void OnOpenFilesEnabled(bool enabled) { openFilesEnabled.push_back(enabled); }
    void OnTrackEvent(const std::string& name, const PictureCore::ParamListString& params)
    {
        events.emplace_back(name, params);
    }
    // Notes the file of each controller that takes over. A reset to no controller locks to null
    // and adds nothing, so closing a photo leaves the list as it was.
    void OnReset(const std::weak_ptr<IWorkspaceController>& controller)
    {
        if (const auto current = controller.lock())
            opened << current->GetFileName();
    }
};

// Plays the object that holds a file the system asked to open before the window was ready.
class PendingFile : public IFileUser
{
public:
    explicit PendingFile(QString path) : path_(std::move(path)) {}
    // Gives the path away once: the exchange leaves an empty string behind, so the next call tells
    // that nothing is waiting and the file is not opened twice.
    QString TakeFile() override { return std::exchange(path_, QString()); }
    void SetFile(const QString& path) override { path_ = path; }

private:
    QString path_;
};

// Builds a mediator from command line arguments as main would get them. The pointers lead into the
// strings of this call and are valid while the constructor runs, not after the function returns.
std::unique_ptr<Mediator> MakeMediator(std::vector<std::string> arguments)
{
    // The program name takes the first place, as in a real command line. It goes in before the
    // pointers are collected, since inserting moves the strings.
    arguments.insert(arguments.begin(), "Solvari");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // The array ends with a null pointer that the count leaves out: for no arguments the count is
    // 1 and the array has 2 entries.
    argv.push_back(nullptr);
    return std::make_unique<Mediator>(static_cast<int>(arguments.size()), argv.data());
}

// Writes a small plain picture that can really be opened. QImage picks the file format from the
// extension of the name.
QString WritePhoto(const QTemporaryDir& folder, const QString& name)
{
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QString path = folder.filePath(name);
    image.save(path);
    return path;
}

// Picks the update checks out of the journal, which holds records of other sources too. The
// journal covers the whole process, so a test clears it before the part it wants to count.
std::vector<Tracking::UsageRecord> UpdateChecks()
{
    std::vector<Tracking::UsageRecord> checks;
    for (const Tracking::UsageRecord& record : Tracking::UsageJournal::Records())
        if (record.source == "UpdateProbe")
            checks.push_back(record);
    return checks;
}

// The record a check of this kind leaves. Whole records are compared, so a wrong kind, a different
// number of observers or an extra parameter fails alike.
Tracking::UsageRecord CheckOfKind(int kind)
{
    return {"UpdateProbe", "CheckForUpdates", {{"kind", std::to_string(kind)}, {"observers", "1"}}};
}

// While it lives, answers every modal dialog of type T that comes up.
template <typename T>
class DialogAnswerer
{
public:
    // A modal dialog blocks its caller, but its own event loop still runs timers, so looking every
    // 10 ms finds it from within. The answer has to close the dialog, or it is called again on the
    // next tick and the blocked caller does not return.
    explicit DialogAnswerer(std::function<void(T&)> answer)
    {
        QObject::connect(&timer_, &QTimer::timeout, [answer] {
            // With no modal dialog up, or one of another type, the cast gives null and the tick
            // passes without an answer.
            if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()))
                answer(*dialog);
        });
        timer_.start(10);
    }

private:
    QTimer timer_;
};

TEST(MediatorUpdates, MinorUpdateIsANewerMinorOrPatchOfTheSameMajor)
{
    struct Case
    {
        Core::Version installed, available;
        bool minor;
    };
    const Case cases[] = {
        {{2, 3, 4}, {2, 4, 0}, true},  {{2, 3, 4}, {2, 3, 5}, true},        {{2, 3, 4}, {3, 0, 0}, false},
        {{2, 3, 4}, {2, 3, 4}, false}, {{2, 3, 4}, {2, 3, 3}, false},       {{2, 4, 0}, {2, 3, 9}, false},
        {{2, 3}, {2, 3, 1}, true},     {{2, 3, 4, 1}, {2, 3, 4, 9}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsMinorUpdate(c.installed, c.available), c.minor)
            << c.installed.ToString() << " -> " << c.available.ToString();
}

TEST(MediatorUpdates, EachTriggerChecksWithItsKindAndOnlyTheUsersCheckAnswersHim)
{
    // The application's own start, which the first window shown in a process runs, asks for an
    // automatic check five seconds later: only this test's checks are counted here.
    InAProcessOfItsOwn([] {
        Application& application = TheApplication();
        MainWindow window;
        const auto mediator = MakeMediator({});
        mediator->Initialize(&window, nullptr);
        // Cleared after Initialize, so the counts below start from zero whatever the set-up has
        // recorded.
        Tracking::UsageJournal::Clear();
        QStringList told;
        Util::AlertBox::SetResponder([&told](Util::AlertBox& box) {
            told << box.text();
            return QMessageBox::Ok;
        });

        emit window.checkForUpdateRequested();
        EXPECT_EQ(told, QStringList{"Updates cannot be checked: no update server is configured."});
        // With automatic updates off, the automatic request leaves no record. The journal then
        // holds just the check the user asked for, which is made whatever this setting says.
        application.GetProductSettingsManager()->SetBool("autoUpdate", false);
        emit application.AutoUpdateCheckRequested();
        EXPECT_EQ(UpdateChecks(), std::vector<Tracking::UsageRecord>{CheckOfKind(UserCheck)});

        application.GetProductSettingsManager()->SetBool("autoUpdate", true);
        emit application.AutoUpdateCheckRequested();
        ASSERT_EQ(UpdateChecks().size(), 2u);
        EXPECT_EQ(UpdateChecks().back(), CheckOfKind(AutomaticCheck));

        // The start-up check waits for the start-up handlers to return.
        emit application.ApplicationStarted();
        EXPECT_EQ(UpdateChecks().size(), 2u);
        // One pass of the event loop runs the check that the start-up signal had queued; until
        // then the count stands at two.
        QCoreApplication::processEvents();
        ASSERT_EQ(UpdateChecks().size(), 3u);
        EXPECT_EQ(UpdateChecks().back(), CheckOfKind(StartUpCheck));
        EXPECT_EQ(told.size(), 1) << "the automatic checks say nothing";
        // The responder refers to a local list, so it is taken away before that list goes out of
        // scope.
        Util::AlertBox::SetResponder({});
    });
}

TEST(MediatorUpdates, AnEditionSoldThroughAStoreNeverChecks)
{
    Application& application = TheApplication();
    QTemporaryDir folder;
    QFile edition(folder.filePath("Store.ini"));
    ASSERT_TRUE(edition.open(QIODevice::WriteOnly));
    // A minimal edition that differs from the usual one by naming a store.
    edition.write("[General]\nGetProductId=solvari\nGetStoreType=1\n");
    edition.close();
    // The application is shared by the tests of this process, so its own edition is kept here and
    // put back after the checks.
    const auto shipped = application.GetCustomizationManager();
    application.SetCustomizationManager(
        std::make_shared<App::CustomizationManager>(ioPath(edition.fileName().toStdString())), false);
    Tracking::UsageJournal::Clear();

    // Goes through the three kinds in turn, the user's own request included, as a store edition
    // leaves updating to the store.
    for (UpdateCheckKind kind : {UserCheck, AutomaticCheck, StartUpCheck})
        RunUpdateCheck(nullptr, kind, nullptr);
    application.SetCustomizationManager(shipped, false);
    EXPECT_TRUE(UpdateChecks().empty());
}

TEST(MediatorLogLevel, TheEnvironmentWinsElseExtendedLogsChooseTheLevel)
{
    const auto settings = TheApplication().GetProductSettingsManager();
    const QDateTime now = QDateTime::currentDateTime();
    struct Case
    {
        const char* minLevel;
        const char* verbosity;
        QDateTime extendedSince;
        int expectedMinLevel;
        int expectedVerbosity;
        bool unbuffered;
    };
    // Extended logs switched on a minute ago open everything and turn buffering off; switched on
    // five hours ago they have run out and the default returns. A level from the environment beats
    // them, as in the fourth row, where "1" also leaves the verbosity at 0. A verbosity of 30
    // alone lowers the level to INFO, because verbose messages are logged at that level.
    const Case cases[] = {
        {nullptr, nullptr, {}, google::GLOG_ERROR, 0, false},
        {nullptr, nullptr, now.addSecs(-60), google::GLOG_INFO, 0x7FFFFFFF, true},
        {nullptr, nullptr, now.addSecs(-5 * 60 * 60), google::GLOG_ERROR, 0, false},
        {"1", nullptr, now.addSecs(-60), 1, 0, false},
        {nullptr, "30", {}, google::GLOG_INFO, 30, true},
    };
    for (const Case& c : cases) {
        // Each row sets or clears both variables, so no value is carried over from the row before.
        c.minLevel ? setenv("GLOG_minloglevel", c.minLevel, 1) : unsetenv("GLOG_minloglevel");
        c.verbosity ? setenv("GLOG_v", c.verbosity, 1) : unsetenv("GLOG_v");
        // The moment is stored as fourteen digits down to the second. A default QDateTime is
        // invalid and becomes an empty string, meaning that extended logs were not switched on.
        settings->SetString(PictureUtil::Settings::WRITE_EXTENDED_LOG,
                            c.extendedSince.isValid() ? c.extendedSince.toString("yyyyMMddhhmmss").toStdString() : "");
        // Starts from a level that no row expects, so ApplyLogLevel has to set it for a row to
        // pass. A value left by the previous row could hide a missing change.
        FLAGS_minloglevel = 3;
        FLAGS_logbuflevel = 0;
        ApplyLogLevel();
        EXPECT_EQ(FLAGS_minloglevel, c.expectedMinLevel)
            << (c.minLevel ? c.minLevel : "-") << " " << c.extendedSince.toString().toStdString();
        EXPECT_EQ(FLAGS_v, c.expectedVerbosity);
        // At -1 glog flushes messages of every level at once, so the last lines before a crash
        // reach the file. Rows without extended or verbose logs just have to stay off that value.
        EXPECT_EQ(FLAGS_logbuflevel == -1, c.unbuffered);
    }
    unsetenv("GLOG_minloglevel");
    unsetenv("GLOG_v");
    FLAGS_v = 0;
}

TEST(MediatorPreferences, OpensOnTheGeneralPageAndReappliesTheLogLevel)
{
    // The log level and the dialog's first opening are the process's: this test's own.
    InAProcessOfItsOwn([&] {
        // A level from the environment would take precedence and hide the change that the dialog
        // makes.
        unsetenv("GLOG_minloglevel");
        unsetenv("GLOG_v");
        const auto settings = TheApplication().GetProductSettingsManager();
        MainWindow window;
        const auto mediator = MakeMediator({});
        mediator->Initialize(&window, nullptr);
        // The starting point: without extended logs just errors are written, so the INFO level at
        // the end can come from nothing but the announcement in the dialog.
        ASSERT_EQ(FLAGS_minloglevel, google::GLOG_ERROR);

        int shown = 0;
        const DialogAnswerer<PreferencesDialog> answerer([&](PreferencesDialog& dialog) {
            ++shown;
            EXPECT_EQ(dialog.parentWidget(), &window);
            EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
            const auto* tabs = dialog.findChild<QTabWidget*>();
            ASSERT_NE(tabs, nullptr);
            EXPECT_EQ(tabs->currentWidget()->objectName(), "generalTab");
            // What the dialog announces once the user switched extended logs on.
            settings->SetString(PictureUtil::Settings::WRITE_EXTENDED_LOG,
                                QDateTime::currentDateTime().toString("yyyyMMddhhmmss").toStdString());
            // The dialog is still open here, so the new level is applied upon the signal and does
            // not wait for the dialog to close.
            emit dialog.writeExtendedLogChanged();
            dialog.reject();
        });
        // The dialog runs inside this call, and the answerer closes it from the dialog's own event
        // loop. When the call returns, the counter is therefore final.
        emit window.showPreferencesDialog();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(FLAGS_minloglevel, google::GLOG_INFO);
    });
}

TEST(MediatorPreferences, TooLittleTemporarySpaceOpensThemOnTheFilesPage)
{
    // The dialog's first opening is the process's: this test's own.
    InAProcessOfItsOwn([&] {
        TheApplication();
        MainWindow window;
        CoreEventHandlerUI* coreEvents = window.GetCoreEventHandler();
        if (!coreEvents)
            GTEST_SKIP() << "the main window relays no engine events";
        const auto mediator = MakeMediator({});
        mediator->Initialize(&window, nullptr);
        // The error may first be shown in a message box, which would block the test without a
        // reply.
        Util::AlertBox::SetResponder([](Util::AlertBox&) { return QMessageBox::Ok; });
        int shown = 0;
        const DialogAnswerer<PreferencesDialog> answerer([&shown](PreferencesDialog& dialog) {
            ++shown;
            const auto* tabs = dialog.findChild<QTabWidget*>();
            ASSERT_NE(tabs, nullptr);
            EXPECT_EQ(tabs->currentWidget()->objectName(), "filesTab");
            dialog.reject();
        });

        // Raises the error the engine reports when the temporary folder is too small. The code
        // attached to the exception is what tells it from other failures, as neither a name nor
        // parameters are given.
        coreEvents->Throw(PictureCore::ICoreEventHandler::ThrowEvent(
            boost::copy_exception(PictureCore::PictureCoreException() << PictureCore::TagPictureCoreErrorCode(
                                      PictureCore::PICTURE_CORE_ERROR_TEMP_FOLDER_SPACE)),
            std::string(), {}));
        QElapsedTimer waited;
        waited.start();
        // The dialog opens from the event loop some time after the error, so the loop runs until
        // it was seen or five seconds have passed. The check after it then fails instead of
        // hanging.
        while (shown == 0 && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        Util::AlertBox::SetResponder({});
        EXPECT_EQ(shown, 1);
    });
}

TEST(MediatorOpenFiles, TheSiblingApplicationKeepsTheUserFromOpeningFiles)
{
    TheApplication();
    MainWindow window;
    // Arguments paired with whether the user may open files. Being started by the sibling
    // application takes that right away.
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{}, true},
        {{"--started-from=zantro/Orvanta/2.1.0.7/orvanta"}, false},
        // Any value counts, a malformed one too.
        {{"--started-from", "x"}, false},
    };
    for (const auto& [arguments, enabled] : cases) {
        // A new probe for each row, built before the mediator: the state is announced during
        // Initialize and the list must hold that one event.
        ConnectorProbe probe;
        const auto mediator = MakeMediator(arguments);
        mediator->Initialize(&window, nullptr);
        EXPECT_EQ(probe.openFilesEnabled, std::vector<bool>{enabled}) << arguments.size();
    }
}

TEST(MediatorOpenFiles, TheSystemsFileOpensAtInitializeAndTheCommandLinesWhenShown)
{
    TheApplication();
    QTemporaryDir folder;
    const QString early = WritePhoto(folder, "early.png");
    const QString argument = WritePhoto(folder, "argument.png");
    MainWindow window;
    ConnectorProbe probe;
    const auto mediator = MakeMediator({argument.toStdString()});
    // This file came from the system before the window existed, while the other one is on the
    // command line. The two are opened at different moments, which the order of the list shows.
    PendingFile pending(early);
    mediator->Initialize(&window, &pending);
    // Opened within Initialize itself, before the window is shown; the argument is still waiting
    // at this point.
    EXPECT_EQ(probe.opened, QStringList{early});
    EXPECT_TRUE(pending.TakeFile().isEmpty());

    // The window emits this once it is on screen. The command line's file comes second and so is
    // the photo that stays open.
    emit window.showToParent();
    EXPECT_EQ(probe.opened, (QStringList{early, argument}));
}

TEST(MediatorSurvey, TheSurveyIsAModalDialogOverTheWindowOnceItsShowEventReturned)
{
    TheApplication();
    MainWindow window;
    const auto mediator = MakeMediator({});
    mediator->Initialize(&window, nullptr);
    int shown = 0;
    const DialogAnswerer<NPSDialog> answerer([&](NPSDialog& survey) {
        ++shown;
        EXPECT_EQ(survey.parentWidget(), &window);
        EXPECT_TRUE(survey.isModal());
        survey.reject();
    });
    // Emitted while the window handles its show event. A modal dialog run from here would hold
    // that event up, so the signal just schedules the survey.
    emit window.showNPSDialog();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing runs inside the show event";
    QElapsedTimer waited;
    waited.start();
    // Runs the event loop until the scheduled survey was answered, with a limit of five seconds so
    // that a missing survey fails the check below.
    while (shown == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(shown, 1);
    // The survey is deleted after it has closed, not within the answer, so one more pass is needed
    // before the window is searched for it.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.findChild<NPSDialog*>(), nullptr) << "the survey is gone once closed";
}

TEST(MediatorOpenFiles, AFileThatCannotBeReadIsReportedAndEndsWithNoPhoto)
{
    TheApplication();
    QTemporaryDir folder;
    const QString good = WritePhoto(folder, "good.png");
    const QString broken = folder.filePath("broken.png");
    {
        // The inner scope closes the file, so its bytes are on disk before anything tries to open
        // it. The extension promises a picture and the content breaks that promise.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
    }
    std::vector<QString> alerts;
    Util::AlertBox::SetResponder([&alerts](Util::AlertBox& box) {
        alerts.push_back(box.text());
        return QMessageBox::Ok;
    });
    MainWindow window;
    ConnectorProbe probe;
    // A good photo is opened first, so that the failed open has something to release.
    const auto mediator = MakeMediator({good.toStdString()});
    mediator->Initialize(&window, nullptr);
    emit window.showToParent();
    ASSERT_EQ(probe.opened, QStringList{good});

    auto* workspace = dynamic_cast<WorkspaceWindow*>(window.GetWorkspaceWindow());
    ASSERT_NE(workspace, nullptr);
    // Raised by the workspace, the way a file chosen there reaches the mediator.
    emit workspace->openFile(broken);
    QElapsedTimer waited;
    waited.start();
    // The failure is reported from the event loop and not within the signal, so the loop runs
    // until the alert is there, for five seconds at most.
    while (alerts.empty() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The responder writes to a local list and has to go before that list does.
    Util::AlertBox::SetResponder({});
    EXPECT_FALSE(alerts.empty()) << "the failure is shown";
    // A failed open releases the photo that was open: the window shows no image.
    EXPECT_EQ(probe.opened, QStringList{good});
    EXPECT_FALSE(window.windowTitle().endsWith("good.png")) << window.windowTitle().toStdString();
    // The page as well as the title must tell that no photo is left, since each could lag behind
    // the other.
    EXPECT_EQ(window.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(), "emptyPage");
}

// The stored file is restored; one that is gone leaves the window on its start page.
TEST(MediatorSession, TheWindowsRequestRestoresTheStoredFile)
{
    Application& application = TheApplication();
    QTemporaryDir folder;
    const QString photo = WritePhoto(folder, "last.png");
    const QString gone = folder.filePath("gone.png");
    Util::AlertBox::SetResponder([](Util::AlertBox&) { return QMessageBox::Ok; });
    // The same request with a file that exists and with one that does not. Each pass builds its
    // own window, so the page it ends on is not a leftover of the pass before.
    for (const QString& stored : {photo, gone}) {
        SCOPED_TRACE(stored.toStdString());
        application.GetPrefsHub()->SetString(
            PictureUtil::Settings::Name(PictureCore::Settings::OPEN, PictureCore::Settings::FILE, ""),
            stored.toStdString());
        // No session of a photo an earlier test of the process opened.
        application.GetPrefsHub()->SetString(
            PictureUtil::Settings::Name(PictureCore::Settings::SESSION, PictureCore::Settings::ID, ""), "");
        MainWindow window;
        ConnectorProbe probe;
        const auto mediator = MakeMediator({});
        mediator->Initialize(&window, nullptr);

        emit window.restoreLastSession();
        // The names are joined with a bar so that a file opened twice shows as two entries. For
        // the missing file the text is empty, as no controller took over.
        EXPECT_EQ(probe.opened.join('|').toStdString(), stored == photo ? photo.toStdString() : "");
        // Compares two conditions: the work page must be up for the stored photo and must not be
        // up for the missing one.
        EXPECT_EQ(window.findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName() == "workPage",
                  stored == photo);
    }
    Util::AlertBox::SetResponder({});
}

TEST(MediatorStatistics, SavesAreCountedOnlyForAValidSibling)
{
    TheApplication();
    using Params = PictureCore::ParamListString;
    // A valid ID has four parts between slashes. The second is reported as the product, the third
    // as the version and the fourth as the application; the first is not reported. Without an ID,
    // or with text that is not one, saves go uncounted.
    const std::pair<std::vector<std::string>, std::vector<Params>> cases[] = {
        {{}, {}},
        {{"--started-from=not an id"}, {}},
        {{"--started-from=zantro/Orvanta Studio/2.1.0.7/orvanta"},
         {{{Stats::KEY_SOURCE_PRODUCT, "Orvanta Studio"},
           {Stats::KEY_SOURCE_APP, "orvanta"},
           {Stats::KEY_SOURCE_VERSION, "2.1.0.7"}}}},
    };
    for (const auto& [arguments, expected] : cases) {
        // Initialize is not called here: building the mediator is enough for it to listen for
        // saves on the connector.
        const auto mediator = MakeMediator(arguments);
        std::vector<Params> counted;
        QObject::connect(mediator.get(), &Mediator::trackEventString,
                         [&counted](const std::string& name, const Params& params) {
                             EXPECT_EQ(name, Stats::NAME_SAVING_IMAGE_EXTERNAL);
                             counted.push_back(params);
                         });
        ConnectorProbe probe;
        // The probe is the registered emitter for finished saves, so this reaches the mediator
        // through the connector. No file of that name has to exist for the save to be counted.
        emit probe.fileSaved("/photos/saved.jpg");
        EXPECT_EQ(counted, expected) << arguments.size();
    }
}

// A cancelled editor writes nothing; a saved edit is written and applied to the window.
TEST(MediatorHotkeys, TheEditorIsCountedAndASavedEditWrittenAndApplied)
{
    TheApplication();
    MainWindow window;
    const auto mediator = MakeMediator({});
    mediator->Initialize(&window, nullptr);
    // The event travels through the connector, as to the statistics handler.
    ConnectorProbe probe;
    bool save = false;
    // Holds the flag by reference, so the same answerer cancels the first time and saves once the
    // flag is set.
    const DialogAnswerer<ShortcutDialog> answerer([&save](ShortcutDialog& dialog) {
        for (KeySequenceEdit* edit : dialog.findChildren<KeySequenceEdit*>()) {
            // Each action has an edit field for each of its key sequences. Priority 1 is the
            // second of them: F3 is added below while Ctrl+O stays in first place.
            if (edit->property("HotkeyName").toString() == "open" && edit->property("SequencePriority").toInt() == 1) {
                edit->setKeySequence(KeySequence("F3"));
                // Setting the sequence from code is not the end of an edit by the user, so the
                // signal that reports one is raised by hand.
                emit edit->editingFinished();
            }
        }
        // The edit is made on both passes, so the first one proves that Cancel drops a real change
        // and not merely an untouched table.
        dialog.findChild<QToolButton*>(save ? "saveButton" : "cancelButton")->click();
    });
    const QString path = HotkeysHelper::UserHotkeysPath();
    // A file left by something else would make both the defaults and the check after Cancel
    // meaningless, so the test stops here.
    ASSERT_FALSE(QFile::exists(path));
    const auto* open = window.findChild<QAction*>("actionOpen");
    ASSERT_NE(open, nullptr);

    emit window.showShortcutDialog();
    // Opening the editor counts as one event, even though it is cancelled.
    const decltype(probe.events) expected{
        {Stats::NAME_HOTKEY_WINDOW, {{Stats::KEY_HOTKEY_WINDOW_OPENED, Stats::VAL_YES}}}};
    EXPECT_EQ(probe.events, expected);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(open->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+O")});

    save = true;
    emit window.showShortcutDialog();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray content = saved.readAll();
    EXPECT_TRUE(content.contains("\"F3\"")) << content.toStdString();
    // The save action was not edited, yet its sequence is in the file too.
    EXPECT_TRUE(content.contains("Ctrl+Shift+S")) << "the whole table is written: " << content.toStdString();
    EXPECT_EQ(open->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+O"), QKeySequence("F3")}));
    // The path is the same for the whole process, so the file is removed lest later windows start
    // with F3.
    QFile::remove(path);
}

TEST(MediatorHotkeys, TheUsersFileIsAppliedToTheWindowWhenTheMediatorStarts)
{
    TheApplication();
    const QString path = HotkeysHelper::UserHotkeysPath();
    // The folder for the user's settings may not exist yet, and QFile does not create folders.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        // Closed at the end of this scope, which puts the content on disk before the mediator
        // reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"config": {"schemaVersion": 0, "HotkeyGroups": [{"Group": "File actions", "Sequences": [
            {"name": "open", "primary": "Ctrl+Shift+O", "secondary": "F3"}]}]}})");
    }
    MainWindow window;
    const auto* open = window.findChild<QAction*>("actionOpen");
    const auto* save = window.findChild<QAction*>("actionSave");
    ASSERT_NE(open, nullptr);
    ASSERT_NE(save, nullptr);
    const auto mediator = MakeMediator({});
    mediator->Initialize(&window, nullptr);

    // Both sequences come from the file, with the primary one first. The shipped Ctrl+O is
    // replaced and not kept beside them.
    EXPECT_EQ(open->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Shift+O"), QKeySequence("F3")}));
    // What the file leaves out keeps the shipped default.
    EXPECT_EQ(save->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+S")});
    QFile::remove(path);
}

// Sets the address of the e-mail confirmation before anything has asked for a link.
void SetConfirmationAddress(const QTemporaryDir& folder, const QString& address)
{
    QFile edition(folder.filePath("Links.ini"));
    // A failed ASSERT leaves this function alone and not the calling test, which would go on with
    // the previous address.
    ASSERT_TRUE(edition.open(QIODevice::WriteOnly));
    edition.write("[General]\nGetProductId=solvari\n[Urls]\nCOLLECT_EMAIL_URL=\"" + address.toUtf8() + "\"\n");
    edition.close();
    TheApplication().SetCustomizationManager(
        std::make_shared<App::CustomizationManager>(ioPath(edition.fileName().toStdString())), false);
}

// Counts the network managers that are direct children of the application, as each post is started
// with one of its own there. This tells whether a post began without waiting for the network.
int PostsStarted()
{
    return static_cast<int>(
        TheApplication().findChildren<QNetworkAccessManager*>(QString(), Qt::FindDirectChildrenOnly).size());
}

// A local server where the confirmation address points, with the given scheme.
struct ConfirmationServer
{
    // The order matters: the server listens first because the system picks the port, the address
    // is then built with that port, and the mediator comes last so that it finds the address
    // already set.
    explicit ConfirmationServer(const char* scheme)
    {
        // EXPECT and not ASSERT, since GoogleTest's ASSERT macros return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        // To QString::arg the %40 in the query looks like a marker as well. Each call fills the
        // lowest number left, so the scheme goes to %1, the port to %2, and %40 stays as the
        // escaped at sign. A third call would overwrite it.
        SetConfirmationAddress(
            folder, QString("%1://127.0.0.1:%2/confirm/?email=a%40example.org").arg(scheme).arg(server.serverPort()));
        mediator = MakeMediator({});
    }

    // Members are destroyed from the last to the first: the mediator goes before the folder and
    // the server that its address depends on.
    QTcpServer server;
    QTemporaryDir folder;
    std::unique_ptr<Mediator> mediator;
};

// The application keeps the first links manager it builds for the rest of the process: a test of
// the confirmation address runs in a process of its own, where that address is the first asked.
TEST(MediatorEmail, OnlyAConfirmedRegistrationIsPostedAndOverTls)
{
    InAProcessOfItsOwn([] {
        Application& application = TheApplication();
        ConfirmationServer confirmation("https");
        const auto mail = application.GetMailSettingsManager();

        // Both values have to be exactly "1". Spellings that a looser reading would accept, such
        // as "true" or "01", are refused, and so is a pair in which one side is empty or "0".
        const std::pair<const char*, const char*> refused[] = {
            {"true", "1"}, {"01", "1"}, {"1", ""}, {"", "1"}, {"1", "0"}};
        for (const auto& [registered, confirmed] : refused) {
            mail->SetString("IsRegUser", registered);
            mail->SetString("isConfirmed", confirmed);
            emit application.AfterShowMailPanel();
            EXPECT_EQ(PostsStarted(), 0) << registered << " " << confirmed;
        }

        mail->SetString("IsRegUser", "1");
        mail->SetString("isConfirmed", "1");
        emit application.AfterShowMailPanel();
        // The rows above left the count at zero, so this one post belongs to the confirmed
        // registration.
        EXPECT_EQ(PostsStarted(), 1);
        QTcpServer& server = confirmation.server;
        QSignalSpy connected(&server, &QTcpServer::newConnection);
        // The connection may have come in before the spy was attached, in which case no further
        // signal would arrive. So pending connections are looked at first and the wait is the
        // fallback.
        ASSERT_TRUE(server.hasPendingConnections() || connected.wait(5000));
        QTcpSocket* peer = server.nextPendingConnection();
        // The same care for the data: bytes that are already there would not wake the wait.
        ASSERT_TRUE(peer->bytesAvailable() > 0 || peer->waitForReadyRead(5000));
        // A TLS handshake record, not a plain HTTP request.
        EXPECT_EQ(peer->read(1), QByteArray(1, '\x16'));
    });
}

TEST(MediatorEmail, AnHttpAddressIsRefused)
{
    InAProcessOfItsOwn([] {
        Application& application = TheApplication();
        ConfirmationServer confirmation("http");
        // The registration is confirmed just as in the accepted case, so the scheme of the address
        // is the one reason left to refuse it.
        application.GetMailSettingsManager()->SetString("IsRegUser", "1");
        application.GetMailSettingsManager()->SetString("isConfirmed", "1");

        emit application.AfterShowMailPanel();
        EXPECT_EQ(PostsStarted(), 0);
        QSignalSpy connected(&confirmation.server, &QTcpServer::newConnection);
        // That nothing arrives can be shown just by waiting for a while; 300 ms is the time given
        // to a connection that should not come.
        EXPECT_FALSE(connected.wait(300));
    });
}

TEST(MediatorConsent, ThePromptShowsOnceWhenItIsDueHoweverOftenTheWindowShows)
{
    Application& application = TheApplication();
    const auto settings = application.GetProductSettingsManager();
    settings->SetBool("sendStatistics", false);
    // With statistics off, a first start 40 days back is long enough ago for the prompt to be due.
    // The date is stored as text in Qt's own text format.
    settings->SetString("DateOfFirstStart",
                        QDateTime::currentDateTime().addDays(-40).toString(Qt::TextDate).toStdString());
    // Never asked before: an earlier test of the process may have shown it.
    settings->SetInt("sendStatisticsCheckEnabledCounter", 0);
    settings->SetString("sendStatisticsCheckEnabledDate", "");
    MainWindow window;
    const auto mediator = MakeMediator({});
    mediator->Initialize(&window, nullptr);

    int prompts = 0;
    // Turns the prompt down, so the user's choice stays at no.
    const DialogAnswerer<EnableStatisticsDialog> answerer([&prompts](EnableStatisticsDialog& dialog) {
        ++prompts;
        dialog.reject();
    });
    emit window.showToParent();
    // The second show comes right after the refusal, and the prompt must not return for it.
    emit window.showToParent();
    EXPECT_EQ(prompts, 1);
    // The fallback is true, the opposite of what is expected, so a setting that got lost fails the
    // check instead of passing as off.
    EXPECT_FALSE(settings->GetBool("sendStatistics", true));
}

} // namespace
} // namespace Zantro::Varnel

#include "MediatorTest.moc"
