/*
 * Sends synthetic Qt events to the workspace view and checks where they end up: at the drawing
 * tool, in the view's own key, zoom and menu handling, or in a signal. The fixture joins a view, a
 * scene and a logging tool, which the view gets from a provider. Two flags on the tool steer the
 * path: consume ends an event at the tool, and fail makes its handler throw. Tests that zoom set
 * limits and a step first, because the view does not scale without them.
 */
#include <VarnelUtil/UI/SpecialHotkeyHelper.h>
#include <VarnelUtil/Workspace/WorkspaceView.h>

#include <Interfaces/IDrawingTool.h>
#include <Interfaces/IDrawingToolProvider.h>
#include <Interfaces/ScalableViewEmitter.h>

#include <CoreIface/Exception.h>
#include <FailureLog.h>
#include <PictureCore/PictureCoreException.h>

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

using namespace Zantro;
using namespace Zantro::Varnel;

namespace {

// Records what reaches it and consumes the events it is told to.
class RecordingTool : public IDrawingTool
{
public:
    // The count serves intrusive_ptr, but Release does not delete at zero: the tool is a member of
    // the fixture and ends with it.
    unsigned int AddRef() const override { return ++refs; }
    unsigned int GetRefCount() const override { return refs; }
    unsigned int Release() const override { return --refs; }

    void setActive(bool) override {}
    void cancelDrawing() override { log.push_back("cancel"); }
    bool HandleLeaveEvent(QEvent*) override { return Note("leave"); }
    bool HandleKeyPressEvent(QKeyEvent*) override { return Note("keyPress"); }
    bool HandleKeyReleaseEvent(QKeyEvent*) override { return Note("keyRelease"); }
    bool HandleContextMenuEvent(QContextMenuEvent*) override { return Note("contextMenu"); }
    bool HandleMousePressEvent(QMouseEvent* e) override
    {
        return Note(e->button() == Qt::LeftButton ? "pressL" : "press");
    }
    bool HandleMouseMoveEvent(QMouseEvent*) override { return Note("move"); }
    bool HandleMouseReleaseEvent(QMouseEvent* e) override
    {
        return Note(e->button() == Qt::LeftButton ? "releaseL" : "release");
    }
    bool HandleMouseDoubleClickEvent(QMouseEvent*) override { return Note("doubleClick"); }
    // Paints and cursor updates share the log with the events, so comparing the whole log works as
    // long as none is delivered in between.
    void HandlePaintEvent(QPaintEvent*, QPaintDevice*) override { log.push_back("paint"); }
    void HandleResetWorkspaceController() override {}
    void updateCursor() override { log.push_back("cursor"); }
    QPixmap GetCursorImage(double, CursorType) const override { return {}; }

    // The name is logged before the throw, so a call that fails still leaves its trace; the last
    // test counts on that.
    bool Note(const std::string& what)
    {
        log.push_back(what);
        if (fail)
            BOOST_THROW_EXCEPTION(PictureCore::PictureCoreException() << TagDescription("engine refused " + what));
        return consume;
    }

    // Mutable because AddRef and Release are const in the interface.
    mutable unsigned int refs = 0;
    bool consume = false;
    bool fail = false;
    std::vector<std::string> log;
};

// Hands out the same tool whatever the flag says, so a change of paint mode does not redirect
// events in these tests.
struct Provider : IDrawingToolProvider
{
    boost::intrusive_ptr<IDrawingTool> GetDrawingToolForCurrentPaintMode(bool) const override { return tool; }
    boost::intrusive_ptr<IDrawingTool> tool;
};

class WorkspaceViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        provider->tool = &tool;
        view.Initialize(provider);
        view.SetWorkspaceController({});
        // The picture is twice the view's size in both directions: at 100 % it overflows, at 20 %
        // it is 80 by 60 and fits easily.
        scene.setSceneRect(0, 0, 400, 300);
        view.setScene(&scene);
        view.resize(200, 150);
        view.show();
    }

    // Configured as the editor's scale widget does.
    void ConfigureLimits()
    {
        view.SetRestrictionForScale(IScalableView::ScaleUp, 1000.0);
        view.SetRestrictionForScale(IScalableView::ScaleDown, 5.0);
        view.SetScaleStep(10.0);
    }

    // As in Qt, button is the one that caused the event and buttons are those held after it: a
    // release of the last button passes NoButton as buttons, and a move passes NoButton as button.
    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(10, 10), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &event);
    }

    // Keys go to the view itself, while mouse and wheel events go to the viewport, which is where
    // Qt delivers them. sendEvent is synchronous, so the effects can be checked right after.
    void Key(QEvent::Type type, int key, quint32 scanCode = 0, bool autoRepeat = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0, QString(), autoRepeat);
        QCoreApplication::sendEvent(&view, &event);
    }

    // The delta is in eighths of a degree; 120 is one notch of a usual mouse wheel.
    void Wheel(int delta)
    {
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &event);
    }

    // Members end in reverse order: the view first, then the scene and the provider, and the tool
    // last, when the pointers to it are gone.
    RecordingTool tool;
    std::shared_ptr<Provider> provider = std::make_shared<Provider>();
    QGraphicsScene scene;
    WorkspaceView view;
};

} // namespace

