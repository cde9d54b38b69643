/*
 * Drives an IndicativeSliderWidget through its signals and checks the floating brush preview it
 * shows beside itself. The tests emit valueChanging by hand; the slider then asks over the
 * ObjectsConnector for the current drawing tool, and ToolHolder, where a test creates one, answers
 * with a BrushTool that paints a red square. The preview stays until valueChangeFinished or a
 * Leave event starts its fade, so the tests wait in real time for it to go. A holder must exist
 * before the first Move, because the request goes out during the change.
 */
#include <VarnelUtil/UI/IndicativeSliderWidget.h>

#include <VarnelUtil/DrawingTools/IRequestCurrentDrawingTool.h>

#include <CoreIface/RefCountImpl.h>
#include <Interfaces/IDrawingTool.h>
#include <Interfaces/IObjectsConnectorID.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QApplication>
#include <QGraphicsEffect>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

// Stub whose one working part is GetCursorImage. It lives by value inside ToolHolder, so its
// lifetime follows the holder and not the reference count.
class BrushTool : public IDrawingTool
{
public:
    unsigned int AddRef() const override { return count_.AddRefImpl(); }
    unsigned int GetRefCount() const override { return count_.GetRefCountImpl(); }
    unsigned int Release() const override { return count_.ReleaseImpl(); }
    void setActive(bool) override {}
    void cancelDrawing() override {}
    bool HandleLeaveEvent(QEvent*) override { return false; }
    bool HandleKeyPressEvent(QKeyEvent*) override { return false; }
    bool HandleKeyReleaseEvent(QKeyEvent*) override { return false; }
    bool HandleContextMenuEvent(QContextMenuEvent*) override { return false; }
    bool HandleMousePressEvent(QMouseEvent*) override { return false; }
    bool HandleMouseMoveEvent(QMouseEvent*) override { return false; }
    bool HandleMouseReleaseEvent(QMouseEvent*) override { return false; }
    bool HandleMouseDoubleClickEvent(QMouseEvent*) override { return false; }
    void HandlePaintEvent(QPaintEvent*, QPaintDevice*) override {}
    void HandleResetWorkspaceController() override {}
    void updateCursor() override {}
    QPixmap GetCursorImage(double scale, CursorType type) const override
    {
        // The type is stored as an int so that a test can compare it with a plain number such as
        // -1. The list is mutable because this method is const.
        asked.emplace_back(scale, int(type));
        QPixmap picture(size, size);
        picture.fill(Qt::red);
        return picture;
    }

    int size = 30;
    mutable std::vector<std::pair<double, int>> asked;

private:
    RefCountImpl count_;
};

// Answers the slider's request with the tool, as the canvas does.
class ToolHolder : public QObject
{
    Q_OBJECT
public:
    ToolHolder()
    {
        Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::REQUEST_CURRENT_DRAWING_TOOL, this,
                                                 &ToolHolder::OnRequestCurrentDrawingTool, false);
    }
    BrushTool tool;

public slots:
    void OnRequestCurrentDrawingTool(IRequestCurrentDrawingTool& request) { request.SetDrawingTool(tool); }
};

class IndicativeSliderWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(400, 200);
        // The window is the parent and deletes the slider. At x 150 there is room for the preview
        // on the left: its centre is expected 68 pixels before the slider, at x 82 in the window.
        slider = new IndicativeSliderWidget(&window);
        slider->setGeometry(150, 50, 200, 40);
        window.show();
        brushWindow = slider->findChild<QWidget*>("BrushWindow");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without a check.
        ASSERT_NE(brushWindow, nullptr);
    }

    void Move(int value)
    {
        // The signal is emitted directly, without setting a value on the slider; processEvents
        // then lets queued work run before the caller looks at the preview.
        emit slider->valueChanging(value);
        QApplication::processEvents();
    }

    QWidget window;
    IndicativeSliderWidget* slider = nullptr;
    QWidget* brushWindow = nullptr;
};

TEST_F(IndicativeSliderWidgetTest, AChangeShowsTheFreshBrushBesideTheSliderAndFadesAfterwards)
{
    ToolHolder holder;
    Move(12);

    ASSERT_TRUE(brushWindow->isVisible());
    // One change must ask for one picture. ASSERT also guards the read of asked[0] that follows.
    ASSERT_EQ(holder.tool.asked.size(), 1u);
    EXPECT_EQ(holder.tool.asked[0], std::make_pair(1.0, -1));
    const QPoint sliderCorner = slider->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(brushWindow->pos() + brushWindow->rect().center(),
              QPoint(sliderCorner.x() - 68, sliderCorner.y() + slider->height() / 2));

    emit slider->valueChangeFinished();
    // 800 ms of pause, 1000 ms of fade and 300 ms of slack.
    QTest::qWait(800 + 1000 + 300);
    EXPECT_FALSE(brushWindow->isVisible());
}

TEST_F(IndicativeSliderWidgetTest, LeavingTheSliderFadesAtOnceAndAChangeBringsItBack)
{
    ToolHolder holder;
    Move(12);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(slider, &leave);
    // A fade that first paused for 800 ms would still be running after these 1200 ms, so a hidden
    // window shows that Leave skips the pause.
    QTest::qWait(1000 + 200);
    EXPECT_FALSE(brushWindow->isVisible());

    Move(13);
    EXPECT_TRUE(brushWindow->isVisible());
    EXPECT_DOUBLE_EQ(brushWindow->graphicsEffect()->property("opacity").toDouble(), 1.0);
}

// No ToolHolder exists here, so nobody answers the request. The check comes at 900 ms, after the
// pause but within the fade, when a window shown by mistake would still be visible.
TEST_F(IndicativeSliderWidgetTest, WithoutACanvasToolNothingShows)
{
    Move(12);
    emit slider->valueChangeFinished();
    QTest::qWait(900);
    EXPECT_FALSE(brushWindow->isVisible());
}

TEST_F(IndicativeSliderWidgetTest, TheBrushWindowNeverTakesFocusOrInput)
{
    const Qt::WindowFlags flags = brushWindow->windowFlags();
    for (Qt::WindowType flag : {Qt::WindowTransparentForInput, Qt::WindowStaysOnTopHint, Qt::FramelessWindowHint})
        EXPECT_TRUE(flags.testFlag(flag)) << flag;
    EXPECT_EQ(brushWindow->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(brushWindow->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(brushWindow->testAttribute(Qt::WA_TranslucentBackground));
}

} // namespace
} // namespace Zantro::Varnel

#include "IndicativeSliderWidgetTest.moc"
