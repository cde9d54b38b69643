/*
 * Drives the helper that swaps the open image and checks what follows, step by step, against one
 * ordered log. A Listener emits open and drop requests on the objects connector and records the
 * announcements that come back, while the fake window adds its own entries to the same vector, so
 * the order across both can be compared. The fixture builds window, listener and helper in that
 * order and then initializes the helper, without which requests go unheard. Requests are handled
 * inside the emit, so the log can be read right after it, except for those that arrive while
 * another open is still running.
 */
#include "WorkspaceTestSupport.h"

#include <VarnelUtil/Workspace/IObjectsConnectorID.h>
#include <VarnelUtil/Workspace/WorkspaceControllerHelper.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/SettingsCore.h>

#include <TestSupport/LogCapture.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QFileInfo>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace Zantro::Varnel {
namespace {

using VarnelInt::IObjectsConnectorID;

// Listens to the helper's announcements and asks it for the current controller.
class Listener : public QObject
{
    Q_OBJECT
public:
    explicit Listener(std::vector<std::string>& eventLog) : log(eventLog)
    {
        using Util::ObjectsConnector;
        ObjectsConnector::RegisterReceiver(IObjectsConnectorID::BEFORE_RESET_WORKSPACECONTROLLER, this,
                                           &Listener::OnBefore);
        ObjectsConnector::RegisterReceiver(IObjectsConnectorID::AFTER_RESET_WORKSPACECONTROLLER, this,
                                           &Listener::OnAfter);
        // The leading 1 is what Qt's SLOT macro puts before a signature. The text must match the
        // slot's signature exactly; renaming the slot still compiles and shows up only at run
        // time.
        ObjectsConnector::registerReceiver(IObjectsConnectorID::WORKSPACECONTROLLER_EMPTY, this, "1OnEmpty()");
        ObjectsConnector::registerReceiver(IObjectsConnectorID::THROW, this,
                                           "1OnThrow(const PictureCore::ICoreEventHandler::ThrowEvent&)");
        ObjectsConnector::RegisterEmitter(IObjectsConnectorID::GET_WORKSPACE_CONTROLLER, this,
                                          &Listener::getController);
        ObjectsConnector::RegisterEmitter(IObjectsConnectorID::OPEN_FILE, this, &Listener::openFile);
        ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::OPEN_FILE_IMAGE_DROP, this, &Listener::drop);
    }

    // The answer comes back through the reference argument, filled by the connected slot before
    // the emit returns. With nobody answering, the weak pointer stays empty and the result is
    // null.
    std::shared_ptr<IWorkspaceController> Current()
    {
        std::weak_ptr<IWorkspaceController> controller;
        emit getController(controller);
        return controller.lock();
    }

    std::vector<PictureCore::ICoreEventHandler::ThrowEvent> throws;

signals:
    void getController(std::weak_ptr<IWorkspaceController>& controller);
    void openFile(const QString& path);
    void drop(const QPixmap& pixmap);

public slots:
    void OnBefore() { log.push_back("before"); }
    // A pointer that no longer locks gets an entry of its own, so tests can tell a swap to a new
    // image from a close.
    void OnAfter(const std::weak_ptr<IWorkspaceController>& c) { log.push_back(c.lock() ? "after" : "after:empty"); }
    void OnEmpty() { log.push_back("empty"); }
    void OnThrow(const PictureCore::ICoreEventHandler::ThrowEvent& event)
    {
        log.push_back("throw");
        throws.push_back(event);
    }

private:
    std::vector<std::string>& log;
};

class WorkspaceControllerHelperTest : public Testing::WorkspaceTest
{
protected:
    WorkspaceControllerHelperTest()
    {
        helper = std::make_unique<WorkspaceControllerHelper>(WorkspaceControllerHelper::Initializer{});
        // Construction alone does not make the helper answer requests; the last test relies on
        // that.
        helper->Initialize(&window);
    }
    std::string FileOf(const std::shared_ptr<IWorkspaceController>& controller) const
    {
        // No controller gives an empty name, so a comparison fails cleanly instead of crashing on
        // null.
        return controller ? QFileInfo(controller->GetOriginalFileName()).fileName().toStdString() : "";
    }