TEST_F(WorkspaceViewTest, EventsReachTheToolFirst)
{
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
    Key(QEvent::KeyPress, Qt::Key_A);
    Key(QEvent::KeyRelease, Qt::Key_A);
    // The tool consumes nothing here, so this also shows that an event the view goes on to handle
    // is not passed to the tool a second time.
    const std::vector<std::string> expected{"pressL", "move", "releaseL", "doubleClick", "keyPress", "keyRelease"};
    EXPECT_EQ(tool.log, expected);
}

TEST_F(WorkspaceViewTest, AConsumedKeySkipsEscapeAndBrackets)
{
    QSignalSpy brush(&view, &WorkspaceView::changeBrushSize);
    tool.consume = true;
    Key(QEvent::KeyPress, Qt::Key_Escape);
    Key(QEvent::KeyPress, Qt::Key_BracketLeft);
    EXPECT_EQ(brush.count(), 0);
    EXPECT_EQ(std::count(tool.log.begin(), tool.log.end(), "cancel"), 0);

    tool.consume = false;
    Key(QEvent::KeyPress, Qt::Key_Escape);
    // Escape that the tool left alone comes back to it as cancelDrawing.
    EXPECT_EQ(std::count(tool.log.begin(), tool.log.end(), "cancel"), 1);
}

TEST_F(WorkspaceViewTest, BracketKeysChangeTheBrushSize)
{
    QSignalSpy brush(&view, &WorkspaceView::changeBrushSize);
    Key(QEvent::KeyPress, Qt::Key_BracketLeft);
    Key(QEvent::KeyPress, Qt::Key_BracketRight);
    ASSERT_EQ(brush.count(), 2);
    EXPECT_FALSE(brush[0][0].toBool());
    EXPECT_TRUE(brush[1][0].toBool());
}

TEST_F(WorkspaceViewTest, KeysNobodyTookReachTheHeldHotkeys)
{
    SpecialHotkeyHelper::TrackHotkey(SpecialHotkeyHelper::CompareOverlay, Qt::Key_Q);
    QSignalSpy held(&SpecialHotkeyHelper::Instance(), &SpecialHotkeyHelper::hotkeyActivated);
    tool.consume = true;
    Key(QEvent::KeyPress, Qt::Key_Q);
    EXPECT_EQ(held.count(), 0);
    tool.consume = false;
    Key(QEvent::KeyPress, Qt::Key_Q);
    // Of press, auto-repeat and release, the repeat must add no signal, which leaves two: one with
    // true, one with false.
    Key(QEvent::KeyPress, Qt::Key_Q, 0, true);
    Key(QEvent::KeyRelease, Qt::Key_Q);
    // The helper is shared by the whole process. Untracking comes before the ASSERT, which would
    // leave the test early and let the key stay tracked for later tests.
    SpecialHotkeyHelper::UnTrackHotkey(SpecialHotkeyHelper::CompareOverlay, Qt::Key_Q);
    ASSERT_EQ(held.count(), 2);
    EXPECT_TRUE(held[0][1].toBool());
    EXPECT_FALSE(held[1][1].toBool());
}

