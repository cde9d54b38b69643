// The frame tool and the crop frame tool, driven through a view that shows the image at 100 %
// from its top-left corner, so viewport pixels and image pixels coincide.
#include "Fakes.h"
#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>
#include <VarnelUtil/DrawingTools/DrawingToolCropBase.h>
#include <VarnelUtil/DrawingTools/DrawingToolFrame.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace Zantro::Varnel::Test {
namespace {

// Makes protected frame functions callable from the tests and records what the base class reports
// through its two hooks.
class TestFrameTool : public DrawingToolFrame
{
public:
    TestFrameTool(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
        : DrawingToolFrame(view, drawer)
    {}

    using DrawingToolFrame::AreaForMousePosition;
    using DrawingToolFrame::ChangeAreaInternal;
    using DrawingToolFrame::GetFrameArea;
    using DrawingToolFrame::GetFrameAreaF;
    using DrawingToolFrame::GetState;
    using DrawingToolFrame::RotateFrameInternal;
    using DrawingToolFrame::SetFrameArea;
    using DrawingToolFrame::SetFrameCursor;
    using DrawingToolFrame::SetShadeColor;
    using DrawingToolFrame::SetVisible;
    using DrawingToolFrame::UpdateKeepRatio;

    // Newest last; SetFrameArea adds an entry just as a drag does.
    std::vector<QRect> areas;
    int starts = 0;

protected:
    void OnAreaChangedInternal(const QRect& area) override { areas.push_back(area); }
    void OnFramePaintStartedInternal() override { ++starts; }
};

class TestCropTool : public DrawingToolCropBase
{
public:
    TestCropTool(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
        : DrawingToolCropBase(view, drawer)
    {}

    using DrawingToolCropBase::GetFrameArea;
    using DrawingToolCropBase::SetFrameArea;

    int crops = 0;

protected:
    void DoCropInternal() override { ++crops; }
};

// Stands for the crop panel on the connector.
class CropPanel : public QObject
{
    Q_OBJECT

public:
    CropPanel()
    {
        using ID = VarnelCropBase::IObjectsConnectorID;
        Util::ObjectsConnector::RegisterEmitter(ID::CROP_APPLY, this, &CropPanel::apply);
        Util::ObjectsConnector::RegisterEmitter(ID::CROP_AREA_CHANGED, this, &CropPanel::cropAreaChanged);
    }

signals:
    void apply();
    void cropAreaChanged(const QRect& area);
};

class FrameToolTest : public ::testing::Test
{
protected:
    FrameToolTest() { SetImageSize(200, 100); }

    // Image, scene and view are set together so that their pixels keep matching. Call it before
    // MakeTool: the crop tool takes the whole image as its frame when it is made.
    void SetImageSize(unsigned int width, unsigned int height)
    {
        drawer->frameInfo = Conf::FrameInfo(width, height);
        scene.setSceneRect(0, 0, width, height);
        view.setFrameShape(QFrame::NoFrame);
        // By default Qt centres a scene smaller than its view; in a viewport 640 wide, an image of
        // 200 would start at x = 220 and the tests' coordinates would be off.
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.resize(640, 480);
        view.show();
    }

    template <class Tool = TestFrameTool>
    boost::intrusive_ptr<Tool> MakeTool()
    {
        return boost::intrusive_ptr<Tool>(new Tool(view, drawer));
    }