    // Declaration order matters here. The log lives in the window, so the window must be built
    // before the two members that refer to it and destroyed after them. The helper comes last and
    // is therefore destroyed first, while window and listener still exist.
    Testing::FakeWindow window;
    std::vector<std::string>& log = window.log;
    Listener listener{window.log};
    std::unique_ptr<WorkspaceControllerHelper> helper;
};

TEST_F(WorkspaceControllerHelperTest, OpeningAnnouncesInOrder)
{
    emit listener.openFile(QString::fromStdString(WriteImage("a.png", 16, 16)));
    // The window holds the new controller before the second announcement goes out, so whoever
    // receives that one finds the swap done.
    EXPECT_EQ(log, (std::vector<std::string>{"prompt", "before", "window:controller", "after"}));
    EXPECT_EQ(FileOf(listener.Current()), "a.png");
}

// Once the photo is shown, recording its opened state in the session (a second on a camera
// photo) runs beside the window's thread, whose timers go on firing.
TEST_F(WorkspaceControllerHelperTest, TheShownPhotosSessionIsRecordedBesideTheWindow)
{
    const QString path = QString::fromStdString(WriteImage("a.png", 1500, 1000));
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // Consecutive ticks collapse into one entry, but a tick that follows any other entry is
        // logged again. The search behind "after" depends on that.
        if (log.back() != "tick")
            log.push_back("tick");
    });
    // An interval of 0 fires whenever the event loop runs. The timer lives only around the emit,
    // so each tick comes from a loop run inside the open.
    timer.start(0);
    emit listener.openFile(path);
    timer.stop();
    const auto shown = std::find(log.begin(), log.end(), "after");
    ASSERT_NE(shown, log.end());
    EXPECT_NE(std::find(shown, log.end(), "tick"), log.end()) << "the window stood still after the photo was shown";
    // Recorded by the time the open returns, as before.
    const std::string session = listener.Current()->GetIOEngine().GetSessionFolder().utf8string();
    // The session folder's text already ends with a slash, so the file name is appended directly.
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(session + "manifest.json"))) << session;
}

TEST_F(WorkspaceControllerHelperTest, ClosingAnnouncesAnEmptyControllerTwiceToTheWindow)
{
    emit listener.openFile(QString::fromStdString(WriteImage("a.png", 16, 16)));
    log.clear();
    // An empty path asks for no image. The window hears of it once within the swap, between
    // "before" and "after:empty", and once more just ahead of the closing "empty".
    helper->ResetWorkspaceController(ioPath(), "", true);
    EXPECT_EQ(log,
              (std::vector<std::string>{"prompt", "before", "window:empty", "after:empty", "window:empty", "empty"}));
    EXPECT_FALSE(listener.Current());
}

TEST_F(WorkspaceControllerHelperTest, ADeclinedPromptChangesNothing)
{
    emit listener.openFile(QString::fromStdString(WriteImage("a.png", 16, 16)));
    const auto before = listener.Current();
    // This callable only supplies the answer; it logs nothing, so the "prompt" entry expected
    // below is written by the window itself.
    window.prompt = [] {
        return false;
    };
    log.clear();
    emit listener.openFile(QString::fromStdString(WriteImage("b.png", 16, 16)));
    EXPECT_EQ(log, std::vector<std::string>{"prompt"});
    // Compares the pointers: the very same controller must still be current, not a reopened copy
    // of a.png.
    EXPECT_EQ(listener.Current(), before);
}

TEST_F(WorkspaceControllerHelperTest, ThreeQuickOpensWhileBusyOpenOnlyTheLast)
{
    const QString a = QString::fromStdString(WriteImage("a.png", 16, 16));
    const QString b = QString::fromStdString(WriteImage("b.png", 16, 16));
    const QString c = QString::fromStdString(WriteImage("c.png", 16, 16));
    const QString d = QString::fromStdString(WriteImage("d.png", 16, 16));
    int prompts = 0;
    // Only the first prompt, the one for a.png, sends the three further requests; the count is
    // raised in the condition, so the second prompt does not send them again. Of b, c and d the
    // last replaces the others, which makes two prompts in all: one for a, one for d.
    window.prompt = [&]() {
        // The prompt runs its own event loop; requests arrive meanwhile.
        if (++prompts == 1)
            for (const QString& path : {b, c, d})
                emit listener.openFile(path);
        return true;
    };
    emit listener.openFile(a);
    EXPECT_EQ(FileOf(listener.Current()), "a.png");
    // The kept request is opened later from the event loop, so the loop has to run before d.png
    // can be expected.
    QTest::qWait(50);
    EXPECT_EQ(prompts, 2);
    EXPECT_EQ(FileOf(listener.Current()), "d.png");
}