// The view draws with a style of its own, which goes with it.
TEST(WorkspaceViewStyle, TheViewsOwnStyleEndsWithIt)
{
    // QPointer turns null when the style is destroyed, which is how its end is seen after the
    // view's scope.
    QPointer<QStyle> style;
    {
        WorkspaceView view;
        style = view.style();
        ASSERT_TRUE(style);
        EXPECT_NE(style.data(), QApplication::style());
    }
    EXPECT_FALSE(style);
}

// Limits and step are deliberately not set: both the direct request and the wheel must leave the
// scale at 100.
TEST_F(WorkspaceViewTest, UnconfiguredViewDoesNotZoom)
{
    EXPECT_EQ(view.CanScale(), IScalableView::NoScale);
    view.ScaleToPercent(300);
    Wheel(120);
    EXPECT_DOUBLE_EQ(view.GetCurrentScalePercent(), 100.0);
}

TEST_F(WorkspaceViewTest, ZoomLimitsAndRestrictions)
{
    ConfigureLimits();
    // Scale to start from, scale asked for and scale expected, in percent. From 999 a request for
    // 5000 stops at the upper limit of 1000, and from 6 a request for 1 stops at 5; the rows that
    // start on a limit show that it holds there too.
    struct Case
    {
        double from;
        double request;
        double result;
    } cases[] = {
        {100, 250, 250}, {999, 5000, 1000}, {1000, 5000, 1000}, {6, 1, 5}, {5, 1, 5}, {100, 5, 5},
    };
    for (const Case& c : cases) {
        // Back to the identity transform, so that a row does not depend on where the one before it
        // ended.
        view.resetTransform();
        view.ScaleToPercent(c.from);
        view.ScaleToPercent(c.request);
        EXPECT_NEAR(view.GetCurrentScalePercent(), c.result, 1e-9) << c.from << " -> " << c.request;
    }
    // A lower limit of 2000 would lie above the upper one of 1000, and an upper limit of 1 below
    // the lower one of 5. Both are refused and leave the old values in place. NoScale names no
    // limit: it cannot be set and reads as -1.
    EXPECT_FALSE(view.SetRestrictionForScale(IScalableView::ScaleDown, 2000.0));
    EXPECT_FALSE(view.SetRestrictionForScale(IScalableView::ScaleUp, 1.0));
    EXPECT_FALSE(view.SetRestrictionForScale(IScalableView::NoScale, 50.0));
    EXPECT_DOUBLE_EQ(view.GetRestrictionForScale(IScalableView::ScaleDown), 5.0);
    EXPECT_DOUBLE_EQ(view.GetRestrictionForScale(IScalableView::ScaleUp), 1000.0);
    EXPECT_DOUBLE_EQ(view.GetRestrictionForScale(IScalableView::NoScale), -1.0);
}

TEST_F(WorkspaceViewTest, WheelStepsByTheScaleStep)
{
    ConfigureLimits();
    QSignalSpy wheel(view.GetEmitter(), &ScalableViewEmitter::scaledByWheel);
    // A step multiplies the current scale, and the sign of the delta counts but not its size. 120
    // gives 100 * 1.1 = 110, -360 gives 110 * 0.9 = 99 in a single step, and 0 is taken as
    // negative, so 99 * 0.9 = 89.1.
    Wheel(120);
    EXPECT_NEAR(view.GetCurrentScalePercent(), 110.0, 1e-9);
    Wheel(-360);
    EXPECT_NEAR(view.GetCurrentScalePercent(), 99.0, 1e-9);
    Wheel(0);
    EXPECT_NEAR(view.GetCurrentScalePercent(), 89.1, 1e-9) << "a zero delta zooms out";
    EXPECT_EQ(wheel.count(), 3);
}

TEST_F(WorkspaceViewTest, FitIsClampedAndEndsWithoutHandMode)
{
    ConfigureLimits();
    QSignalSpy dragEnabled(view.GetEmitter(), &ScalableViewEmitter::enableDragMode);
    view.ScaleToFit(true);
    // The smaller ratio of the two sides wins, so the whole picture fits. The viewport is measured
    // and not the view, whose frame takes some of the room.
    const double expected = std::min(view.viewport()->width() / 400.0, view.viewport()->height() / 300.0) * 100;
    EXPECT_NEAR(view.GetCurrentScalePercent(), expected, 1e-9);
    ASSERT_GE(dragEnabled.count(), 1);
    EXPECT_FALSE(dragEnabled.last()[0].toBool());

    // Fitting a picture of one pixel would take far more than 1000 %, so the upper limit decides.
    scene.setSceneRect(0, 0, 1, 1);
    view.ScaleToFit(true);
    EXPECT_NEAR(view.GetCurrentScalePercent(), 1000.0, 1e-9);
}

