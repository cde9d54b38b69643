// The paint-mode registry, the universal tool and the empty tool, driven through a real view.
#include "Fakes.h"
#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/DrawingTools/DrawingTool.h>
#include <VarnelUtil/DrawingTools/DrawingToolEmpty.h>
#include <VarnelUtil/DrawingTools/PaintDrawingTools.h>
#include <VarnelUtil/DrawingTools/UniversalDrawingTool.h>

#include <Interfaces/IBasePaintBrushSettings.h>
#include <Interfaces/INeedsCaching.h>
#include <Interfaces/IToolTip.h>
#include <Interfaces/PaintTools.h>
#include <Interfaces/tests/PaintModeTableScope.h>

#include <PictureCore/ISettingsPainter.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <utility>

namespace Zantro::Varnel::Test {
namespace {

// Counts what happens to the tools of one test.
struct ToolLog
{
    int created = 0;
    int destroyed = 0;
    int mousePresses = 0;
    int keyPresses = 0;
    int cancels = 0;
    int frames = 0;
    int shapes = 0;
    // The answer the tool gives to a key press. Setting it to false sends the key down the path
    // for unhandled keys.
    bool handleKeys = true;
    // Runs once in the next tool's constructor, as a paint the tool's items set off there does.
    std::function<void()> whileBuilding;
};

// A tool that listens to drawer events and counts every call.
class CountingTool : public DrawingToolEmpty, public DrawerEventHandlerUI
{
public:
    CountingTool(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer, ToolLog& log)
        : DrawingToolEmpty(view, drawer), log_(log)
    {
        ++log_.created;
        // The hook is emptied before it runs. It may build another tool on the same log, whose
        // constructor would otherwise run it again without end.
        if (const std::function<void()> reentry = std::exchange(log_.whileBuilding, nullptr))
            reentry();
    }
    ~CountingTool() override { ++log_.destroyed; }

    bool HandleMousePressEvent(QMouseEvent*) override
    {
        ++log_.mousePresses;
        return true;
    }
    bool HandleKeyPressEvent(QKeyEvent*) override
    {
        ++log_.keyPresses;
        return log_.handleKeys;
    }
    // Only counts. The registry test expects at least one cancel when a mode is left, not an exact
    // number.
    void cancelDrawing() override { ++log_.cancels; }

protected:
    void HandleFrameInternal(const DrawerEventFrame& event) override
    {
        // Checked on each call, so an event that lost its content on the way fails the test even
        // when the count is right.
        EXPECT_EQ(event.reason, 7);
        ++log_.frames;
    }
    void HandleChangeShapeItemInternal(const DrawerEventShapeItem& event) override
    {
        EXPECT_EQ(event.change, 7);
        ++log_.shapes;
    }

private:
    // A reference, written to even by the destructor, so the log has to outlive the tool.
    ToolLog& log_;
};

// Takes the place of the tooltip the registry requires and ignores all calls. IsEnabled stays true
// even after SetEnabled(false).
class NullToolTip : public IToolTip
{
public:
    void SetToolTipProvider(IToolTipProvider*) override {}
    void SetEnabled(bool) override {}
    bool IsEnabled() override { return true; }
};

// Reports through references to the test's variables, because the objects are made and deleted
// inside the registry: alive goes up and down with them, and scale keeps the last value after they
// are gone.
class CountedBrush : public IBasePaintBrushSettings
{
public:
    CountedBrush(int& alive, double& scale) : alive_(alive), scale_(scale) { ++alive_; }
    ~CountedBrush() override { --alive_; }
    void SetScale(double scale) override
    {
        scale_ = scale;
        // The conversion cuts off fractions, so a scale of 50.0 gives size 50, which the test can
        // then find in the drawer.
        brush_.SetSize(unsigned(scale));
    }
    // The reference is valid only as long as this object. The tests expect it to be deleted after
    // each change, so whoever keeps the settings needs a copy.
    const PictureCore::SettingsBrush& GetSettings() const override { return brush_; }

private:
    PictureCore::SettingsBrush brush_;
    int& alive_;
    double& scale_;
};

// Registers paint modes whose tools count into a test's log.
class Registrar : public IPaintToolsRegistrator
{
public:
    // The factory captures the log by reference and stays in the mode table after this returns, so
    // the log has to live until the last tool of the mode is gone. Each mode gets tool id 5, which
    // the switching test finds again in the painter.
    static void Register(const std::string& mode, ToolLog& log, bool cache)
    {
        RegisterPaintTool(
            mode,
            PaintMode{5,
                      [&log](QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer) {
                          return boost::intrusive_ptr<IDrawingTool>(new CountingTool(view, drawer, log));
                      },
                      &PictureCore::SettingsPainter::Create,
                      {}},
            cache);
    }
    static bool Has(const std::string& mode) { return s_paintModes.count(mode) != 0; }
    // Throws std::out_of_range for a mode that isn't in the table, which is why the test asserts
    // Has first.
    static int ToolId(const std::string& mode) { return s_paintModes.at(mode).toolId; }
};

// Built first, so the widgets of the fixture find the application.
class CanvasToolsTest : public ::testing::Test
{
protected:
    CanvasToolsTest()
    {
        drawer = new FakeDrawer;
        controller = std::make_shared<FakeController>(drawer);
        view.resize(200, 200);
        // The registry is given the view and the tooltip, so both are declared before it and
        // destroyed after it.
        registry = std::make_shared<PaintDrawingTools>(view, toolTip);
    }

