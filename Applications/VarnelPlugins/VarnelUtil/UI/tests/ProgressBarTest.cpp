/*
 * Drives the two progress displays through the calls of a long operation and checks the widgets
 * inside them, which are found by object name. A run goes from OnStarted through SetValue to
 * OnFinished, and the tests follow the cancel button, the percentage and the chunk texture along
 * it. ActiveTool answers which tool is active and ToolBar announces a change, both through
 * ObjectsConnector, so that the status text can be checked per tool. ActiveTool answers under a
 * lock, which lets one test run work that holds this lock while the dialog opens.
 */
#include <VarnelUtil/UI/ProgressBar/CompactProgressBar.h>
#include <VarnelUtil/UI/ProgressBar/ProgressBar.h>
#include <VarnelUtil/Utils/LongOperation.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <CoreIface/IProgressController.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace Zantro::Varnel {
namespace {

class ProgressBarTest : public ::testing::Test
{
protected:
    template <class T>
    T* Child(QObject& parent, const char* name)
    {
        return parent.findChild<T*>(QString::fromLatin1(name));
    }

    ProgressBar bar;
    QProgressBar* progress = Child<QProgressBar>(bar, "progressBar");
    QToolButton* cancel = Child<QToolButton>(bar, "cancelButton");
};

// Each column of a stripe texture gets its own colour, so a shift shows in every pixel.
QString WriteStripeTexture(const QTemporaryDir& folder, int width)
{
    // The factor 7 keeps each channel within one byte for up to 37 columns: column 31 gives red
    // 217 and green 38, column 36 gives 252 and 3.
    QImage texture(width, 4, QImage::Format_ARGB32);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < 4; ++y)
            texture.setPixel(x, y, qRgba(x * 7, 255 - x * 7, 0, 255));
    const QString path = folder.path() + "/a/b/stripe.png";
    QDir().mkpath(folder.path() + "/a/b");
    texture.save(path);
    return path;
}

TEST_F(ProgressBarTest, TextureIsRenderedAsOneShiftedFramePerColumn)
{
    QTemporaryDir source;
    const QString texture = WriteStripeTexture(source, 32);
    bar.SetTexture(texture);

    const QImage original(texture);
    const QString chunkStyle = [&] {
        bar.SetFrames(32);
        bar.SetFrame(3);
        return progress->styleSheet();
    }();
    // The 5 skips the characters url(' so that the path begins at start; its length then runs up
    // to the closing quote.
    const int start = chunkStyle.indexOf("url('") + 5;
    const QString frameThree = chunkStyle.mid(start, chunkStyle.indexOf("')") - start);
    const QString folder = QFileInfo(frameThree).absolutePath();
    ASSERT_EQ(QFileInfo(frameThree).fileName(), "stripe_3.png");

    const QStringList files = QDir(folder).entryList({"stripe_*.png"}, QDir::Files);
    EXPECT_EQ(files.size(), 32);
    for (int shift : {0, 1, 31}) {
        const QImage frame(folder + QString("/stripe_%1.png").arg(shift));
        ASSERT_EQ(frame.size(), original.size()) << shift;
        // Columns move right by the shift and wrap round: with shift 1, x 0 shows column (0 - 1 +
        // 32) % 32 = 31 and x 1 shows column 0. Without the added 32 the left operand could be
        // negative, and % would then give a negative column.
        for (int x = 0; x < 32; ++x)
            EXPECT_EQ(frame.pixel(x, 2), original.pixel((x - shift + 32) % 32, 2)) << "shift " << shift << " x " << x;
    }
}

