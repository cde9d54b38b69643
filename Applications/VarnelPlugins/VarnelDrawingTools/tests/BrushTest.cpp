/*
 * Checks how a brush stroke is shown while it is being drawn and once the engine has rendered it.
 * The first tests drive a patch list against a bare scene; the later ones send mouse events to a
 * brush tool, whose drawer answers with patches that land in the scene as pixmap items. With the
 * real engine, releasing the stroke brings a frame event that clears those items, so tests look at
 * the overlay before the release and wait for it to vanish afterwards. A fake drawer covers a
 * stroke that fails to begin.
 */
#include "ConnectorPeers.h"
#include "DrawingToolsTestSupport.h"

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseBrush.h>
#include <VarnelDrawingTools/SceneItems/Patch/PatchList.h>
#include <VarnelDrawingTools/SceneItems/PixmapItem.h>

#include <VarnelUtil/DrawingTools/tests/Fakes.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <CoreIface/Exception.h>
#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/SettingsPainterClone.h>
#include <PictureCore/SettingsPainterOneInputEffect.h>
#include <PictureCore/SettingsPainterSel.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>
#include <QtPixmapUtil/ImageUtils.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <TestSupport/ImageDifference.h>
#include <TestSupport/LogCapture.h>
#include <TestSupport/WaitUntil.h>

#include <opencv2/imgproc.hpp>

#include <QPainter>

#include <functional>

namespace Zantro::Varnel::VarnelDrawingTools::Test {
namespace {

using Testing::DifferingPixels;
using Testing::WaitUntil;

// Brings ApplyPatch and IsPaintMode into public reach, so a test can feed in a patch without a
// stroke and ask whether one is running. The cursor update is emptied, so no test depends on it.
class TestBrush : public DrawingToolBaseBrush
{
public:
    TestBrush(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
        : DrawingToolBaseBrush(view, drawer)
    {}
    void updateCursor() override {}
    using DrawingToolBaseBrush::ApplyPatch;
    using DrawingToolBaseBrush::IsPaintMode;
};

boost::intrusive_ptr<Proc::IDataVideo> SmallFrame()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    return PictureUtil::ImageUtils::ImageToFrame(image);
}

// The bounds are stored unchecked and have no tie to the 2 x 2 frame. That lets a test claim a
// huge area at no memory cost, or pass inverted edges on purpose.
PaintPatch MakePatch(std::uint32_t left, std::uint32_t top, std::uint32_t right, std::uint32_t bottom)
{
    PaintPatch patch;
    patch.frame = SmallFrame();
    patch.left = left;
    patch.top = top;
    patch.right = right;
    patch.bottom = bottom;
    return patch;
}

// The list holds pointers to the scene and the utils, so it is declared after them: members are
// destroyed in reverse order, and the list still has both when it goes.
class PatchListTest : public ::testing::Test
{
protected:
    // Counts every item in the scene, which equals the number of patches only because these tests
    // put nothing else there.
    std::size_t PatchItems() const { return std::size_t(scene.items().size()); }

