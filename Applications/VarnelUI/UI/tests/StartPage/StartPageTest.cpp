/*
 * Exercises WorkspaceWidget from the outside: children are looked up by object name, driven with
 * Qt events or clicks, and judged by their state, by signal spies and by captured log lines. The
 * session tests first put a snapshot on disk and its id into the settings, then call
 * SetPanelsEnabled(false), after which the start page card shows what was found. The image tests
 * hand the widget a WorkspaceController whose provider is a local of the test, so the widget has
 * to let go of the controller before the test body ends. Settings and the application version are
 * shared state, which is why they are set again per case or cleared afterwards.
 */
#include <VarnelUI/UI/ClickableTextImageLabel.h>
#include <VarnelUI/UI/FileWatcher/FileWatcherView.h>
#include <VarnelUI/UI/FileWatcher/FileWatcherWidget.h>
#include <VarnelUI/UI/LastSessionSnapshot.h>
#include <VarnelUI/UI/WorkspaceWidget.h>

#include <VarnelUtil/UI/CompareButton.h>
#include <VarnelUtil/Workspace/WorkspaceController.h>
#include <VarnelUtil/Workspace/WorkspaceControllerProvider.h>
#include <VarnelUtil/Workspace/WorkspaceView.h>
#include <VarnelUtil/Workspace/tests/WorkspaceTestSupport.h>

#include <AppBase/CustomizationManager.h>
#include <CoreIface/Property.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/Settings.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <TestSupport/LogCapture.h>
#include <ZantroIO/DataStreams.h>
#include <ZantroIO/PropertySerializer.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QThread>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <optional>