TEST_F(ProgressBarTest, BackwardDirectionCountsFramesFromTheEnd)
{
    struct Case
    {
        int direction, frame;
        const char* file;
    };
    bar.SetTexture("a/b/stripe.png");
    bar.SetFrames(32);
    // With 32 frames, going backward turns frame 0 into 31 - 0 = 31 and frame 31 into 0, while
    // forward keeps 5 as 5. The underscore in the endings keeps _5.png from matching _15.png.
    for (const Case& c : {Case{-1, 0, "_31.png"}, Case{-1, 31, "_0.png"}, Case{1, 5, "_5.png"}}) {
        bar.SetDirection(c.direction);
        bar.SetFrame(-1);
        bar.SetFrame(c.frame);
        EXPECT_TRUE(progress->styleSheet().contains(c.file)) << c.direction << " " << c.frame;
    }
}

TEST_F(ProgressBarTest, SingleFrameAnimationStaysOnFrameZero)
{
    bar.SetFrames(1);
    bar.SetDuration(20);
    bar.OnStarted();
    // qWait runs the event loop, which a plain sleep would not do, so the animation's events are
    // handled during the wait.
    QTest::qWait(60);
    EXPECT_EQ(bar.GetFrame(), 0);
}

TEST_F(ProgressBarTest, WithoutFrameCountTheChunkIsNeverStyled)
{
    bar.SetDuration(20);
    bar.OnStarted();
    QTest::qWait(60);
    EXPECT_LT(bar.GetFrame(), 0);
    EXPECT_TRUE(progress->styleSheet().isEmpty());
}

TEST_F(ProgressBarTest, BusyModeHidesCancelAndMovingText)
{
    // A child counts as visible only when its window is shown, so without this the checks for a
    // visible button and text could not succeed.
    bar.show();
    QLabel* movingText = Child<QLabel>(*progress, "movingText");
    bar.SetInfiniteProgress(true);
    EXPECT_EQ(progress->minimum(), 0);
    EXPECT_EQ(progress->maximum(), 0);
    EXPECT_EQ(progress->value(), 100);
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_FALSE(movingText->isVisible());

    bar.SetInfiniteProgress(false);
    EXPECT_EQ(progress->maximum(), 100);
    EXPECT_EQ(progress->value(), 0);
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_TRUE(movingText->isVisible());
}

TEST_F(ProgressBarTest, EscapeRequestsTheStopAndKeepsTheDialogOpen)
{
    const boost::intrusive_ptr<Core::IProgressController> worker = bar.GetProgressController();
    bar.OnStarted();
    // The first value enables the button, not the start, so the run needs one before it can be
    // cancelled.
    bar.SetValue(10);
    ASSERT_TRUE(cancel->isEnabled());

    QTest::keyClick(&bar, Qt::Key_Escape);
    EXPECT_TRUE(worker->CheckForStop());
    EXPECT_FALSE(cancel->isEnabled());
    // The request only asks the worker to stop. The dialog has to stay until OnFinished reports
    // that the work has really ended.
    EXPECT_TRUE(bar.isVisible());

    bar.OnFinished(Core::IProgressController::CANCELLED);
    EXPECT_FALSE(bar.isVisible());
}

TEST_F(ProgressBarTest, CancelWaitsForTheFirstValueOfTheNextRun)
{
    bar.OnStarted();
    bar.SetValue(10);
    cancel->click();
    bar.OnFinished(Core::IProgressController::CANCELLED);

    bar.OnStarted();
    EXPECT_FALSE(cancel->isEnabled());
    bar.SetValue(1);
    EXPECT_TRUE(cancel->isEnabled());
}

TEST_F(ProgressBarTest, PercentageTravelsWithTheChunkEnd)
{
    auto* chunk = Child<QWidget>(*progress, "chunkOverlay");
    auto* text = Child<QLabel>(*progress, "movingText");
    progress->setFixedWidth(300);
    progress->resize(300, progress->height());
    chunk->resize(20, chunk->height());
    text->resize(40, text->height());

    bar.SetValue(50);
    // At 50 % the chunk ends at 300 * 50 / 100 = 150, so it starts at 150 - 20 = 130. The text
    // starts at 150 - 40 - 10 = 100, which leaves 10 pixels between its right edge and the chunk
    // end.
    EXPECT_EQ(chunk->x(), 130);
    EXPECT_EQ(text->x(), 100);
    EXPECT_EQ(text->text(), "50%");
}