TEST_F(WorkspaceControllerHelperTest, RestoringNothingReportsAnOpenErrorWithAnEmptyName)
{
    helper->RestoreSession(ioPath(), "");
    // There is no "prompt" and no "before": the failure comes ahead of the swap, yet the window is
    // still told that it is empty.
    EXPECT_EQ(log, (std::vector<std::string>{"throw", "window:empty", "empty"}));
    ASSERT_EQ(listener.throws.size(), 1u);
    const auto& event = listener.throws.front();
    EXPECT_EQ(event.name, PictureCore::IStatisticsEventHandler::NAME_FILE_OPEN_ERROR);
    EXPECT_EQ(event.params.at(PictureCore::IStatisticsEventHandler::KEY_FILE_NAME), "");
    // The event carries a stored exception, and rethrowing it is the way to check its type.
    EXPECT_THROW(boost::rethrow_exception(event.exception), PictureCore::OpenExceptionVarnel);
}

TEST_F(WorkspaceControllerHelperTest, AFileTheEngineCannotOpenIsReportedAndEndsWithNoImage)
{
    emit listener.openFile(QString::fromStdString(WriteImage("a.png", 16, 16)));
    // Held weakly so that the test does not keep the old image alive; the shared pointer from
    // Current() is gone at the end of this statement.
    std::weak_ptr<IWorkspaceController> before = listener.Current();
    log.clear();
    const QString broken = Folder() + "/broken.png";
    QFile file(broken);
    file.open(QIODevice::WriteOnly);
    file.write("not a picture");
    file.close();
    emit listener.openFile(broken);
    // The swap has begun when the file fails, so "before" has no matching "after" and the sequence
    // ends in "empty".
    EXPECT_EQ(log, (std::vector<std::string>{"prompt", "before", "throw", "window:empty", "empty"}));
    EXPECT_EQ(listener.throws.at(0).params.at(PictureCore::IStatisticsEventHandler::KEY_FILE_NAME),
              broken.toStdString());
    EXPECT_FALSE(listener.Current());
    EXPECT_TRUE(before.expired()) << "the previous image is released";
}

TEST_F(WorkspaceControllerHelperTest, ANullDroppedPictureIsLoggedAndReportedWithoutThePrompt)
{
    // Must exist before the drop, as it gathers the errors logged during its lifetime.
    Zantro::Testing::LogCapture errors;
    emit listener.drop(QPixmap());
    EXPECT_EQ(log, (std::vector<std::string>{"throw", "window:empty", "empty"}));
    ASSERT_EQ(errors.Errors().size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test;
    // the rest of the message is left open.
    EXPECT_EQ(errors.Errors().front().rfind("error open file", 0), 0u) << errors.Errors().front();
}

TEST_F(WorkspaceControllerHelperTest, ADroppedPictureOpens)
{
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    emit listener.drop(QPixmap::fromImage(image));
    ASSERT_TRUE(listener.Current());
    EXPECT_EQ(listener.Current()->GetFrameInfo().GetGeneralSettings().GetFrameInfo().width, 12u);
}

TEST_F(WorkspaceControllerHelperTest, OpensBeforeInitializeAreIgnored)
{
    WorkspaceControllerHelper uninitialized(WorkspaceControllerHelper::Initializer{});
    // Takes the fixture's initialized helper away, leaving only the uninitialized one that could
    // react. Otherwise the log would fill as in a normal open.
    helper.reset();
    log.clear();
    emit listener.openFile(QString::fromStdString(WriteImage("a.png", 16, 16)));
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace Zantro::Varnel

#include "WorkspaceControllerHelperTest.moc"