namespace Zantro::Varnel {
namespace {

using Stats = PictureCore::IStatisticsEventHandler;
using Zantro::Testing::LogCapture;

// Serves as folder name and as the stem of the settings file name, so both must use the same
// value. The bare id is accepted, while the same text behind "../" is refused as not being a
// session id.
const std::string SESSION_ID = "tmp0123456789abcdef0123456789abcdef";

// Who holds the lock file of the snapshot.
enum class Lock
{
    None,         // no lock file
    Stale,        // a lock file nobody holds, left by a run that ended
    OtherProcess, // util-linux flock in a second process
    OwnFd,        // an flock of this process on another descriptor, as the session cache takes it
};

// sendEvent delivers both events before it returns, so callers can check the outcome on the next
// line without running an event loop. The release lists no held buttons, because the left one is
// already up by then.
void Click(QWidget* widget)
{
    QMouseEvent press(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Whether a warning contains the text.
bool Logged(const LogCapture& log, const std::string& text)
{
    // This is a substring search, so an empty text would match the first warning whatever it says.
    // The caller therefore checks "no warning expected" separately.
    for (const std::string& line : log.Lines(google::GLOG_WARNING))
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// Gives each test a new widget plus helpers that write, locate and damage the files of one
// session. The widget is a unique_ptr so that a test can destroy or rebuild it midway.
class StartPageTest : public Testing::WorkspaceTest
{
protected:
    StartPageTest() { widget = std::make_unique<WorkspaceWidget>(); }
    // The widget is destroyed while the version is still the one the test chose. The version
    // belongs to the whole process, so it is cleared to keep it out of the next test.
    ~StartPageTest() override
    {
        widget.reset();
        QCoreApplication::setApplicationVersion(QString());
    }

    // Ends with a slash, and the file helpers append bare names to it.
    QString SessionFolder() const { return Sessions() + QString::fromStdString(SESSION_ID) + "/"; }

    // A complete snapshot of a run of `version`, remembered as the last session.
    void WriteSnapshot(const std::string& version)
    {
        // Succeeds when the folder already exists and creates missing parents, so a case may have
        // removed the folder before.
        QDir().mkpath(SessionFolder());
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // A failing ASSERT returns from this helper alone; the calling test carries on with the
        // failure recorded.
        ASSERT_TRUE(picture.save(SessionFolder() + IWorkspaceController::PREVIEW_NAME));
        Core::Property property;
        // This stored version is what gets compared with the application version when the card is
        // filled.
        property.SetChild(PictureCore::Settings::VERSION_NUMBER, version);
        WriteSettings(property);
        // The id in the settings is the link to the folder; blanking or altering it makes an
        // intact snapshot unreachable.
        Settings().SetString(SessionKey(), SESSION_ID);
        // No picture is created at this path, yet the intact cases still expect the session to be
        // offered.
        Settings().SetString(PictureUtil::Settings::Name(PictureCore::Settings::OPEN, PictureCore::Settings::FILE, ""),
                             "/photos/beach.jpg");
    }
    // Replaces the whole settings file, which lets a case swap in a property that has no version.
    void WriteSettings(const Core::Property& property)
    {
        std::string text;
        Core::PropertySerializer::Serialize(property, Core::DataOutputString::Create(text), false);
        WriteFile(SettingsFile(), QByteArray::fromStdString(text));
    }
    // WriteOnly truncates, so a second write replaces the content, and empty bytes leave an empty
    // file, as for the lock. The folder must exist beforehand. The file is flushed and closed when
    // the QFile goes out of scope.
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString SettingsFile() const
    {
        return SessionFolder() + QString::fromStdString(SESSION_ID + PictureCore::Settings::SAVE_PROPERTY_EXTENTION);
    }
    QString LockFile() const { return SessionFolder() + IWorkspaceController::LOCK_NAME; }
    static std::string SessionKey()
    {
        return PictureUtil::Settings::Name(PictureCore::Settings::SESSION, PictureCore::Settings::ID, "");
    }

    // Reads the first matching label anywhere below the widget; the label must exist, as the
    // pointer is used directly.
    QString CardTitle() const { return widget->findChild<QLabel*>("textLabel")->text(); }
    ClickableTextImageLabel* Card() const { return widget->findChild<ClickableTextImageLabel*>("previewLabel"); }

    std::unique_ptr<WorkspaceWidget> widget;
};

// Each case starts from a complete snapshot, spoils at most one thing and then checks three
// results: the card title, the logged warning and whether the lock file is still there.
TEST_F(StartPageTest, TheCardOffersTheLastSessionOnlyWhenItsSnapshotCanBeRestored)
{
    // The second process is the flock command line tool. Where it is not installed, that one case
    // is skipped and the others still run.
    const bool haveFlock = !QStandardPaths::findExecutable("flock").isEmpty();
    struct Case
    {
        const char* name;
        std::string storedVersion;
        QString appVersion;
        // Runs after the snapshot is written and before the card is refreshed, so it damages an
        // otherwise valid state.
        std::function<void()> spoil;
        Lock lock;
        bool session;
        // Part of the expected warning; empty demands that no warning at all is logged.
        std::string warning;
    };
    const auto noChange = [] {
    };
    // The version cases compare the part before the first dot: 3.1.0 and 3.2.1 are both 3, so the
    // session is offered, while 2.9 against 3.0 is 2 against 3 and is refused. A version without
    // dots counts as a whole, so "3" fits 3.0 and "4" does not.
    const Case cases[] = {
        {"same major version", "3.1.0", "3.2.1", noChange, Lock::None, true, ""},
        {"stale lock removed", "3.1.0", "3.2.1", noChange, Lock::Stale, true, ""},
        {"version without dots", "3", "3.0", noChange, Lock::None, true, ""},
        {"older major version", "2.9", "3.0", noChange, Lock::None, false,
         "Inconsistent last session and application version numbers: 2.9 vs 3.0"},
        {"version without dots, other major", "4", "3.0", noChange, Lock::None, false, "Inconsistent"},
        {"lock held by another process", "3.1", "3.1", noChange, Lock::OtherProcess, false,
         "Last session storage locked"},
        {"lock held by this process", "3.1", "3.1", noChange, Lock::OwnFd, false, "Last session storage locked"},
        {"setting off", "3.1", "3.1", [this] { Settings().SetBool(PictureUtil::Settings::SHOW_LAST_SESSION, false); },
         Lock::None, false, ""},
        {"id empty", "3.1", "3.1", [this] { Settings().SetString(SessionKey(), ""); }, Lock::None, false,
         "Cannot find preview: last session id is empty"},
        {"id not a session id", "3.1", "3.1", [this] { Settings().SetString(SessionKey(), "../" + SESSION_ID); },
         Lock::None, false, "is not a session id"},
        {"folder missing", "3.1", "3.1", [this] { QDir(SessionFolder()).removeRecursively(); }, Lock::None, false,
         "Last session folder not found: \""},
        {"picture missing", "3.1", "3.1",
         [this] { QFile::remove(SessionFolder() + IWorkspaceController::PREVIEW_NAME); }, Lock::None, false,
         "Last session preview not found: \""},
        {"settings missing", "3.1", "3.1", [this] { QFile::remove(SettingsFile()); }, Lock::None, false,
         "Last session settings not found: \""},
        {"settings unreadable", "3.1", "3.1", [this] { WriteFile(SettingsFile(), "{ not json"); }, Lock::None, false,
         "Cannot read last session settings: "},
        {"no version in the settings", "3.1", "3.1", [this] { WriteSettings(Core::Property("", "")); }, Lock::None,
         false, "Cannot read last session version number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if ((c.lock == Lock::OtherProcess) && !haveFlock)
            continue;
        // Clears what the previous case left, such as a lock file or unreadable settings. The
        // switch below is turned on again because the "setting off" case leaves it off;
        // WriteSnapshot restores the id.
        QDir(SessionFolder()).removeRecursively();
        Settings().SetBool(PictureUtil::Settings::SHOW_LAST_SESSION, true);
        QCoreApplication::setApplicationVersion(c.appVersion);
        WriteSnapshot(c.storedVersion);
        c.spoil();

        QProcess holder;
        // Stays -1 unless this process takes the lock, which tells the cleanup whether there is a
        // descriptor to close.
        int fd = -1;
        // The file alone does not count as a lock. The stale case stops here, and the other two
        // add an flock on top.
        if (c.lock != Lock::None)
            WriteFile(LockFile(), {});
        if (c.lock == Lock::OtherProcess) {
            // The lock is held while sleep runs. With -n the tool gives up at once instead of
            // waiting if it cannot get the lock.
            holder.start("flock", {"-n", LockFile(), "sleep", "60"});
            ASSERT_TRUE(holder.waitForStarted());
            // flock takes the lock before it runs sleep; a holder that never gets it fails the case.
            QElapsedTimer waited;
            waited.start();
            // Exit code 0 means this probe got the lock itself, so the holder does not have it
            // yet. The loop ends once the probe is turned away.
            while (QProcess::execute("flock", {"-n", LockFile(), "true"}) == 0) {
                ASSERT_LT(waited.elapsed(), 20000) << "the second process never took the lock";
                QThread::msleep(10);
            }
        } else if (c.lock == Lock::OwnFd) {
            // An flock belongs to the open file description, so a lock taken through this
            // descriptor also conflicts with another open of the same file in this process.
            // O_CLOEXEC keeps child processes from inheriting the descriptor and prolonging the
            // lock.
            fd = ::open(QFile::encodeName(LockFile()).constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        }

        // Capturing starts after the setup, right before the call whose warnings are being judged.
        const LogCapture log;
        widget->SetPanelsEnabled(false);

        EXPECT_EQ(CardTitle(), c.session ? "Last edited file:" : "Is this your first time?");
        if (c.warning.empty()) {
            EXPECT_TRUE(log.Lines(google::GLOG_WARNING).empty());
        } else {
            EXPECT_TRUE(Logged(log, c.warning)) << c.warning;
        }
        // A held lock stays; a stale one goes.
        if (c.lock != Lock::None) {
            EXPECT_EQ(QFileInfo::exists(LockFile()), c.lock != Lock::Stale);
        }

        // Closing the descriptor releases the flock taken through it.
        if (fd >= 0)
            ::close(fd);
        // Both calls do nothing in the cases where no second process was started.
        holder.kill();
        holder.waitForFinished();
    }
}

// Follows one card through a valid and then an invalid snapshot, to show that a click leads to one
// action and that the action changes with the state.
TEST_F(StartPageTest, OneClickRestoresTheSessionOnceAndAnInvalidSnapshotGivesTheDemoPhotoBack)
{
    QCoreApplication::setApplicationVersion("3.2");
    WriteSnapshot("3.1");
    QSignalSpy restore(widget.get(), &WorkspaceWidget::restoreLastSession);
    QSignalSpy openImage(widget.get(), &WorkspaceWidget::openImage);

    // The refresh is repeated on purpose. If each one connected the card again, a single click
    // would emit restoreLastSession twice and the count of 1 below would fail.
    widget->SetPanelsEnabled(false);
    widget->SetPanelsEnabled(false);
    ASSERT_EQ(CardTitle(), "Last edited file:");
    Click(Card());
    EXPECT_EQ(restore.count(), 1);
    EXPECT_EQ(openImage.count(), 0);

    // Without the settings file the snapshot is no longer valid. After the next refresh the same
    // click must emit openImage, and a restore count still at 1 shows that the earlier action is
    // gone.
    QFile::remove(SettingsFile());
    widget->SetPanelsEnabled(false);
    Click(Card());
    EXPECT_EQ(restore.count(), 1);
    ASSERT_EQ(openImage.count(), 1);
    // The outer first() is the first emission, the inner one its first argument, the picture to
    // open.
    const auto photo = openImage.first().first().value<QPixmap>();
    EXPECT_FALSE(photo.isNull());
}

// Answers the training offer with no and then with yes, on the same widget. The order matters:
// "no" brings the start page back, which the second round needs as its starting point.
TEST_F(StartPageTest, TheTrainingOfferAnsweredNoBringsThePreviousPageBackAndYesStartsTheTour)
{
    std::vector<std::string> events;
    QObject::connect(
        widget.get(), &WorkspaceWidget::trackEventString,
        [&events](const std::string& name, const PictureCore::ParamListString&) { events.push_back(name); });
    QSignalSpy demo(widget.get(), &WorkspaceWidget::activateDemoMode);
    auto* pages = widget->findChild<QStackedWidget*>("stackedWidget");
    auto* openFile = widget->findChild<QToolButton*>("openFileButton");
    widget->SetPanelsEnabled(false);
    // As on the first run, when the start page keeps "Open File" off.
    openFile->setEnabled(false);
    // Remembered so that the page after "no" can be compared with the very same widget.
    QWidget* startPage = pages->currentWidget();

    struct Case
    {
        bool showDemo;
        std::string event;
    };
    for (const Case& c : {Case{false, Stats::NAME_TUTORIAL_SKIP}, Case{true, Stats::NAME_TAKE_TUTORIAL_CLICK}}) {
        SCOPED_TRACE(c.showDemo);
        // Emptied per round, so the comparison below demands exactly one event for each answer,
        // with nothing logged by the offer itself.
        events.clear();
        widget->OfferShowDemo();
        QWidget* offer = pages->currentWidget();
        ASSERT_NE(offer, startPage);
        EXPECT_TRUE(widget->findChild<QWidget*>("demoFrame")->isHidden());
        // Triggers the page's closed(bool) by name, so the test needs no knowledge of the page's
        // type. The page lives on this thread, so the call is carried out before the next line.
        QMetaObject::invokeMethod(offer, "closed", Q_ARG(bool, c.showDemo));
        // An index of -1 means the page has left the stack and not merely lost its place in front.
        EXPECT_EQ(pages->indexOf(offer), -1);
        EXPECT_EQ(events, std::vector<std::string>{c.event});
        // The spy counts over both rounds: 0 after "no", 1 after "yes".
        EXPECT_EQ(demo.count(), c.showDemo ? 1 : 0);
        if (!c.showDemo) {
            EXPECT_EQ(pages->currentWidget(), startPage);
            EXPECT_TRUE(openFile->isEnabled());
            EXPECT_FALSE(widget->findChild<QWidget*>("demoFrame")->isHidden());
        }
    }
}

// Uses the buttons of the editing area on an open 400 x 300 picture and reads the effect from the
// view or from the button's own signal.
TEST_F(StartPageTest, TheCompareButtonsAndTheScaleBarWorkOnTheCanvasOfTheOpenImage)
{
    Testing::RecordingStatistics statistics;
    WorkspaceControllerProvider provider{false, &statistics, false};
    const auto controller = WorkspaceController::Create(provider, ioPath(WriteImage("photo.png", 400, 300)), "");
    widget->show();
    widget->SetPanelsEnabled(true);
    widget->SetWorkspaceController(controller);

    auto* view = widget->findChild<WorkspaceView*>("graphicsView");
    auto* actual = widget->findChild<QToolButton*>("originalSizeButton");
    ASSERT_TRUE(actual);
    actual->click();
    // "Original size" must give exactly 100 percent whatever scale the view had before, which
    // makes it a fixed base for the zoom check that follows.
    EXPECT_DOUBLE_EQ(view->GetCurrentScalePercent(), 100.0);
    widget->findChild<QToolButton*>("zoomInButton")->click();
    EXPECT_GT(view->GetCurrentScalePercent(), 100.0);

    for (const auto& [name, type] : {std::pair{"compareOverlayBtn", CompareType::Overlay},
                                     std::pair{"compareSideBySideBtn", CompareType::SideBySide}}) {
        SCOPED_TRACE(name);
        auto* button = widget->findChild<CompareButton*>(name);
        ASSERT_TRUE(button);
        QSignalSpy compare(button, &CompareButton::compareIsActivated);
        // Overlay comparison lasts while the button is held, so the press and release signals are
        // emitted directly. Side by side is a switch, so it is toggled on and off again.
        if (type == CompareType::Overlay) {
            emit button->pressed();
            emit button->released();
        } else {
            button->toggle();
            button->toggle();
        }
        // More than two emissions are allowed; what counts is that the first one switches the
        // comparison on and the last one switches it off.
        ASSERT_GE(compare.count(), 2);
        EXPECT_TRUE(compare.first().at(0).toBool());
        EXPECT_FALSE(compare.last().at(0).toBool());
    }
    // The widget belongs to the fixture and outlives the provider and the statistics, which are
    // locals, so it has to drop the controller here.
    widget->SetWorkspaceController({});
}

// Covers the three combinations that matter: a writable file allows both buttons, a read-only file
// allows information but not deletion, and a pasted image, which has no file, allows neither.
TEST_F(StartPageTest, FileInformationAndDeleteFollowWhetherTheImageIsAWritableFile)
{
    Testing::RecordingStatistics statistics;
    WorkspaceControllerProvider provider{false, &statistics, false};
    const QString readOnly = QString::fromStdString(WriteImage("read-only.png", 20, 10));
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    struct Case
    {
        const char* name;
        // A function rather than a finished controller, so that an image is opened when its case
        // runs and not while the table is built.
        std::function<std::shared_ptr<IWorkspaceController>()> open;
        bool info;
        bool remove;
    };
    const Case cases[] = {
        {"writable file",
         [&] { return WorkspaceController::Create(provider, ioPath(WriteImage("photo.png", 20, 10)), ""); }, true,
         true},
        {"read-only file", [&] { return WorkspaceController::Create(provider, ioPath(readOnly.toStdString()), ""); },
         true, false},
        {"pasted image",
         [&] {
             QPixmap pixmap(20, 10);
             pixmap.fill(Qt::red);
             return WorkspaceController::Create(provider, pixmap, PictureCore::IMAGE_SOURCE_PASTE);
         },
         false, false},
    };
    auto* info = widget->findChild<QToolButton*>("infoButton");
    auto* remove = widget->findChild<QToolButton*>("deleteImageButton");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Permissions do not bind the super-user.
        if (std::string(c.name) == "read-only file" && QFileInfo(readOnly).isWritable())
            continue;
        const auto controller = c.open();
        widget->SetPanelsEnabled(true);
        widget->SetWorkspaceController(controller);
        // Delivers whatever was posted to the event loop before the button states are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(info->isEnabled(), c.info);
        EXPECT_EQ(remove->isEnabled(), c.remove);
        // Each round starts without an image, and after the last one the widget no longer refers
        // to the local provider.
        widget->SetWorkspaceController({});
    }
}

// Sends drag events straight to the drop frame and checks both the answer to the drag and the
// styleHint property that carries the highlight.
TEST_F(StartPageTest, TheDropAreaHighlightsOnlyWhatTheWorkspaceAccepts)
{
    const QString photo = QString::fromStdString(WriteImage("dropped.png", 20, 10));
    auto* drop = widget->findChild<QFrame*>("dropFrame");
    struct Case
    {
        const char* name;
        std::function<void(QMimeData&)> fill;
        bool accepted;
    };
    const Case cases[] = {
        {"image file", [&](QMimeData& data) { data.setUrls({QUrl::fromLocalFile(photo)}); }, true},
        {"plain words", [](QMimeData& data) { data.setText("not an image"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The drag event keeps a pointer to this data, so the data must outlive the event.
        QMimeData data;
        c.fill(data);
        QDragEnterEvent enter({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(drop, &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted);
        // A property that was never set also reads as an empty string, so a refused drag passes
        // whether the hint was cleared or left untouched.
        EXPECT_EQ(drop->property("styleHint").toString(), c.accepted ? "dropHover" : "");
        QDragLeaveEvent leave;
        QApplication::sendEvent(drop, &leave);
        EXPECT_EQ(drop->property("styleHint").toString(), "");
    }
}

// Checks that the band comes and goes with the controller, that a tour leaves the user's choice
// alone, and that the choice is saved.
TEST_F(StartPageTest, TheFileBandGoesWithTheImageAndTheTrainingModeGivesItBackAsItWas)
{
    Testing::RecordingStatistics statistics;
    WorkspaceControllerProvider provider{false, &statistics, false};
    const auto controller = WorkspaceController::Create(provider, ioPath(WriteImage("photo.png", 40, 30)), "");
    auto* container = widget->findChild<QWidget*>("bandContainerWidget");
    auto* strip = widget->findChild<FileWatcherWidget*>("fileWatcherWidget");
    auto* toggle = strip->findChild<QToolButton*>("showBandButton");
    // isHidden() reports the widget's own hidden flag, so this works although the window is never
    // shown; isVisible() would be false throughout. The view must exist as well, because an empty
    // container is no band.
    const auto bandShown = [&] {
        return !container->isHidden() && container->findChild<FileWatcherView*>();
    };
    ASSERT_FALSE(bandShown());

    // Nothing saved: the first image shows the band.
    widget->SetWorkspaceController(controller);
    EXPECT_TRUE(bandShown());
    widget->SetWorkspaceController({});
    EXPECT_FALSE(bandShown());
    // The view itself must be gone, not just hidden with its container. Attaching the controller
    // again then has to bring it back.
    EXPECT_FALSE(container->findChild<FileWatcherView*>());
    widget->SetWorkspaceController(controller);
    EXPECT_TRUE(bandShown());

    struct Case
    {
        bool before;
        bool toggledDuringTour;
    };
    // In the case {false, true} the band is off, the button is flipped during the tour, and
    // RestoreBand must still end with the band off.
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << c.before << c.toggledDuringTour);
        toggle->setChecked(c.before);
        // Suspending comes before hiding, and whatever happens up to RestoreBand must not change
        // the state that is given back.
        strip->SuspendBand(true);
        strip->SetBandVisible(false);
        EXPECT_FALSE(bandShown());
        if (c.toggledDuringTour)
            toggle->toggle();
        strip->RestoreBand();
        EXPECT_EQ(bandShown(), c.before);
    }

    toggle->setChecked(false);
    // Destroying the widget ends its hold on the controller and must leave the choice stored. The
    // default passed below is true, so a result of false can come only from a saved value.
    widget.reset();
    EXPECT_FALSE(Settings().GetBool("bandShow", true));
}

// Runs the start page under two customizations that differ in the GetStoreType line, then uses the
// widget of the second one to test the button.
TEST_F(StartPageTest, TheRatingStripIsShownOnlyInTheStoreEditionAndAsksForTheReviewPrompt)
{
    struct Case
    {
        const char* edition;
        bool shown;
    };
    for (const Case& c : {Case{"GetProductId=editor\n", false}, Case{"GetProductId=editor\nGetStoreType=1\n", true}}) {
        SCOPED_TRACE(c.edition);
        const QString ini = Folder() + "/store.ini";
        WriteFile(ini, c.edition);
        // The customization has to be in place before the widget is built below, so that the new
        // widget starts out under this edition.
        services.Services().customization = std::make_shared<App::CustomizationManager>(ini.toStdString());
        services.Apply();
        // One editing area at a time: its overlay button holds the process-wide key B.
        widget.reset();
        widget = std::make_unique<WorkspaceWidget>();
        widget->SetPanelsEnabled(false);
        EXPECT_EQ(!widget->findChild<QWidget*>("socialFrame")->isHidden(), c.shown);
        // With the panels enabled the strip must be hidden in both editions.
        widget->SetPanelsEnabled(true);
        EXPECT_TRUE(widget->findChild<QWidget*>("socialFrame")->isHidden());
    }
    // The widget still in place comes from the last round, the store edition, so the order of the
    // cases above matters here.
    const LogCapture log;
    auto* rate = widget->findChild<QPushButton*>("rateButton");
    ASSERT_TRUE(rate);
    rate->click();
    rate->click();
    std::vector<std::string> prompts;
    // rfind with position 0 can match only at the start of the line, so this is a prefix test.
    for (const std::string& line : log.Infos())
        if (line.rfind("Prompt requested: ", 0) == 0)
            prompts.push_back(line);
    // Two clicks must give two requests; a first click does not use the button up.
    EXPECT_EQ(prompts,
              (std::vector<std::string>{"Prompt requested: ask_for_review", "Prompt requested: ask_for_review"}));
}

} // namespace
} // namespace Zantro::Varnel