// A frame drawn around the picture, deeper at the bottom, as a frame preview is: fitted and at
// 100 % the view centres the picture with its frame, and lets go of it once the frame is gone.
TEST_F(WorkspaceViewTest, APictureWithAFrameAroundItIsShownWholeAndCentred)
{
    ConfigureLimits();
    // The view's own border is added on both sides to leave 450 by 450 for the contents. The frame
    // of 420 by 440 then fits at 100 %, although it reaches 10 above the picture and 130 below it.
    view.resize(450 + 2 * view.frameWidth(), 450 + 2 * view.frameWidth());
    auto* frame = scene.addRect(-10, -10, 420, 440);
    // The key marks the item as belonging to the picture's extent; the view then shows and centres
    // this rectangle and not just the scene's.
    frame->setData(IScalableView::PICTURE_EXTENT_KEY, true);
    view.AnnounceSceneResize();
    // Runs the pending events before measuring, so that work the announcement may have put off is
    // done.
    QCoreApplication::processEvents();
    const QRect viewport = view.viewport()->rect();
    for (const bool fit : {true, false}) {
        SCOPED_TRACE(fit ? "fitted" : "at 100 %");
        if (fit)
            view.ScaleToFit(true);
        else
            view.ScaleToPercent(100.0);
        const QRect shown = view.mapFromScene(frame->sceneBoundingRect()).boundingRect();
        // One pixel of slack on each side, since mapping to the viewport rounds to whole pixels.
        EXPECT_TRUE(viewport.adjusted(-1, -1, 1, 1).contains(shown))
            << "frame at " << shown.y() << " to " << shown.bottom();
        EXPECT_LE(std::abs(shown.center().y() - viewport.center().y()), 1);
    }
    // removeItem gives ownership back to the caller, hence the delete.
    scene.removeItem(frame);
    delete frame;
    view.AnnounceSceneResize();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.sceneRect(), scene.sceneRect());
    // A view that still held a scene rectangle of its own would not pick up this change.
    scene.setSceneRect(0, 0, 300, 200);
    EXPECT_EQ(view.sceneRect(), scene.sceneRect()) << "the view follows the scene again";
}