    QGraphicsScene scene;
    Util::ImageUtils utils;
    PatchList list{&scene, &utils};
};

// The cap is 10000 x 5000 = 50,000,000 pixels, and it is the total of the earlier patches that is
// held against it. In the second case the 1 x 1 patch is still accepted and brings the total to
// 50,000,001; the patch after it is refused, the list is emptied and the total returns to 0.
TEST_F(PatchListTest, TheAreaCapEmptiesTheListOnThePatchAfterTheTotalPassesIt)
{
    struct Case
    {
        const char* name;
        std::vector<PaintPatch> before;
        bool shown;
    };
    const Case cases[] = {
        {"a total of exactly the cap still shows", {MakePatch(0, 0, 10000, 5000)}, true},
        {"one pixel past the cap empties", {MakePatch(0, 0, 10000, 5000), MakePatch(5, 5, 6, 6)}, false},
        // 65536 x 65537 wraps to 65536 in 32 bits and would slip under the cap.
        {"a product past 32 bits counts in full", {MakePatch(0, 0, 65536, 65537)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hides the fixture's scene, so each case starts with no items and a total of zero. The
        // list is declared after it and therefore goes first.
        QGraphicsScene scene;
        PatchList patches(&scene, &utils);
        for (const PaintPatch& patch : c.before)
            ASSERT_TRUE(patches.DrawPatch(patch));
        // False is the answer for a list that was over the cap, and the patch passed in that call
        // is not shown either: the scene ends with 0 items, not 1.
        EXPECT_EQ(patches.DrawPatch(MakePatch(1, 1, 3, 3)), c.shown);
        EXPECT_EQ(std::size_t(scene.items().size()), c.shown ? c.before.size() + 1 : 0u);
        if (!c.shown) {
            EXPECT_EQ(patches.GetTotalArea(), 0u);
        }
    }
}

TEST_F(PatchListTest, PatchesStandAtTheirCornerAndInvertedOrEmptyOnesAreNotShown)
{
    Testing::LogCapture log;
    ASSERT_TRUE(list.DrawPatch(MakePatch(10, 5, 30, 25)));
    // The area comes from the bounds, (30 - 10) x (25 - 5) = 400, not from the 2 x 2 frame. Right
    // and bottom are therefore exclusive edges.
    EXPECT_EQ(list.GetTotalArea(), 400u);
    ASSERT_EQ(PatchItems(), 1u);
    EXPECT_EQ(scene.items().front()->pos(), QPointF(10, 5));

    struct Case
    {
        const char* name;
        PaintPatch patch;
        const char* logged;
    };
    PaintPatch empty = MakePatch(0, 0, 4, 4);
    empty.frame.reset();
    const Case cases[] = {
        {"no frame", empty, "Returned NULL frame when drawing patch."},
        {"right before left", MakePatch(30, 5, 10, 25), "inverted bounds"},
        {"bottom before top", MakePatch(10, 25, 30, 5), "inverted bounds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A patch that cannot be shown still returns true, since false is kept for the cap. The
        // unchanged item count and total are what prove it was skipped.
        EXPECT_TRUE(list.DrawPatch(c.patch));
        EXPECT_EQ(PatchItems(), 1u);
        EXPECT_EQ(list.GetTotalArea(), 400u);
    }
    // Infos and errors are joined into one text, so the test requires the message but not the
    // level it was logged at.
    std::string all;
    for (const auto& lines : {log.Infos(), log.Errors()})
        for (const std::string& line : lines)
            all += line + "\n";
    for (const Case& c : cases)
        EXPECT_NE(all.find(c.logged), std::string::npos) << c.logged;

    // Clearing takes the items away but leaves 400 counted towards the cap, unlike passing the
    // cap, which sets the total back to 0.
    list.Clear();
    EXPECT_EQ(PatchItems(), 0u);
    EXPECT_EQ(list.GetTotalArea(), 400u) << "clearing keeps the total";
}

TEST_F(PatchListTest, TheResetOfTheWorkspaceAndTheListsEndRemoveItsItems)
{
    Panels panels;
    // A second list on the same scene shows that a list removes only its own items: destroying
    // this one takes the count from 2 to 1, and the workspace signal then clears the fixture's
    // list.
    auto patches = std::make_unique<PatchList>(&scene, &utils);
    patches->DrawPatch(MakePatch(0, 0, 5, 5));
    list.DrawPatch(MakePatch(0, 0, 5, 5));
    ASSERT_EQ(PatchItems(), 2u);
    patches.reset();
    EXPECT_EQ(PatchItems(), 1u);
    emit panels.beforeReset();
    EXPECT_EQ(PatchItems(), 0u);
}

class BrushTest : public EngineTest
{
protected:
    // The base set-up has to run first because it creates the core that the brush settings, the
    // painter and the tool need. Registering the tool as an event handler is what lets the
    // engine's frame events reach it and drop the patches.
    void SetUp() override
    {
        EngineTest::SetUp();
        PictureCore::SettingsBrush brush;
        brush.SetSize(30);
        brush.SetSmooth(0);
        brush.SetIndex(PictureCore::IPictureCoreBrush::INDEX_OPAQUE);
        core->SetBrushSettings(brush);
        core->SetPainter(PictureCore::SettingsPainterSelBrush::Create());
        tool = new TestBrush(view, core);
        core->RegisterDrawerEventHandler(tool.get());
    }
    void TearDown() override
    {
        // The core was given a plain pointer, so the tool is unregistered while it is still alive
        // and released only after that.
        core->UnregisterDrawerEventHandler(tool.get());
        tool.reset();
    }

    // Follows the order of QGraphicsScene::items(), topmost first, so the front element is the
    // patch drawn last when all share one stacking value.
    std::vector<PixmapItem*> Patches() const { return ItemsOf<PixmapItem>(); }

    boost::intrusive_ptr<TestBrush> tool;
    Util::ImageUtils utils;
};

TEST_F(BrushTest, AStrokeShowsEachPatchAtOnceAndTheEnginesFrameReplacesThem)
{
    // A selection first: the patches of the next stroke are the boxes of its steps.
    core->SetPainter(PictureCore::SettingsPainterSelBrush::Create());
    // This stroke goes straight to the core and bypasses the tool, so it leaves no patch in the
    // scene. It is the first history entry, which is why each later release expects a count of 2.
    core->BeginPaint(300, 200);
    core->EndPaint(300, 200, 0);
    const cv::Mat first = Mask();
    const std::vector<QPointF> points = {{100.7, 80.2}, {140, 90}, {180, 120}};
    struct Shown
    {
        QPoint at;
        QImage image;
    };
    // The patch each step of the stroke put up, in their order.
    std::vector<Shown> shown;
    // Must run after every single step: it expects exactly one item more than it has recorded so
    // far, so a skipped call would make the next one fail.
    const auto take = [&] {
        const std::vector<PixmapItem*> items = Patches();
        ASSERT_EQ(items.size(), shown.size() + 1) << "one patch a step";
        // The topmost, listed first, is the step's.
        shown.push_back(
            {items.front()->pos().toPoint(), items.front()->pixmap().toImage().convertToFormat(QImage::Format_RGB888)});
    };
    const auto press = [&] {
        core->SetPainter(PictureCore::SettingsPainterSelBrush::Create());
        QMouseEvent event = Mouse(QEvent::MouseButtonPress, points.front());
        ASSERT_TRUE(tool->HandleMousePressEvent(&event));
        ASSERT_TRUE(tool->IsPaintMode());
    };
    const auto move = [&](const QPointF& p) {
        QMouseEvent event = Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        ASSERT_TRUE(tool->HandleMouseMoveEvent(&event));
    };
    const auto release = [&](const QPointF& p) {
        QMouseEvent event = Mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        ASSERT_TRUE(tool->HandleMouseReleaseEvent(&event));
        EXPECT_FALSE(tool->IsPaintMode());
        // Polls because the overlay need not be gone by the time the release handler returns.
        EXPECT_TRUE(WaitUntil([this] { return Patches().empty(); })) << "the frame event drops the overlay";
        EXPECT_EQ(core->GetHistoryCount(), 2);
    };
    // A fatal assertion inside a lambda only leaves that lambda. The wrapper passes the failure
    // on, so the test stops here too.
    ASSERT_NO_FATAL_FAILURE(press());
    ASSERT_NO_FATAL_FAILURE(take());
    for (std::size_t i = 1; i < points.size(); ++i) {
        ASSERT_NO_FATAL_FAILURE(move(points[i]));
        ASSERT_NO_FATAL_FAILURE(take());
    }
    ASSERT_NO_FATAL_FAILURE(release(points.back()));
    const cv::Mat stroked = Mask();
    EXPECT_GT(Differing(stroked, first), 0);

    // Each patch shows its box of the canvas as the engine renders the stroke released at the
    // step that put it up; a later step painted over some of it.
    for (std::size_t step = 0; step < shown.size(); ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        // Takes back the previous full stroke, leaving just the first selection. The next stroke
        // then replaces the undone entry, so the history count is 2 again after every replay.
        core->Undo();
        ASSERT_EQ(Differing(Mask(), first), 0) << "undo restores";
        ASSERT_NO_FATAL_FAILURE(press());
        // Step 0 replays a press and release with no move, step 2 replays both moves. The last
        // replay is thus the complete stroke, which the final mask comparison relies on.
        for (std::size_t i = 1; i <= step; ++i)
            ASSERT_NO_FATAL_FAILURE(move(points[i]));
        ASSERT_NO_FATAL_FAILURE(release(points[step]));
        const Shown& patch = shown[step];
        // A brush of size 30 reaches 15 pixels from its centre, and one more is allowed for
        // rounding, so the box may start no further left than 84 and no higher than 64.
        ASSERT_GE(patch.at.x(), 100 - 16);
        ASSERT_GE(patch.at.y(), 80 - 16);
        const cv::Mat canvas = MatOf(core->GetCurrentImage({0, PictureCore::FrameRequest::FLAG_WITH_MASK}));
        const cv::Mat region = canvas(cv::Rect(patch.at.x(), patch.at.y(), patch.image.width(), patch.image.height()));
        // The photo's frame is RGB24, byte for byte the layout of QImage::Format_RGB888.
        ASSERT_EQ(region.channels(), 3);
        // Wraps the image's pixels without copying them, so it is valid only while the recorded
        // image lives. The row stride is passed because QImage pads rows to 4 bytes: 31 pixels
        // take 93 bytes but occupy 96.
        const cv::Mat expected(patch.image.height(), patch.image.width(), CV_8UC3,
                               const_cast<uchar*>(patch.image.constBits()), std::size_t(patch.image.bytesPerLine()));
        EXPECT_EQ(Differing(region, expected), 0);
    }
    EXPECT_EQ(Differing(Mask(), stroked), 0) << "the whole stroke, once more";
}

// A frame event in the middle of a stroke removes what the stroke has drawn, and the stroke goes on.
TEST_F(BrushTest, AFrameDuringAStrokeDropsItsPatchesAndTheStrokeGoesOn)
{
    QMouseEvent press = Mouse(QEvent::MouseButtonPress, {100, 80});
    ASSERT_TRUE(tool->HandleMousePressEvent(&press));
    QMouseEvent move = Mouse(QEvent::MouseMove, {140, 90}, Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(tool->HandleMouseMoveEvent(&move));
    ASSERT_GT(Patches().size(), 0u);
    // The event is handed to the tool directly and the engine's own stroke is left untouched, so
    // the next move still has a stroke to continue.
    tool->HandleFrame(PictureCore::IDrawerEventHandler::DrawerEventFrame());
    EXPECT_TRUE(WaitUntil([this] { return Patches().empty(); }));
    QMouseEvent further = Mouse(QEvent::MouseMove, {180, 100}, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(tool->HandleMouseMoveEvent(&further));
    EXPECT_GT(Patches().size(), 0u) << "the stroke goes on";
    QMouseEvent release = Mouse(QEvent::MouseButtonRelease, {180, 100}, Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(tool->HandleMouseReleaseEvent(&release));
}

TEST_F(BrushTest, OnlyALeftPressStartsAStrokeAndOnlyAStrokeTakesMovesAndReleases)
{
    QMouseEvent right = Mouse(QEvent::MouseButtonPress, {50, 50}, Qt::RightButton, Qt::RightButton);
    EXPECT_FALSE(tool->HandleMousePressEvent(&right));
    QMouseEvent move = Mouse(QEvent::MouseMove, {60, 60}, Qt::NoButton, Qt::LeftButton);
    EXPECT_FALSE(tool->HandleMouseMoveEvent(&move));
    // Refused here because the right press began nothing. The same event object is sent again at
    // the end, where the left press has made it acceptable.
    QMouseEvent release = Mouse(QEvent::MouseButtonRelease, {60, 60}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(tool->HandleMouseReleaseEvent(&release));
    EXPECT_FALSE(core->IsPainting());

    QMouseEvent left = Mouse(QEvent::MouseButtonPress, {50, 50});
    EXPECT_TRUE(tool->HandleMousePressEvent(&left));
    EXPECT_FALSE(tool->HandleMousePressEvent(&left)) << "a second press while painting";
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    EXPECT_FALSE(tool->HandleKeyPressEvent(&key));
    EXPECT_FALSE(tool->HandleMouseDoubleClickEvent(&left));
    EXPECT_TRUE(tool->HandleMouseReleaseEvent(&release));
}

// The canvas while a stroke is drawn (the frame shown before it, the stroke's patches over it)
// and once it is released (the engine's frame alone), for each brush kind: both pictures are the
// same, pixel for pixel, on a photo with a selection and on a fresh one.
TEST_F(BrushTest, EachBrushShowsItsStrokeWhileDrawnAsOnceReleased)
{
    using namespace PictureCore;
    using Painter = boost::intrusive_ptr<ISettingsPainter>;
    const auto adjustBrush = [] {
        auto brush = SettingsPainterOneInputEffectBrush::Create();
        brush->GetBlender().Initialize(
            Blender::IBlender::Initializer(Blender::IBlender::MASK_TYPE_OVERLAY, Color(255, 0, 0, 120), true));
        return Painter(brush);
    };
    const auto clone = [] {
        auto stamp = SettingsPainterClone::Create();
        stamp->SetOffsetX(-80);
        stamp->SetOffsetY(40);
        return Painter(stamp);
    };
    // A null painter marks a case with no earlier stroke, and such a case must also start without
    // a selection mask.
    const Painter none;
    struct Case
    {
        const char* name;
        // The stroke drawn before, if any, and the stroke looked at.
        Painter before;
        Painter painter;
        int index;
    };
    const Case cases[] = {
        {"object removal's selection brush on a fresh photo", none, SettingsPainterSelBrush::Create(),
         IPictureCoreBrush::INDEX_SELECT_BACKGROUND},
        {"object removal's selection brush beside a selection", SettingsPainterSelBrush::Create(),
         SettingsPainterSelBrush::Create(), IPictureCoreBrush::INDEX_SELECT_BACKGROUND},
        {"object removal's eraser across a selection", SettingsPainterSelBrush::Create(),
         SettingsPainterSelEraser::Create(), IPictureCoreBrush::INDEX_SELECT_BACKGROUND},
        {"object removal's clone stamp on a fresh photo", none, clone(), IPictureCoreBrush::INDEX_OPAQUE},
        {"object removal's clone stamp across a selection", SettingsPainterSelBrush::Create(), clone(),
         IPictureCoreBrush::INDEX_OPAQUE},
        {"adjust's local brush on a fresh photo", none, adjustBrush(), IPictureCoreBrush::INDEX_OPAQUE},
        {"adjust's local brush beside a selection", adjustBrush(), adjustBrush(), IPictureCoreBrush::INDEX_OPAQUE},
        {"background removal's foreground marks", none, SettingsPainterSelBrushForegroundRemoveBackground::Create(),
         IPictureCoreBrush::INDEX_SELECT_FOREGROUND},
        {"background removal's background marks", SettingsPainterSelBrushForegroundRemoveBackground::Create(),
         SettingsPainterSelBrushBackgroundRemoveBackground::Create(), IPictureCoreBrush::INDEX_SELECT_BACKGROUND},
    };
    const QRect whole(QPoint(0, 0), size);
    QGraphicsPixmapItem canvas;
    // Keeps the canvas beneath the patches. It is a plain pixmap item, so Patches() does not count
    // it and waiting for an empty overlay still works.
    canvas.setZValue(-1);
    scene.addItem(&canvas);
    const auto show = [&] {
        canvas.setPixmap(utils.FrameToPixmap(core->GetCurrentImage({0, FrameRequest::FLAG_WITH_MASK})));
    };
    // Renders the scene one to one, with equal source and target rectangles, so no scaling can
    // blur the pixel comparison.
    const auto shown = [&] {
        QImage image(size, QImage::Format_RGB888);
        image.fill(Qt::black);
        QPainter painter(&image);
        scene.render(&painter, QRectF(whole), QRectF(whole));
        return image;
    };
    // Leaves the stroke open so the overlay can be looked at; release() has to follow. The first
    // move repeats the press point.
    const auto stroke = [&](const std::vector<QPointF>& points) {
        QMouseEvent press = Mouse(QEvent::MouseButtonPress, points.front());
        ASSERT_TRUE(tool->HandleMousePressEvent(&press));
        for (const QPointF& p : points) {
            QMouseEvent move = Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
            ASSERT_TRUE(tool->HandleMouseMoveEvent(&move));
        }
    };
    const auto release = [&](const QPointF& p) {
        QMouseEvent up = Mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        ASSERT_TRUE(tool->HandleMouseReleaseEvent(&up));
        ASSERT_TRUE(WaitUntil([this] { return Patches().empty(); }));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes down to position 0, so every case starts from the untouched photo whatever the
        // previous one painted.
        while (core->GetHistoryCount() > 0 && core->GetHistoryPosition() > 0)
            core->Undo();
        SettingsBrush brush;
        brush.SetSize(30);
        brush.SetSmooth(0);
        brush.SetIndex(c.index);
        core->SetBrushSettings(brush);
        if (c.before) {
            core->SetPainter(c.before);
            ASSERT_NO_FATAL_FAILURE(stroke({{60, 150}, {200, 150}}));
            ASSERT_NO_FATAL_FAILURE(release({200, 150}));
        }
        ASSERT_EQ(core->GetSelectionMask(-1) != nullptr, c.before != nullptr);
        show();
        core->SetPainter(c.painter);
        ASSERT_NO_FATAL_FAILURE(stroke({{150, 100}, {170, 140}, {190, 200}}));
        ASSERT_FALSE(Patches().empty());
        // Has to be taken before the release, which drops the patches. The second picture needs
        // show() again, because the canvas still holds the frame from before the stroke.
        const QImage drawing = shown();
        ASSERT_NO_FATAL_FAILURE(release({190, 200}));
        show();
        EXPECT_EQ(DifferingPixels(drawing, shown()), 0);
    }
    scene.removeItem(&canvas);
}

TEST_F(BrushTest, PassingTheCapDuringAStrokeAsksForTheFrameOnceAndPaintingGoesOn)
{
    Panels canvas;
    // 10000 x 5001 = 50,010,000 is over the cap, yet this patch is accepted because the total
    // before it was 0. The press brings the next patch, which is refused and triggers the one
    // reset; the total is then 0 again, so the move's patch shows.
    tool->ApplyPatch(MakePatch(0, 0, 10000, 5001));
    EXPECT_EQ(canvas.frameResets, 0);
    QMouseEvent press = Mouse(QEvent::MouseButtonPress, {100, 100});
    ASSERT_TRUE(tool->HandleMousePressEvent(&press));
    EXPECT_EQ(canvas.frameResets, 1) << "the canvas item hears it through the connector";
    EXPECT_TRUE(Patches().empty());
    QMouseEvent move = Mouse(QEvent::MouseMove, {120, 100}, Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(tool->HandleMouseMoveEvent(&move));
    EXPECT_EQ(canvas.frameResets, 1);
    EXPECT_EQ(Patches().size(), 1u);
}

// A drawer whose BeginPaint throws what the case gives.
class ThrowingDrawer : public Varnel::Test::FakeDrawer
{
public:
    explicit ThrowingDrawer(std::function<void()> thrower) : thrower_(std::move(thrower)) {}
    PaintPatch BeginPaint(int, int) override
    {
        thrower_();
        return {};
    }
    PaintPatch Paint(int, int) override
    {
        ++paints;
        return {};
    }
    int paints = 0;

private:
    std::function<void()> thrower_;
};

TEST(BrushFailure, APressWhoseBeginThrowsIsHandledStartsNoStrokeAndLogsTheCause)
{
    struct Case
    {
        const char* name;
        std::function<void()> thrower;
        const char* logged;
    };
    // One case for each kind of throw: a standard exception, the framework's own with a
    // description, and a value that is neither, which can only be logged as unknown.
    const Case cases[] = {
        {"std::exception", [] { throw std::runtime_error("no painter"); }, "no painter"},
        {"framework exception", [] { throw Exception() << TagDescription("engine refused"); }, "engine refused"},
        {"anything else", [] { throw 42; }, "unknown exception"},
    };
    QGraphicsScene scene(0, 0, 100, 100);
    QGraphicsView view(&scene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the check for exactly one error does not see lines from
        // the case before.
        Testing::LogCapture log;
        boost::intrusive_ptr<ThrowingDrawer> drawer(new ThrowingDrawer(c.thrower));
        boost::intrusive_ptr<TestBrush> tool(new TestBrush(view, drawer));
        QMouseEvent press(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The press counts as handled even though no stroke began, unlike a right press, which is
        // declined. The move after it is declined and never reaches the drawer's Paint.
        EXPECT_TRUE(tool->HandleMousePressEvent(&press));
        EXPECT_FALSE(tool->IsPaintMode());
        QMouseEvent move(QEvent::MouseMove, {20, 10}, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        EXPECT_FALSE(tool->HandleMouseMoveEvent(&move));
        EXPECT_EQ(drawer->paints, 0);
        const std::vector<std::string> errors = log.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors.front().find(c.logged), std::string::npos) << errors.front();
    }
}

} // namespace
} // namespace Zantro::Varnel::VarnelDrawingTools::Test