    QToolButton* AddMode(const std::string& mode)
    {
        // The view is the parent and deletes the button.
        auto* button = new QToolButton(&view);
        // Ids follow the order of adding. The tests see 0 for the empty mode, 1 for the first
        // button added and 2 for the second.
        registry->AddControlToGroup(button, mode);
        return button;
    }

    // A tool may outlive the test body (the registry goes with the fixture): the logs it counts
    // into live here, built before and so destroyed after the registry.
    ToolLog& Log() { return logs_.emplace_back(); }

    // The modes a test registers count into its logs: they leave with the test.
    Testing::PaintModeTableScope table_;
    std::deque<ToolLog> logs_;
    QGraphicsScene scene;
    QGraphicsView view{&scene};
    NullToolTip toolTip;
    boost::intrusive_ptr<FakeDrawer> drawer;
    std::shared_ptr<FakeController> controller;
    // Declared last and so destroyed first, while the view, the controller and the logs that its
    // tools use still exist.
    std::shared_ptr<PaintDrawingTools> registry;
};

TEST_F(CanvasToolsTest, NewRegistryStartsInTheEmptyMode)
{
    ASSERT_TRUE(Registrar::Has(PaintTools::EMPTY));
    EXPECT_EQ(Registrar::ToolId(PaintTools::EMPTY), -1);
    EXPECT_EQ(registry->GetActiveMode(), PaintTools::EMPTY);
    QSignalSpy changed(registry.get(), &PaintDrawingTools::drawingToolChanged);
    registry->SetWorkspaceController(controller);
    // The empty mode is already active, yet activating it reports once, with its id 0.
    registry->ActivateMode(PaintTools::EMPTY);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
}

TEST_F(CanvasToolsTest, SwitchingModesCreatesNewToolsAndUnregistersTheOldOnes)
{
    ToolLog& a = Log();
    ToolLog& b = Log();
    Registrar::Register("test.switch.a", a, false);
    Registrar::Register("test.switch.b", b, false);
    AddMode("test.switch.a");
    AddMode("test.switch.b");
    registry->SetWorkspaceController(controller);

    QSignalSpy changed(registry.get(), &PaintDrawingTools::drawingToolChanged);
    registry->ActivateMode("test.switch.a");
    EXPECT_EQ(a.created, 1);
    EXPECT_EQ(controller->handlers.size(), 1u);
    // One activation has set one painter, so setting the controller in the empty mode added none.
    ASSERT_EQ(drawer->painters.size(), 1u);
    EXPECT_EQ(drawer->painters.back()->GetToolId(), 5);

    registry->ActivateMode("test.switch.b");
    EXPECT_EQ(a.destroyed, 1);
    // At least one, since the old tool has to be cancelled before it goes but may be cancelled
    // more than once on the way.
    EXPECT_GE(a.cancels, 1);
    EXPECT_EQ(b.created, 1);
    EXPECT_EQ(controller->handlers.size(), 1u) << "only the new tool listens";
    EXPECT_EQ(registry->GetPreviousMode(), "test.switch.a");

    // Activating the active mode again keeps its tool but re-applies the painter.
    registry->ActivateMode("test.switch.b");
    EXPECT_EQ(b.created, 1);
    // Three activations, three painters: a, b and b again.
    EXPECT_EQ(drawer->painters.size(), 3u);
    // Still a: activating b twice must not make b its own previous mode.
    EXPECT_EQ(registry->GetPreviousMode(), "test.switch.a");

    ASSERT_EQ(changed.count(), 2) << "an unchecked button reports nothing";
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 2);
}

TEST_F(CanvasToolsTest, CachedModesKeepOneRegisteredToolPerImage)
{
    ToolLog& cached = Log();
    ToolLog& plain = Log();
    // Three shapes in the drawer, so the new tool has to be told of three when it is built.
    drawer->shapes.resize(3);
    Registrar::Register("test.cache.cached", cached, true);
    Registrar::Register("test.cache.plain", plain, false);
    AddMode("test.cache.cached");
    AddMode("test.cache.plain");

    registry->SetWorkspaceController(controller);
    // The cached tool learns of the present frame and shapes through the event loop, so the counts
    // are read after it has run.
    QApplication::processEvents();
    // The tool exists although its mode was never activated: for cached modes, setting the
    // controller is enough.
    EXPECT_EQ(cached.created, 1);
    EXPECT_EQ(cached.frames, 1);
    EXPECT_EQ(cached.shapes, 3);

    registry->ActivateMode("test.cache.cached");
    const auto first = registry->GetDrawingToolForCurrentPaintMode(false);
    EXPECT_EQ(registry->GetDrawingToolForCurrentPaintMode(false), first);
    registry->ActivateMode("test.cache.plain");
    registry->ActivateMode("test.cache.cached");
    EXPECT_EQ(cached.created, 1);
    EXPECT_EQ(cached.destroyed, 0);
    // The tool is held as an IDrawingTool but registered as an event handler. The dynamic_cast
    // crosses to that other base of the same object, as only that pointer can be found in the
    // list.
    EXPECT_TRUE(controller->IsRegistered(dynamic_cast<PictureCore::IDrawerEventHandler*>(first.get())))
        << "a cached tool stays registered while other modes are active";

    // A new image rebuilds the cache and leaves the old controller without any of our tools.
    auto other = std::make_shared<FakeController>(drawer);
    registry->SetWorkspaceController(other);
    // The variable first still holds the old tool, so the list can't have emptied through the
    // tool's destruction. The registry has to unregister it itself.
    EXPECT_TRUE(controller->handlers.empty());
    // The new controller brings a second tool even though the drawer is the same, and the active
    // mode falls back to the empty one.
    EXPECT_EQ(cached.created, 2);
    EXPECT_EQ(registry->GetActiveMode(), PaintTools::EMPTY);
}

TEST_F(CanvasToolsTest, CachedModeRegisteredAfterTheControllerGetsItsTool)
{
    ToolLog& late = Log();
    registry->SetWorkspaceController(controller);
    Registrar::Register("test.cache.late", late, true);
    // The mode comes after the controller, so the tools built when the controller was set could
    // not include it. It has to be built on demand, and then only once, although activation and
    // the query both ask for it.
    AddMode("test.cache.late");
    registry->ActivateMode("test.cache.late");
    ASSERT_TRUE(registry->GetDrawingToolForCurrentPaintMode(true));
    EXPECT_EQ(late.created, 1);
    EXPECT_EQ(controller->handlers.size(), 1u);
}

TEST_F(CanvasToolsTest, ControllerChangeAndDestructionUnregisterTheCurrentTool)
{
    ToolLog& log = Log();
    Registrar::Register("test.unregister", log, false);
    AddMode("test.unregister");
    registry->SetWorkspaceController(controller);
    registry->ActivateMode("test.unregister");
    ASSERT_EQ(controller->handlers.size(), 1u);

    auto other = std::make_shared<FakeController>(drawer);
    registry->SetWorkspaceController(other);
    EXPECT_TRUE(controller->handlers.empty());

    // Needed again, because setting a new controller puts the registry back into the empty mode.
    registry->ActivateMode("test.unregister");
    ASSERT_EQ(other->handlers.size(), 1u);
    registry.reset();
    EXPECT_TRUE(other->handlers.empty());
    // The log belongs to the fixture and can still be read after the registry is gone. Equal
    // counts show that no tool was left over.
    EXPECT_EQ(log.created, log.destroyed);
}

// Building a tool can show its items and so paint the view, which asks for the current tool
// before the build is done: the controller keeps one tool, the current one, and no tool gone.
TEST_F(CanvasToolsTest, AToolAskedForWhileItIsBuiltLeavesOneLiveToolRegistered)
{
    for (const bool cache : {false, true}) {
        SCOPED_TRACE(cache ? "cached" : "plain");
        // A new controller for each pass, so its handler list starts empty and a size of 1 can
        // only come from the tool of this pass.
        auto target = std::make_shared<FakeController>(drawer);
        registry->SetWorkspaceController(target);
        // Added after the image came, a cached mode's tool is built when the mode is chosen.
        ToolLog& log = Log();
        const std::string mode = cache ? "test.reentry.cached" : "test.reentry.plain";
        Registrar::Register(mode, log, cache);
        AddMode(mode);
        // Asks for the current tool from inside its constructor, when the registry can't have
        // stored it yet. The inner call may therefore build a second tool, and one of the two has
        // to be given up.
        log.whileBuilding = [this] {
            registry->GetDrawingToolForCurrentPaintMode(true);
        };
        registry->ActivateMode(mode);
        // An empty hook shows that it ran. Without this the checks below could pass with no nested
        // request at all.
        ASSERT_FALSE(log.whileBuilding) << "no tool was built";

        const auto current = registry->GetDrawingToolForCurrentPaintMode(true);
        ASSERT_EQ(target->handlers.size(), 1u);
        EXPECT_EQ(target->handlers.front(), dynamic_cast<PictureCore::IDrawerEventHandler*>(current.get()));
        // The difference is checked and not the number built, so it does not matter which of the
        // two tools the registry keeps.
        EXPECT_EQ(log.created - log.destroyed, 1) << "the tool built for nothing is gone, unregistered";
    }
}

TEST_F(CanvasToolsTest, ReaddingAModeReplacesItsButtonWithAFreshId)
{
    ToolLog& log = Log();
    Registrar::Register("test.readd", log, false);
    registry->SetWorkspaceController(controller);
    QToolButton* old = AddMode("test.readd");
    QToolButton* replacement = AddMode("test.readd");
    QSignalSpy changed(registry.get(), &PaintDrawingTools::drawingToolChanged);

    // The old button still exists, as the view owns it, but it must be cut off from the registry.
    old->click();
    EXPECT_EQ(log.created, 0) << "the replaced button no longer selects the mode";
    registry->ActivateMode("test.readd");
    EXPECT_EQ(registry->GetActiveButton(), replacement);
    ASSERT_EQ(changed.count(), 1);
    // The first button had id 1. Adding the mode again gives a new id instead of reusing that one.
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
}

TEST_F(CanvasToolsTest, UnknownModesAndRestorableModes)
{
    registry->SetWorkspaceController(controller);
    registry->ActivateMode("test.never.added");
    EXPECT_EQ(registry->GetActiveMode(), PaintTools::EMPTY);

    EXPECT_FALSE(registry->IsModeRestorable(PaintTools::ORIGINAL_IMAGE));
    EXPECT_FALSE(registry->IsModeRestorable(PaintTools::ORIGINAL_SIDE_BY_SIDE));
    // Only certain modes are excluded from restoring, so a name the registry has never seen also
    // gives true.
    EXPECT_TRUE(registry->IsModeRestorable("test.never.added"));
}

TEST_F(CanvasToolsTest, WithoutControllerAClickChangesNothing)
{
    ToolLog& log = Log();
    Registrar::Register("test.nocontroller", log, false);
    QToolButton* button = AddMode("test.nocontroller");
    // A tool needs the controller's drawer, so without a controller the click must leave the empty
    // mode active and build nothing.
    button->click();
    EXPECT_EQ(registry->GetActiveMode(), PaintTools::EMPTY);
    EXPECT_EQ(log.created, 0);
}

TEST_F(CanvasToolsTest, BrushSettingsAreScaledAndFreedOnEveryChange)
{
    ToolLog& log = Log();
    Registrar::Register("test.brush", log, false);
    int alive = 0;
    double scale = 0.0;
    // The registry calls this for a new settings object and has to delete it. The count in alive
    // is back at 0 after each change if it does.
    registry->AddControlWithSettingsToGroup(new QToolButton(&view), "test.brush",
                                            [&]() { return new CountedBrush(alive, scale); });
    registry->SetWorkspaceController(controller);
    registry->ActivateMode("test.brush");
    registry->OnScaleChanged(50.0);
    EXPECT_DOUBLE_EQ(scale, 50.0);
    EXPECT_EQ(alive, 0);
    // Asserted before the next line dereferences it.
    ASSERT_TRUE(drawer->brush);
    EXPECT_EQ(drawer->brush->GetSize(), 50u) << "the scaled brush reaches the drawer";
}

TEST_F(CanvasToolsTest, TheZoomOfTheViewStillSizesTheBrushAfterANewImage)
{
    // The view fits a new photo (a 24-megapixel one at some 13 %) before the tools hear of it:
    // the brush keeps its size on the screen.
    ToolLog& log = Log();
    Registrar::Register("test.brush.zoom", log, false);
    int alive = 0;
    double scale = 0.0;
    registry->AddControlWithSettingsToGroup(new QToolButton(&view), "test.brush.zoom",
                                            [&]() { return new CountedBrush(alive, scale); });
    // The scale comes before the controller and the mode. The registry has to keep the 13 across
    // SetWorkspaceController and apply it when the mode is chosen, since no further scale change
    // follows.
    registry->OnScaleChanged(13.0);
    registry->SetWorkspaceController(controller);
    registry->ActivateMode("test.brush.zoom");
    EXPECT_DOUBLE_EQ(scale, 13.0);
}

TEST_F(CanvasToolsTest, ViewEventsReachTheActiveToolThroughTheUniversalTool)
{
    ToolLog& log = Log();
    Registrar::Register("test.universal", log, false);
    AddMode("test.universal");
    // The tool is given the registry as a shared_ptr but must not keep it alive, as the end of
    // this test relies on reset destroying it.
    boost::intrusive_ptr<UniversalDrawingTool> universal(new UniversalDrawingTool(registry));
    registry->SetWorkspaceController(controller);
    universal->SetWorkspaceController(controller);
    registry->ActivateMode("test.universal");

    std::vector<QKeyEvent*> unhandled;
    QObject::connect(universal.get(), &UniversalDrawingTool::unhandledKeyEvent,
                     [&unhandled](QKeyEvent* event) { unhandled.push_back(event); });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(universal->HandleMousePressEvent(&press));
    EXPECT_EQ(log.mousePresses, 1);

    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_TRUE(universal->HandleKeyPressEvent(&key));
    EXPECT_TRUE(unhandled.empty());
    log.handleKeys = false;
    // A key the active tool refuses is both reported by the signal, with the same event object,
    // and returned as false. A key it takes, as above, gives no signal.
    EXPECT_FALSE(universal->HandleKeyPressEvent(&key));
    ASSERT_EQ(unhandled.size(), 1u);
    EXPECT_EQ(unhandled.front(), &key);

    // Once the registry is gone only cancelDrawing stays quiet.
    registry.reset();
    universal->cancelDrawing();
    try {
        universal->HandleMousePressEvent(&press);
        // Reached only if the call did not throw. An exception of another type is not caught here
        // and fails the test as well.
        ADD_FAILURE() << "no error raised";
    } catch (const std::logic_error& error) {
        // A search from the end limited to position 0 is a test for a prefix, so the message may
        // go on after this sentence.
        EXPECT_EQ(std::string(error.what()).rfind("The drawingToolProvider is not defined or already destroyed.", 0),
                  0u);
    }
}

TEST_F(CanvasToolsTest, EmptyToolTakesMouseButLeavesKeysAndDoubleClicks)
{
    const auto tool = DrawingToolEmpty::Create(view, drawer);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_TRUE(tool->HandleMousePressEvent(&press));
    // The press event serves for the move and the release too, since only the answer of each
    // handler is checked here.
    EXPECT_TRUE(tool->HandleMouseMoveEvent(&press));
    EXPECT_TRUE(tool->HandleMouseReleaseEvent(&press));
    EXPECT_FALSE(tool->HandleMouseDoubleClickEvent(&twice));
    EXPECT_FALSE(tool->HandleKeyPressEvent(&key));
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
}

// A tool that follows the mouse without a button, as the face tools do.
class TrackingTool : public DrawingToolEmpty
{
public:
    TrackingTool(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
        : DrawingToolEmpty(view, drawer)
    {
        SetMouseTracking(true);
    }
};

TEST_F(CanvasToolsTest, AToolStopsTrackingTheMouseOnItsViewAndOutlivesAViewGoneFirst)
{
    boost::intrusive_ptr<IDrawingTool> tool(new TrackingTool(view, drawer));
    EXPECT_TRUE(view.viewport()->testAttribute(Qt::WA_MouseTracking));
    tool.reset();
    // Tracking is set on the viewport, which outlives the tool, so the tool has to switch it off
    // when it is destroyed.
    EXPECT_FALSE(view.viewport()->testAttribute(Qt::WA_MouseTracking)) << "the tool's tracking goes with it";

    auto other = std::make_unique<QGraphicsView>(&scene);
    tool = new TrackingTool(*other, drawer);
    // The view goes before its tool. The reset after it passes if the tool's destructor doesn't
    // touch the deleted viewport, so there is nothing to compare.
    other.reset();
    tool.reset();
}

TEST_F(CanvasToolsTest, NoBrushConfiguredMeansNoBrushCursor)
{
    const auto tool = DrawingToolEmpty::Create(view, drawer);
    // The drawer has been given no brush. Asking for its cursor is an error, not an empty pixmap.
    EXPECT_THROW(tool->GetCursorImage(1.0, IDrawingTool::CursorPlus), std::logic_error);
}

TEST_F(CanvasToolsTest, BrushCursorIsCachedForTheSameTypeBrushAndScale)
{
    PictureCore::SettingsBrush brush;
    brush.SetSize(10);
    drawer->SetBrushSettings(brush);
    const auto tool = DrawingToolEmpty::Create(view, drawer);

    const QPixmap first = tool->GetCursorImage(1.0, IDrawingTool::CursorPlus);
    EXPECT_EQ(first.size(), QSize(10, 10));
    // Pixmaps that share their data have the same cacheKey, so equal keys mean that nothing was
    // drawn again. A scale off by 0.000009 still counts as the same, one off by 0.0001 does not.
    EXPECT_EQ(tool->GetCursorImage(1.000009, IDrawingTool::CursorPlus).cacheKey(), first.cacheKey());
    EXPECT_NE(tool->GetCursorImage(1.0001, IDrawingTool::CursorPlus).cacheKey(), first.cacheKey());

    const QPixmap minus = tool->GetCursorImage(1.0, IDrawingTool::CursorMinus);
    EXPECT_NE(minus.cacheKey(), first.cacheKey());
    EXPECT_EQ(tool->GetCursorImage(1.0, IDrawingTool::CursorMinus).cacheKey(), minus.cacheKey());

    // Type -1 redraws with the type drawn last: a minus, no vertical bar.
    const QImage last = tool->GetCursorImage(1.0, IDrawingTool::CursorType(-1)).toImage();
    // The cursor is 10 wide with its centre at 4, so (3, 4) lies on the horizontal bar and (4, 3)
    // would lie on the vertical one.
    EXPECT_NE(qAlpha(last.pixel(3, 4)), 0);
    EXPECT_EQ(qAlpha(last.pixel(4, 3)), 0);

    brush.SetSize(20);
    drawer->SetBrushSettings(brush);
    EXPECT_EQ(tool->GetCursorImage(1.0, IDrawingTool::CursorMinus).size(), QSize(20, 20)) << "other settings";
    view.setTransform(QTransform::fromScale(0.5, 0.5));
    // Brush size 20 times the view's zoom 0.5 times the given scale 1.5 makes 15, so the argument
    // comes on top of the zoom and does not replace it.
    EXPECT_EQ(tool->GetCursorImage(1.5, IDrawingTool::CursorMinus).size(), QSize(15, 15)) << "zoom times screen";
}

TEST(BrushCursorTest, RingsAndSignFollowSizeSoftnessAndType)
{
    struct Case
    {
        unsigned int smooth;
        IDrawingTool::CursorType type;
        bool verticalBar;
        bool horizontalBar;
    };
    const Case cases[] = {
        {0, IDrawingTool::CursorPlus, true, true},
        {0, IDrawingTool::CursorMinus, false, true},
        {0, IDrawingTool::CursorPlain, false, false},
    };
    for (const Case& c : cases) {
        // A transparent fill makes alpha tell whether something was drawn at a pixel.
        const QImage image = DrawingTool::DrawBrushCursor(20, c.smooth, c.type, Qt::transparent).toImage();
        ASSERT_EQ(image.size(), QSize(20, 20));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "corner stays transparent";
        // With size 20 the centre is at 9, so the outer ring touches row 0 and the inner one row 1
        // directly above the centre.
        EXPECT_EQ(image.pixelColor(9, 0), QColor(Qt::black)) << "outer ring";
        EXPECT_EQ(image.pixelColor(9, 1), QColor(Qt::white)) << "inner ring";
        // The pixel lies three above the centre and the next one three to the left, inside both
        // rings, so only the sign can colour them.
        EXPECT_EQ(qAlpha(image.pixel(9, 6)) != 0, c.verticalBar) << "type " << c.type;
        EXPECT_EQ(qAlpha(image.pixel(6, 9)) != 0, c.horizontalBar) << "type " << c.type;
    }
    // A soft brush gets a second, smaller ring: f = round(0.5 * 9.5) = 5 around the centre 9.
    const QImage soft = DrawingTool::DrawBrushCursor(20, 50, IDrawingTool::CursorPlain, Qt::transparent).toImage();
    // Five above the centre 9 is row 4. The colours are the other way round from the outer rings:
    // here white lies outside black, in row 3.
    EXPECT_EQ(soft.pixelColor(9, 4), QColor(Qt::black));
    EXPECT_EQ(soft.pixelColor(9, 3), QColor(Qt::white));
}

} // namespace
} // namespace Zantro::Varnel::Test