// Early on the chunk end is left of the text's width: the text waits at the bar's start instead
// of sliding out of it, where only the "%" would show.
TEST_F(ProgressBarTest, PercentageStaysWholeInsideTheBarAtEitherEnd)
{
    auto* chunk = Child<QWidget>(*progress, "chunkOverlay");
    auto* text = Child<QLabel>(*progress, "movingText");
    progress->setFixedWidth(300);
    progress->resize(300, progress->height());
    chunk->resize(20, chunk->height());
    text->resize(40, text->height());

    // The text starts at 3 * value - 50, but not below 0: 16 gives -2 and so 0, 17 gives 1, and
    // 100 gives 250, where the text still ends 10 pixels before the bar does.
    const struct
    {
        int value;
        int x;
    } cases[] = {{3, 0}, {16, 0}, {17, 1}, {100, 250}};
    for (const auto& c : cases) {
        bar.SetValue(c.value);
        EXPECT_EQ(text->x(), c.x) << c.value;
        EXPECT_EQ(text->text(), QString::number(c.value) + "%");
    }
}

TEST_F(ProgressBarTest, StatusTextGrowsTheDialogButNotItsWidth)
{
    QLabel* label = Child<QLabel>(bar, "labelProcess");
    bar.show();
    const int dialogBefore = bar.height();
    const int labelBefore = label->height();
    const QString longText = QString("word ").repeated(60);

    QMetaObject::invokeMethod(&bar, "OnDescriptionChanged", Q_ARG(QString, longText));

    // Works out the wrapped height at the label's own width. The 100 is no upper limit, as
    // boundingRect may return a taller rectangle than the one passed in.
    const int lines =
        QFontMetrics(label->font()).boundingRect(QRect(0, 0, label->width(), 100), Qt::TextWordWrap, longText).height();
    EXPECT_EQ(label->text(), longText);
    // The height outside the label stays as it was, so the dialog grows by exactly as much as the
    // label.
    EXPECT_EQ(bar.height(), lines + dialogBefore - labelBefore);
    EXPECT_GT(bar.height(), dialogBefore);
    EXPECT_EQ(bar.width(), 390);
}

// Answers the question for the active tool, as the workspace does: from the image, under the
// lock that long work on the image holds.
class ActiveTool : public QObject
{
    Q_OBJECT

public:
    ActiveTool()
    {
        Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::GET_TOOL_ID, this,
                                                 &ActiveTool::Answer);
    }
public slots:
    void Answer(int& id)
    {
        // Blocks the asking thread for as long as a worker holds the lock, which is what the test
        // with long work relies on.
        const std::lock_guard<std::mutex> image(lock);
        id = tool;
    }

public:
    int tool = 10;
    std::mutex lock;
};

// Activates tools, as the tool bar does.
class ToolBar : public QObject
{
    Q_OBJECT

public:
    ToolBar()
    {
        Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::ACTIVATE_TOOL_WIDGET, this,
                                                &ToolBar::changeTool);
    }
signals:
    void changeTool(int tool);
};

