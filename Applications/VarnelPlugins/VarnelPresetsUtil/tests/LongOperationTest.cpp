// Long work runs beside the window: its events go on, the user's input waits, a modal window's
// input does not, and a failure or a cancel comes back to the caller as it should.
#include "PresetsTestSupport.h"

#include <VarnelUtil/Utils/LongOperation.h>

#include <CoreIface/IProgressController.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcut>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace Zantro::Varnel::VarnelPresets::Test {
namespace {

// Asks to stop from its first look on, when told to.
class StopProgress : public Core::IProgressController
{
public:
    unsigned int AddRef() const override { return ++refs_; }
    unsigned int GetRefCount() const override { return refs_; }
    unsigned int Release() const override { return --refs_; }
    void Notify(NotifyEvent event) override { finished = finished || event == FINISHED; }
    void SetMaximum(long long) override {}
    void SetProgress(long long) override {}
    void IncProgress(long long) override {}
    bool CheckForStop() const override { return stop; }

    std::atomic<bool> stop{false};
    std::atomic<bool> finished{false};

private:
    mutable std::atomic<unsigned int> refs_{1};
};

using LongOperation = EngineTest;

TEST_F(LongOperation, TheWindowGoesOnWhileTheWorkRunsAndTheUsersInputWaits)
{
    QLineEdit field;
    QDialog modal;
    modal.setModal(true);
    auto* modalField = new QLineEdit(&modal);
    field.show();
    modal.show();
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    bool onWorker = false;
    RunLongOperation(*workspace, [&] {
        onWorker = QThread::currentThread() != qApp->thread();
        QMetaObject::invokeMethod(qApp, [&] {
            QTest::keyClicks(&field, "abc");
            QTest::keyClicks(modalField, "xyz");
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    EXPECT_TRUE(onWorker);
    EXPECT_GE(ticks, 5) << "the GUI thread went on with its events";
    EXPECT_EQ(field.text(), "") << "typing waited";
    EXPECT_EQ(modalField->text(), "xyz") << "a modal window (the progress) answers";
    QTest::keyClicks(&field, "abc");
    EXPECT_EQ(field.text(), "abc") << "and input comes back afterwards";
}

// A window closed meanwhile stays, rather than vanishing without asking about unsaved work.
TEST_F(LongOperation, AWindowClosedWhileTheWorkRunsStaysOpen)
{
    class AskingWindow : public QWidget
    {
    public:
        int asked = 0;

    protected:
        void closeEvent(QCloseEvent* event) override
        {
            ++asked;
            event->ignore();
        }
    };
    AskingWindow window;
    window.show();
    // As the window system closes it: through its window, whose widget then hears of it.
    const auto closeAsTheUserDoes = [&window] {
        QCloseEvent close;
        QCoreApplication::sendEvent(window.windowHandle(), &close);
    };
    RunLongOperation(*workspace, [&] {
        QMetaObject::invokeMethod(qApp, closeAsTheUserDoes);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.asked, 0) << "the close waited with the rest of the input";
    closeAsTheUserDoes();
    EXPECT_EQ(window.asked, 1) << "and afterwards the window's own handler decides";
    EXPECT_TRUE(window.isVisible());
}

TEST_F(LongOperation, AHotkeyWaitsToo)
{
    // A hotkey could start anything on the image, even replace the tool whose work runs.
    QLineEdit field;
    field.show();
    QApplication::setActiveWindow(&field);
    field.setFocus();
    QShortcut hotkey(QKeySequence(QStringLiteral("Ctrl+B")), &field, nullptr, nullptr, Qt::ApplicationShortcut);
    int activated = 0;
    QObject::connect(&hotkey, &QShortcut::activated, [&] { ++activated; });
    RunLongOperation(*workspace, [&] {
        QMetaObject::invokeMethod(qApp, [&] { QTest::keyClick(&field, Qt::Key_B, Qt::ControlModifier); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    EXPECT_EQ(activated, 0);
    QTest::keyClick(&field, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(activated, 1) << "and it answers afterwards";
}

// A stroke begun while the work runs: a press, a drag and a release on a widget, as the window
// system hands them on.
TEST_F(LongOperation, AStrokeBegunMeanwhileIsPlayedAfterwardsOnlyWhenAskedAndTheWorkEndsWell)
{
    class Canvas : public QWidget
    {
    public:
        QStringList heard;

    protected:
        void mousePressEvent(QMouseEvent* event) override { Hear("press", event); }
        void mouseMoveEvent(QMouseEvent* event) override { Hear("move", event); }
        void mouseReleaseEvent(QMouseEvent* event) override { Hear("release", event); }

    private:
        void Hear(const char* what, const QMouseEvent* event)
        {
            heard << QStringLiteral("%1 %2,%3").arg(what).arg(event->x()).arg(event->y());
        }
    };
    const auto stroke = [](QWidget& on, bool released) {
        const auto send = [&on](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, at, on.mapToGlobal(at), button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(&on, &event);
        };
        send(QEvent::MouseButtonPress, {5, 6}, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, {20, 7}, Qt::NoButton, Qt::LeftButton);
        if (released)
            send(QEvent::MouseButtonRelease, {30, 8}, Qt::LeftButton, Qt::NoButton);
    };
    const QStringList played{"press 5,6", "move 20,7", "release 30,8"};
    struct Case
    {
        const char* name;
        HeldInput held;
        bool cancels;
        // False: the release went elsewhere (the progress display took the rest of the drag).
        bool released;
        // Pressed on a plate over the canvas that is hidden when the work ends (the waiting tip).
        bool onPlate;
        // What the widget heard while the work ran, and by the time its input was handled after.
        QStringList meanwhile;
        QStringList heard;
    };
    // A drag's moves alone were never held back.
    const QStringList moved{"move 20,7"};
    const Case cases[] = {
        {"replayed", HeldInput::Replayed, false, true, false, {}, played},
        {"replayed under a plate gone since", HeldInput::Replayed, false, true, true, {}, played},
        {"dropped", HeldInput::Dropped, false, true, false, moved, moved},
        {"replayed but cancelled", HeldInput::Replayed, true, true, false, {}, {}},
        {"replayed but never released", HeldInput::Replayed, false, false, false, {}, {}},
    };
    StopProgress progress;
    for (const Case& c : cases) {
        // The plate lies over the canvas, beside it rather than within it, as the tip does.
        QWidget window;
        window.setGeometry(40, 50, 200, 100);
        auto* canvas = new Canvas;
        canvas->setParent(&window);
        canvas->setGeometry(0, 0, 200, 100);
        auto* plate = new QWidget(&window);
        plate->setGeometry(0, 0, 200, 40);
        plate->setVisible(c.onPlate);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        progress.stop = c.cancels;
        QStringList meanwhile;
        try {
            RunLongOperation(
                boost::intrusive_ptr<Core::IProgressController>(&progress),
                [&] {
                    QMetaObject::invokeMethod(qApp, [&] { stroke(c.onPlate ? *plate : *canvas, c.released); });
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    QMetaObject::invokeMethod(
                        qApp,
                        [&] {
                            meanwhile = canvas->heard;
                            plate->hide();
                        },
                        Qt::BlockingQueuedConnection);
                    if (c.cancels)
                        throw std::runtime_error("stopped");
                },
                c.held);
        } catch (const LongOperationCancelled&) {
        }
        EXPECT_EQ(meanwhile, c.meanwhile) << c.name;
        QCoreApplication::processEvents();
        EXPECT_EQ(canvas->heard, c.heard) << c.name;
    }
}

TEST_F(LongOperation, AFailureComesBackAndACancelIsItsOwnKind)
{
    EXPECT_THROW(RunLongOperation(*workspace, [] { throw std::runtime_error("out of memory"); }), std::runtime_error);
    StopProgress progress;
    workspace->SetProgressController(&progress);
    progress.stop = true;
    EXPECT_THROW(RunLongOperation(*workspace, [] { throw std::runtime_error("stopped"); }), LongOperationCancelled);
    EXPECT_NO_THROW(RunLongOperation(*workspace, [] {})) << "work that ends well is no cancel";
    workspace->SetProgressController(nullptr);
}

// A queued event opens a modal window while the work runs (a survey at start-up): the display
// goes when the work ends, so that it no longer blocks that window, which the user then closes.
TEST_F(LongOperation, TheDisplayGoesWhenTheWorkEndsThoughAModalWindowHoldsTheLoop)
{
    StopProgress progress;
    bool finishedWhileOpen = false;
    QTimer::singleShot(0, [&] {
        QDialog survey;
        QTimer look;
        QElapsedTimer open;
        open.start();
        QObject::connect(&look, &QTimer::timeout, [&] {
            finishedWhileOpen = progress.finished;
            if (finishedWhileOpen || open.elapsed() > 3000)
                survey.reject();
        });
        look.start(20);
        survey.exec();
    });
    RunLongOperation(boost::intrusive_ptr<Core::IProgressController>(&progress),
                     [] { std::this_thread::sleep_for(std::chrono::milliseconds(500)); });
    EXPECT_TRUE(finishedWhileOpen) << "the display stayed over the modal window";
}

} // namespace
} // namespace Zantro::Varnel::VarnelPresets::Test