TEST_F(WorkspaceViewTest, ZoomingPastTheViewOffersHandModeAndScrollBars)
{
    ConfigureLimits();
    view.resetTransform();
    // Starts at 80 by 60, inside the view, and attaches the spy before going to 800 by 600, so the
    // signals seen come from outgrowing the view.
    view.ScaleToPercent(20);
    QSignalSpy dragEnabled(view.GetEmitter(), &ScalableViewEmitter::enableDragMode);
    view.ScaleToPercent(200);
    ASSERT_GE(dragEnabled.count(), 1);
    EXPECT_TRUE(dragEnabled.last()[0].toBool());
    EXPECT_EQ(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(WorkspaceViewTest, SpaceEntersHandModeOnlyOverAnOverflowingImage)
{
    ConfigureLimits();
    QSignalSpy activate(view.GetEmitter(), &ScalableViewEmitter::activateDragMode);
    view.resetTransform();
    view.ScaleToPercent(20);
    Key(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(activate.count(), 0);

    // At 300 % the picture is 1200 by 900 and overflows, which Space needs to have an effect.
    view.ScaleToPercent(300);
    Key(QEvent::KeyPress, Qt::Key_Space, 0, true);
    EXPECT_EQ(activate.count(), 0) << "auto-repeat";
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    tool.log.clear();
    Key(QEvent::KeyPress, Qt::Key_Space);
    ASSERT_EQ(activate.count(), 1);
    EXPECT_TRUE(activate[0][0].toBool());
    // The test sent just the key. The left release and press come from the view: with the button
    // held when Space arrives, the tool's stroke is ended before the hand takes over.
    EXPECT_EQ(tool.log, std::vector<std::string>({"keyPress", "releaseL", "pressL"}));

    // The scale widget answers by switching hand mode on; then no event reaches the tool.
    view.SetDragMode(true);
    tool.log.clear();
    Key(QEvent::KeyRelease, Qt::Key_Space);
    ASSERT_EQ(activate.count(), 2);
    EXPECT_FALSE(activate[1][0].toBool());
    EXPECT_TRUE(tool.log.empty());
}

TEST_F(WorkspaceViewTest, TwoButtonDragSuppressesTheContextMenuOnPressAndOnRelease)
{
    ConfigureLimits();
    // The picture passes from fitting to overflowing, so hand mode is available for the two-button
    // drag.
    view.ScaleToPercent(20);
    view.ScaleToPercent(300);
    view.GetMenu().addAction("Item");
    QSignalSpy activate(view.GetEmitter(), &ScalableViewEmitter::activateDragMode);
    bool menuShown = false;
    QObject::connect(&view.GetMenu(), &QMenu::aboutToShow, [&]() {
        menuShown = true;
        // Should the menu open, a close is already queued, so the test cannot get stuck in the
        // menu's own event loop.
        QTimer::singleShot(0, &view.GetMenu(), &QMenu::close);
    });

    // X11 order: the menu request comes with the right press, before the left one is known.
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(10, 10), view.mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(view.viewport(), &menuEvent);
    // The second button while the first is still down starts the drag, and with it the menu
    // request received a moment ago has to be forgotten.
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
    ASSERT_EQ(activate.count(), 1);
    EXPECT_TRUE(activate[0][0].toBool());
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    // Windows order: the menu request follows the last release.
    QCoreApplication::sendEvent(view.viewport(), &menuEvent);
    // Gives a menu that was merely postponed the chance to appear before its absence is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(menuShown);

    // A plain right click still opens the menu, after the release.
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
    QCoreApplication::sendEvent(view.viewport(), &menuEvent);
    // The request that came with the press is held back, since a left press could still turn it
    // into a drag; the release settles it.
    EXPECT_FALSE(menuShown);
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
    EXPECT_TRUE(menuShown);
}

TEST_F(WorkspaceViewTest, DroppedFilesAreRepublished)
{
    QSignalSpy file(&view, &WorkspaceView::openFile);
    QSignalSpy image(&view, &WorkspaceView::openImage);
    view.OpenFile("/tmp/a.jpg");
    view.OpenImage(QPixmap(2, 2));
    EXPECT_EQ(file.count(), 1);
    EXPECT_EQ(image.count(), 1);
    DragAndDropBase* drop = nullptr;
    // The pointer is passed by reference and filled in by the view, which offers itself as a drop
    // target.
    view.OnGetDrag(drop);
    EXPECT_NE(drop, nullptr);
}

TEST_F(WorkspaceViewTest, AToolFailingInAnEventIsReportedAndTheEditorGoesOn)
{
    // The events are kept as functions because each is sent twice, once to a failing tool and once
    // to a working one.
    const struct
    {
        std::function<void()> send;
        std::string noted;
    } cases[] = {
        {[this]() { Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton); }, "pressL"},
        {[this]() { Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton); }, "move"},
        {[this]() { Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton); }, "releaseL"},
        {[this]() { Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton); }, "doubleClick"},
        {[this]() { Key(QEvent::KeyPress, Qt::Key_A); }, "keyPress"},
        {[this]() { Key(QEvent::KeyRelease, Qt::Key_A); }, "keyRelease"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.noted);
        // A new log for each case, so the reports counted are those of this event.
        Zantro::Testing::FailureLog listener;
        tool.log.clear();
        tool.fail = true;
        c.send();
        // The exception ends inside the view and does not pass through Qt's event delivery, which
        // is not made for it; what is left is one report with the tool's text.
        ASSERT_EQ(listener.Descriptions(), std::vector<std::string>{"engine refused " + c.noted});
        // The next event is handled as usual.
        tool.fail = false;
        c.send();
        // Two entries, one from the failed call and one from the good one; the report count stays
        // at 1.
        EXPECT_EQ(tool.log, (std::vector<std::string>{c.noted, c.noted}));
        EXPECT_EQ(listener.Count(), 1u);
    }
    EXPECT_TRUE(view.isVisible());
}