TEST_F(ProgressBarTest, WithoutHintsThePanelsDescriptionStandsWhileItsToolIsActive)
{
    ActiveTool active;
    ToolBar tools;
    // The tool is activated before the description arrives, so that the text is kept as that of
    // tool 10.
    emit tools.changeTool(10);
    QLabel* label = Child<QLabel>(bar, "labelProcess");
    QMetaObject::invokeMethod(&bar, "OnDescriptionChanged", Q_ARG(QString, "Denoise in progress"));
    bar.OnStarted();
    EXPECT_EQ(label->text(), "Denoise in progress") << "the start keeps the description";
    EXPECT_GT(label->height(), 0);
    bar.OnFinished(Core::IProgressController::FINISHED);

    // A tool asks for a fresh dialog before its work starts; the dialog asks which tool is active.
    ProgressBar fresh;
    fresh.OnStarted();
    EXPECT_EQ(Child<QLabel>(fresh, "labelProcess")->text(), "Denoise in progress");
    fresh.OnFinished(Core::IProgressController::FINISHED);

    // ActiveTool still answers 10 here, so the general text can come only from the emitted 3: both
    // dialogs have to follow the signal instead of asking again.
    emit tools.changeTool(3);
    for (ProgressBar* dialog : {&bar, &fresh}) {
        dialog->OnStarted();
        EXPECT_EQ(Child<QLabel>(*dialog, "labelProcess")->text(),
                  QString::fromUtf8("Processing the photo, please wait\u2026"))
            << "another tool's work is not the denoise";
        dialog->OnFinished(Core::IProgressController::FINISHED);
    }
}

TEST_F(ProgressBarTest, ShownOverLongWorkItNeverWaitsForTheImageTheWorkHolds)
{
    ActiveTool active;
    ToolBar tools;
    emit tools.changeTool(10);
    QMetaObject::invokeMethod(&bar, "OnDescriptionChanged", Q_ARG(QString, "Denoise in progress"));
    // The work holds the image until the window's thread has handled an event with the dialog
    // shown (or, when that thread is stuck, for a while).
    std::atomic<bool> shownAndAnswering{false};
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (bar.isVisible())
            shownAndAnswering = true;
    });
    watch.start(10);
    bool answeredDuringWork = false;
    RunLongOperation(bar.GetProgressController(), [&] {
        // This is the lock ActiveTool::Answer takes, so a dialog that asked for the active tool on
        // its start would be stuck until the work ended.
        const std::lock_guard<std::mutex> image(active.lock);
        // Gives up after about 500 * 10 ms = 5 s, so that a stuck window thread fails the test
        // instead of hanging it.
        for (int i = 0; i < 500 && !answeredDuringWork; ++i) {
            answeredDuringWork = shownAndAnswering;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    EXPECT_TRUE(answeredDuringWork) << "the dialog's start waited for the work";
    EXPECT_EQ(Child<QLabel>(bar, "labelProcess")->text(), "Denoise in progress")
        << "the activated tool's description stood";
}

TEST(CompactProgressBarTest, SitsAtTheBottomCentreOfItsParentAndShowsThePercentage)
{
    QWidget window;
    window.resize(600, 400);
    auto* parent = new QWidget(&window);
    parent->setGeometry(50, 30, 400, 300);
    window.show();
    CompactProgressBar popup(parent);
    popup.SetXOffset(10);
    const QSize size = popup.size();

    popup.OnStarted();
    const QPoint anchor = parent->mapToGlobal(QPoint(50 + 200, 30 + 300));
    // The popup is centred on the anchor by half its width, moved right by the offset of 10, and
    // its lower edge lies 24 pixels above the anchor.
    EXPECT_EQ(popup.pos(), QPoint(anchor.x() + 10 - size.width() / 2, anchor.y() - size.height() - 24));
    auto* cancel = popup.findChild<QToolButton*>("cancel");
    EXPECT_FALSE(cancel->isEnabled());

    popup.SetValue(42);
    EXPECT_EQ(popup.findChild<QLabel*>("progressLabel")->text(), "42%");
    EXPECT_TRUE(cancel->isEnabled());

    popup.Close();
    // Close shrinks the popup to one pixel but leaves it visible, so isVisible does not tell
    // whether a run is going on.
    EXPECT_EQ(popup.size(), QSize(1, 1));
    EXPECT_TRUE(popup.isVisible());
}

} // namespace
} // namespace Zantro::Varnel

#include "ProgressBarTest.moc"