    // The handlers are called directly, so that tests see the return value: true means the tool
    // took the event, false leaves it to the view.
    static bool Press(IDrawingTool& tool, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent event(QEvent::MouseButtonPress, pos, button, button, Qt::NoModifier);
        return tool.HandleMousePressEvent(&event);
    }
    static bool Move(IDrawingTool& tool, QPoint pos)
    {
        // A move has no button of its own; the held left button is only in the button set, as Qt
        // reports a drag.
        QMouseEvent event(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        return tool.HandleMouseMoveEvent(&event);
    }
    static bool Release(IDrawingTool& tool, QPoint pos)
    {
        QMouseEvent event(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        return tool.HandleMouseReleaseEvent(&event);
    }
    // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on.
    static void Drag(IDrawingTool& tool, QPoint from, QPoint to)
    {
        ASSERT_TRUE(Press(tool, from));
        Move(tool, to);
        Release(tool, to);
    }
    static bool Key(IDrawingTool& tool, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        return tool.HandleKeyPressEvent(&event);
    }

    // Paints into an image of viewport size, so pixel positions equal viewport positions. The
    // transparent fill makes alpha 0 mean that the tool painted nothing there.
    QImage Paint(IDrawingTool& tool)
    {
        QImage image(view.viewport()->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        tool.HandlePaintEvent(nullptr, &image);
        return image;
    }

    boost::intrusive_ptr<FakeDrawer> drawer{new FakeDrawer};
    // Declared before the view, which is built with its address and so is destroyed first.
    QGraphicsScene scene;
    QGraphicsView view{&scene};
};

// The corner distance adds up both axes: (53, 43) is 3 + 3 = 6 from the corner and hits it, while
// (54, 43) is 4 + 3 = 7 away and falls through to the top side. Sides reach 4 pixels both ways, so
// (100, 36) is still the top, (100, 35) is outside and (100, 45) is inside.
TEST_F(FrameToolTest, HitTestFindsCornersWithinSixAndSidesWithinFourPixels)
{
    const auto tool = MakeTool();
    tool->SetFrameArea(QRectF(50, 40, 100, 50)); // corners at (50, 40) and (150, 90)

    const struct
    {
        QPoint pos;
        AreaPlace expected;
    } cases[] = {
        {{53, 43}, AreaTopLeft},    {{54, 43}, AreaTop},     {{147, 43}, AreaTopRight}, {{153, 93}, AreaBottomRight},
        {{47, 87}, AreaBottomLeft}, {{100, 36}, AreaTop},    {{100, 35}, AreaOutside},  {{100, 45}, AreaInside},
        {{146, 65}, AreaRight},     {{145, 65}, AreaInside}, {{100, 94}, AreaBottom},   {{100, 95}, AreaOutside},
        {{46, 65}, AreaLeft},       {{45, 65}, AreaOutside}, {{10, 10}, AreaOutside},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tool->AreaForMousePosition(c.pos), c.expected) << c.pos.x() << "," << c.pos.y();

    tool->SetVisible(false);
    EXPECT_EQ(tool->AreaForMousePosition({100, 45}), AreaOutside);
    EXPECT_EQ(tool->AreaForMousePosition({53, 43}), AreaOutside);
}

TEST_F(FrameToolTest, PressOutsideTheImageIsLeftToTheView)
{
    const auto tool = MakeTool();
    EXPECT_FALSE(Press(*tool, {300, 50}));
    EXPECT_TRUE(tool->areas.empty());
    EXPECT_EQ(tool->GetState(), DrawingToolFrame::Idle);
    EXPECT_TRUE(Press(*tool, {300, 50}, Qt::RightButton)) << "other buttons are swallowed";
}

// The dragged corner is clamped to the image: from (20, 30) to (500, 400) it stops at (200, 100),
// which gives 180 x 70. Dragged to (-40, -40) it stops at (0, 0), and the start point becomes the
// bottom-right corner.
TEST_F(FrameToolTest, DrawingStopsAtTheImageBorder)
{
    const auto tool = MakeTool();
    ASSERT_TRUE(Press(*tool, {20, 30}));
    EXPECT_EQ(tool->starts, 1);
    EXPECT_EQ(tool->GetState(), DrawingToolFrame::Drawing);
    Move(*tool, {500, 400});
    EXPECT_EQ(tool->areas.back(), QRect(20, 30, 180, 70));

    // Drawn backwards, the release leaves the same frame with ordered corners.
    Move(*tool, {-40, -40});
    EXPECT_EQ(tool->areas.back(), QRect(0, 0, 20, 30));
    Release(*tool, {-40, -40});
    EXPECT_EQ(tool->GetState(), DrawingToolFrame::Idle);
    EXPECT_EQ(tool->GetFrameArea(), QRect(0, 0, 20, 30));
}

// A frame that fills the image has no room to be moved, so a press inside it draws instead of
// dragging it.
TEST_F(FrameToolTest, PressInsideAFrameOverTheWholeImageStartsANewFrame)
{
    const auto tool = MakeTool();
    tool->SetFrameArea(QRectF(0, 0, 200, 100));
    ASSERT_TRUE(Press(*tool, {100, 50}));
    EXPECT_EQ(tool->GetState(), DrawingToolFrame::Drawing);
    EXPECT_EQ(tool->GetFrameArea(), QRect(100, 50, 1, 1));
}

// The pointer travels by (200, -50), which would put the frame at (250, -10). The position is
// clamped to x = 200 - 40 = 160 and y = 0; the size stays.
TEST_F(FrameToolTest, MovingKeepsTheFrameInsideTheImage)
{
    const auto tool = MakeTool();
    tool->SetFrameArea(QRectF(50, 40, 40, 20));
    Drag(*tool, {70, 50}, {270, 0});
    EXPECT_EQ(tool->GetFrameArea(), QRect(160, 0, 40, 20));
}

// A side dragged past its opposite stops there with width 0 and doesn't flip. At ratio 2 a width
// of 80 asks for a height of 40: from y = 70 that would end at 110, so the frame moves up to 60.
// In the last case the border allows a width of 100, which holds the height to 50.
TEST_F(FrameToolTest, ResizingByCornersAndSides)
{
    const struct
    {
        const char* name;
        QRectF start;
        bool keepRatio;
        QPoint from;
        QPoint to;
        QRectF expected;
    } cases[] = {
        {"left edge past the right edge", {50, 40, 40, 20}, false, {50, 50}, {150, 50}, {90, 40, 0, 20}},
        {"right side stops at the border", {50, 40, 40, 20}, false, {90, 50}, {300, 50}, {50, 40, 150, 20}},
        {"top-left corner", {50, 40, 40, 20}, false, {50, 40}, {40, 20}, {40, 20, 50, 40}},
        {"ratio 2: corner down 10 moves the right edge 20",
         {20, 20, 40, 20},
         true,
         {60, 40},
         {60, 50},
         {20, 20, 60, 30}},
        {"ratio 2: right side also moves the bottom", {20, 20, 40, 20}, true, {60, 30}, {80, 30}, {20, 20, 60, 30}},
        {"ratio 2: ratio-driven bottom pushes the frame back",
         {100, 70, 40, 20},
         true,
         {140, 80},
         {180, 80},
         {100, 60, 80, 40}},
        {"ratio 2: dragged corner stops at the border",
         {100, 40, 40, 20},
         true,
         {140, 60},
         {140, 160},
         {100, 40, 100, 50}},
    };
    for (const auto& c : cases) {
        const auto tool = MakeTool();
        tool->SetFrameArea(c.start);
        tool->UpdateKeepRatio(c.keepRatio);
        Drag(*tool, c.from, c.to);
        EXPECT_EQ(tool->GetFrameAreaF(), c.expected) << c.name;
    }
}

// Both image edges limit the corner. Straight down to y = 700 the height is held to 512 - 51 =
// 461, which would need a width of 576, so the width of 512 decides and gives 409.6. At the top
// left the corner (300, 260) stays fixed, so reaching x = 0 makes 300 x 240 at y = 20.
TEST_F(FrameToolTest, LockedRatioCornerDraggedPastTheImageEdgeReachesTheEdge)
{
    // 5:4 on a 512 x 512 image: the largest frame is 512 x 410 (409.6 rounded).
    SetImageSize(512, 512);
    const struct
    {
        const char* name;
        QRectF start;
        QPoint corner;
        std::vector<QPoint> path;
        QRect expected;
    } cases[] = {
        {"bottom-right, along the bottom past the right edge",
         {0, 51, 400, 320},
         {400, 371},
         {{600, 380}},
         {0, 51, 512, 410}},
        {"bottom-right, in small steps past the right edge",
         {0, 51, 400, 320},
         {400, 371},
         {{450, 372}, {500, 373}, {550, 374}, {600, 375}},
         {0, 51, 512, 410}},
        {"bottom-right, out and back while the pointer stays outside",
         {0, 51, 400, 320},
         {400, 371},
         {{600, 380}, {560, 380}},
         {0, 51, 512, 410}},
        {"bottom-right, straight down", {0, 51, 400, 320}, {400, 371}, {{420, 700}}, {0, 51, 512, 410}},
        {"top-left, along the top past the left edge",
         {100, 100, 200, 160},
         {100, 100},
         {{-50, 105}},
         {0, 20, 300, 240}},
    };
    for (const auto& c : cases) {
        const auto tool = MakeTool();
        tool->SetFrameArea(c.start);
        tool->UpdateKeepRatio(true);
        ASSERT_TRUE(Press(*tool, c.corner)) << c.name;
        for (const QPoint& point : c.path)
            Move(*tool, point);
        Release(*tool, c.path.back());
        EXPECT_EQ(tool->GetFrameArea(), c.expected) << c.name;
    }
}

// The lock comes before there is a frame, when width over height has no value and 1 is used
// instead. Pulling the corner down by 10 then also widens the frame by 10.
TEST_F(FrameToolTest, KeepRatioOfAnEmptyFrameIsOne)
{
    const auto tool = MakeTool();
    tool->UpdateKeepRatio(true);
    tool->SetFrameArea(QRectF(20, 20, 20, 20));
    Drag(*tool, {40, 40}, {40, 50});
    EXPECT_EQ(tool->GetFrameArea(), QRect(20, 20, 30, 30));
}

TEST_F(FrameToolTest, ChangeAreaAppliesRatioAndImageBounds)
{
    const auto tool = MakeTool();
    tool->SetFrameArea(QRectF(10, 10, 50, 20));
    tool->ChangeAreaInternal(QRect(0, 0, 0, 30));
    EXPECT_EQ(tool->GetFrameArea(), QRect(10, 10, 50, 30)) << "a width of 0 changes only the height";

    tool->ChangeAreaInternal(QRect(5, 6, 300, 40));
    EXPECT_EQ(tool->GetFrameArea(), QRect(5, 6, 195, 40)) << "cut to the image";

    tool->SetFrameArea(QRectF(0, 0, 100, 50));
    tool->UpdateKeepRatio(true);
    // At ratio 2 the requested width of 300 is cut to 200, and the height becomes 200 / 2 = 100
    // rather than 150.
    tool->ChangeAreaInternal(QRect(0, 0, 300, 150));
    EXPECT_EQ(tool->GetFrameArea(), QRect(0, 0, 200, 100)) << "the width is cut and the height follows the ratio";
}

// The centre (300, 300) stays put, so 200 x 100 becomes 100 x 200 with its corner at (250, 200).
// The image is enlarged first because a frame 200 high would not fit into 100 rows.
TEST_F(FrameToolTest, TurningSwapsWidthAndHeightAboutTheCentre)
{
    SetImageSize(600, 600);
    const auto tool = MakeTool();
    tool->SetFrameArea(QRectF(200, 250, 200, 100));
    tool->UpdateKeepRatio(true);
    tool->RotateFrameInternal();
    EXPECT_EQ(tool->GetFrameArea(), QRect(250, 200, 100, 200));

    // The reciprocal ratio: dragging the bottom-right corner down 20 widens by 10.
    Drag(*tool, {350, 400}, {350, 420});
    EXPECT_EQ(tool->GetFrameArea(), QRect(250, 200, 110, 220));
}

// The return value tells whether the frame moved, so a key that would push it over the border
// counts as not handled. The keypad modifier has to be accepted because Qt sets it on arrow keys
// on macOS.
TEST_F(FrameToolTest, ArrowKeysNudgeTheFrameWithinTheImage)
{
    const auto tool = MakeTool();
    tool->SetFrameArea(QRectF(0, 0, 50, 20));
    EXPECT_FALSE(Key(*tool, Qt::Key_Left));
    EXPECT_FALSE(Key(*tool, Qt::Key_Up));
    EXPECT_FALSE(Key(*tool, Qt::Key_Right, Qt::ShiftModifier)) << "not an arrow move";
    EXPECT_FALSE(Key(*tool, Qt::Key_A));
    EXPECT_TRUE(Key(*tool, Qt::Key_Right));
    EXPECT_TRUE(Key(*tool, Qt::Key_Down, Qt::KeypadModifier));
    EXPECT_EQ(tool->GetFrameArea(), QRect(1, 1, 50, 20));

    tool->SetFrameArea(QRectF(150, 80, 50, 20));
    EXPECT_FALSE(Key(*tool, Qt::Key_Right));
    EXPECT_FALSE(Key(*tool, Qt::Key_Down));
    EXPECT_TRUE(Key(*tool, Qt::Key_Left));
    EXPECT_EQ(tool->GetFrameArea(), QRect(149, 80, 50, 20));
}

// The corners (10.4, 10.6) and (40.4, 30.6) round to (10, 11) and (40, 31). A QRect spanning two
// points counts both ends and would be 31 x 21, so the reported one is a pixel smaller, 30 x 20.
TEST_F(FrameToolTest, EveryChangeReportsTheAreaOnePixelSmallerThanThePoints)
{
    const auto tool = MakeTool();
    tool->SetFrameArea(QRectF(10.4, 10.6, 30, 20));
    ASSERT_EQ(tool->areas.size(), 1u);
    EXPECT_EQ(tool->areas.back(), QRect(10, 11, 30, 20));
    Key(*tool, Qt::Key_Right);
    EXPECT_EQ(tool->areas.size(), 2u);
}

TEST_F(FrameToolTest, CursorTellsWhatADragWouldDo)
{
    const auto tool = MakeTool();
    // This cross is expected at (20, 20), in the image but outside the frame, where a press would
    // draw; beyond the image the plain arrow shows.
    tool->SetFrameCursor(QCursor(Qt::CrossCursor));
    tool->SetFrameArea(QRectF(50, 40, 100, 50));
    const struct
    {
        QPoint pos;
        Qt::CursorShape expected;
    } cases[] = {
        {{50, 40}, Qt::SizeFDiagCursor}, {{150, 40}, Qt::SizeBDiagCursor}, {{100, 40}, Qt::SizeVerCursor},
        {{150, 65}, Qt::SizeHorCursor},  {{20, 20}, Qt::CrossCursor},      {{300, 20}, Qt::ArrowCursor},
        {{100, 65}, Qt::BitmapCursor},
    };
    for (const auto& c : cases) {
        // updateCursor takes no position, so the real pointer is placed over the point first.
        QCursor::setPos(view.viewport()->mapToGlobal(c.pos));
        tool->updateCursor();
        EXPECT_EQ(view.viewport()->cursor().shape(), c.expected) << c.pos.x() << "," << c.pos.y();
    }
}

TEST_F(FrameToolTest, PaintShadesOnlyOutsideTheFrame)
{
    const auto tool = MakeTool();
    // Opaque, so that painting over the transparent image gives back exactly this colour.
    const QColor shade(10, 20, 30, 255);
    tool->SetShadeColor(shade);
    tool->SetFrameArea(QRectF(50, 40, 100, 50));
    const QImage idle = Paint(*tool);
    EXPECT_EQ(idle.pixelColor(10, 10), shade);
    EXPECT_EQ(idle.pixelColor(100, 65).alpha(), 0);
    EXPECT_NE(idle.pixelColor(75, 40).alpha(), 0) << "the outline";

    ASSERT_TRUE(Press(*tool, {20, 20}));
    EXPECT_EQ(Paint(*tool).pixelColor(300, 300).alpha(), 0) << "no shade while drawing";

    tool->SetVisible(false);
    const QImage hidden = Paint(*tool);
    EXPECT_EQ(hidden.pixelColor(10, 10).alpha(), 0);
}

using CropToolTest = FrameToolTest;

// Compares the whole ARGB value, so only fully opaque white counts. QRect's bottom and right are
// the last row and column inside it, hence the inclusive loops.
int WhitePixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    return count;
}

TEST_F(CropToolTest, StartsOverTheWholeImage)
{
    const auto tool = MakeTool<TestCropTool>();
    EXPECT_EQ(tool->GetFrameArea(), QRect(0, 0, 200, 100));
}

// Qt has separate codes for the main Return key and the keypad Enter. An arrow key still nudges
// the frame and adds no crop.
TEST_F(CropToolTest, ReturnAndEnterApplyTheCrop)
{
    const auto tool = MakeTool<TestCropTool>();
    EXPECT_TRUE(Key(*tool, Qt::Key_Return));
    EXPECT_TRUE(Key(*tool, Qt::Key_Enter));
    EXPECT_EQ(tool->crops, 2);
    EXPECT_FALSE(Key(*tool, Qt::Key_A));
    tool->SetFrameArea(QRectF(10, 10, 20, 20));
    EXPECT_TRUE(Key(*tool, Qt::Key_Left));
    EXPECT_EQ(tool->GetFrameArea(), QRect(9, 10, 20, 20));
    EXPECT_EQ(tool->crops, 2);
}

TEST_F(CropToolTest, PanelSetsTheFrameAndAppliesTheCropOverTheConnector)
{
    CropPanel panel;
    const auto tool = MakeTool<TestCropTool>();
    QSignalSpy announced(tool.get(), &DrawingToolCropBase::areaChanged);

    // From x = 20 there are 180 pixels to the right border, so 400 is cut to 180, and areaChanged
    // announces the cut area, not the requested one.
    emit panel.cropAreaChanged(QRect(20, 10, 400, 50));
    EXPECT_EQ(tool->GetFrameArea(), QRect(20, 10, 180, 50)) << "cut to the image";
    ASSERT_FALSE(announced.isEmpty());
    EXPECT_EQ(announced.last().at(0).toRect(), QRect(20, 10, 180, 50));

    emit panel.apply();
    EXPECT_EQ(tool->crops, 1);
}

// A frame from 0 to 32 covers 33 pixels with both ends counted and gets the grid; one from 0 to 31
// covers 32 and gets none.
TEST_F(CropToolTest, GridOnlyInFramesOfAtLeast33ViewportPixels)
{
    SetImageSize(32, 32);
    const auto tool = MakeTool<TestCropTool>();
    // Rows and columns 5 to 26, at least 5 pixels from the frame's sides, so that the outline is
    // not mistaken for the grid.
    const QRect inside(5, 5, 22, 22);
    EXPECT_GT(WhitePixels(Paint(*tool), inside), 0);

    tool->SetFrameArea(QRectF(0, 0, 31, 32));
    EXPECT_EQ(WhitePixels(Paint(*tool), inside), 0);
}

} // namespace
} // namespace Zantro::Varnel::Test

#include "FrameToolsTest.moc"
