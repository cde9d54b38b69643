/*
 * Drives the freehand lasso and the polygon against a real engine. Use() gives the engine the
 * matching painter and creates the tool; Press, Move and Key then call the tool's handlers
 * directly. The tool shows a PathItem while an outline is open and passes its points to the
 * engine, which turns the closed outline into a selection mask and one history entry. The masks
 * are compared with cv::fillPoly of the expected points, and Panels supplies the reset signal and
 * records what the tool tells the edit menu.
 */
#include "ConnectorPeers.h"
#include "DrawingToolsTestSupport.h"

#include <VarnelDrawingTools/DrawingTools/DrawingToolLassoPolygonImplT.h>
#include <VarnelDrawingTools/SceneItems/PathItem.h>

#include <PictureCore/SettingsPainterSel.h>

#include <QCursor>
#include <QKeyEvent>

#include <opencv2/imgproc.hpp>

#include <functional>

namespace Zantro::Varnel::VarnelDrawingTools::Test {
namespace {

using Lasso = DrawingToolLassoPolygonImplT<DrawingToolBaseLasso>;
using Polygon = DrawingToolLassoPolygonImplT<DrawingToolBasePolygon>;

class SelectionToolsTest : public EngineTest
{
protected:
    // The painter is set before the tool is created, so the engine expects the right kind of
    // stroke. On a repeated call the new tool exists before the assignment releases the old one.
    void Use(bool polygon)
    {
        if (polygon)
            core->SetPainter(PictureCore::SettingsPainterSelPolygon::Create());
        else
            core->SetPainter(PictureCore::SettingsPainterSelLasso::Create());
        tool = polygon ? Polygon::Create(view, core) : Lasso::Create(view, core);
    }
    bool Press(const QPointF& p, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent event = Mouse(QEvent::MouseButtonPress, p, button, button);
        return tool->HandleMousePressEvent(&event);
    }
    // No button is held: both tools follow the free mouse between clicks.
    bool Move(const QPointF& p)
    {
        QMouseEvent event = Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        return tool->HandleMouseMoveEvent(&event);
    }
    bool Key(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        return tool->HandleKeyPressEvent(&event);
    }
    // 1 while an outline is open, 0 when the tool is idle.
    std::size_t Outlines() const { return ItemsOf<PathItem>().size(); }
    // The number of points the engine holds for its first stroke, or 0 if it has none to give.
    std::size_t StrokePoints() const
    {
        std::vector<PictureCore::IPictureCoreDrawerPainter::PaintStroke> strokes;
        return core->GetStrokes(strokes) ? strokes.front().points.size() : 0;
    }

    // LINE_8 draws without smoothing, so the mask holds just 0 and 255 and can be compared
    // exactly.
    cv::Mat Filled(const std::vector<cv::Point>& outline) const
    {
        cv::Mat mask = cv::Mat::zeros(size.height(), size.width(), CV_8U);
        cv::fillPoly(mask, std::vector<std::vector<cv::Point>>{outline}, cv::Scalar(255), cv::LINE_8);
        return mask;
    }

    // Declared before the tool and therefore destroyed after it, so that the signal sent at the
    // tool's end still finds its receiver.
    Panels panels;
    boost::intrusive_ptr<IDrawingTool> tool;
};

TEST_F(SelectionToolsTest, AnOutlineClosedAtTheStartCircleBecomesTheEnginesSelection)
{
    struct Case
    {
        const char* name;
        bool polygon;
        std::vector<QPointF> clicks;
        std::vector<QPointF> moves;
        // What reaches the engine, the first point first.
        std::vector<cv::Point> outline;
    };
    // Points are rounded to pixels: the start (60.4, 50.6) arrives as (60, 51). The closing moves
    // end about 13 and 7 units from their starts. The lasso keeps its closing point and has 5
    // points; the polygon drops both moves and keeps its 4 corners.
    const Case cases[] = {
        {"freehand: every move is a point, the closing one too",
         false,
         {{60.4, 50.6}},
         {{300, 60}, {380, 240}, {120, 270}, {70, 60}},
         {{60, 51}, {300, 60}, {380, 240}, {120, 270}, {70, 60}}},
        {"polygon: every click is a corner, the closing move is not",
         true,
         {{60, 50}, {300, 60}, {380, 240}, {120, 270}},
         {{200, 200}, {65, 55}},
         {{60, 50}, {300, 60}, {380, 240}, {120, 270}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read per case, so that the check counts just the entry this outline adds.
        const int position = core->GetHistoryPosition();
        Use(c.polygon);
        for (const QPointF& p : c.clicks)
            ASSERT_TRUE(Press(p));
        EXPECT_EQ(Outlines(), 1u);
        for (const QPointF& p : c.moves)
            ASSERT_TRUE(Move(p));
        EXPECT_EQ(Outlines(), 0u) << "closed at the start circle";
        EXPECT_EQ(core->GetHistoryPosition(), position + 1);
        EXPECT_EQ(Differing(Mask(), Filled(c.outline)), 0) << "cv::fillPoly of the points";
        // Also returns the engine to having no selection, which the next case's mask comparison
        // relies on.
        core->Undo();
        EXPECT_FALSE(core->GetSelectionMask(-1)) << "undo restores";
        tool.reset();
    }
}

TEST_F(SelectionToolsTest, ReturnClosesAnOutlineOfMoreThanTwoPointsAndIsLeftAloneWhileIdle)
{
    Use(false);
    // An unhandled key returns false, so that it stays available to others.
    EXPECT_FALSE(Key(Qt::Key_Return)) << "idle";
    ASSERT_TRUE(Press({50, 50}));
    ASSERT_TRUE(Move({200, 60}));
    // The key is consumed even though two points are too few to close; the outline stays open and
    // can still grow.
    EXPECT_TRUE(Key(Qt::Key_Enter)) << "handled";
    EXPECT_EQ(Outlines(), 1u) << "two points do not make an outline";
    ASSERT_TRUE(Move({150, 200}));
    EXPECT_TRUE(Key(Qt::Key_Return));
    EXPECT_EQ(Outlines(), 0u);
    // The lasso is closed with its own three points; unlike the polygon it gets no corner at the
    // cursor.
    EXPECT_EQ(Differing(Mask(), Filled({{50, 50}, {200, 60}, {150, 200}})), 0);
    EXPECT_FALSE(Key(Qt::Key_Return));
}

TEST_F(SelectionToolsTest, APolygonFinishedByReturnGetsACornerAtTheCursor)
{
    Use(true);
    for (const QPointF& p : {QPointF(50, 50), QPointF(300, 40), QPointF(280, 250)})
        ASSERT_TRUE(Press(p));
    // The corner comes from the global cursor and not from an event, so the real cursor has to be
    // moved.
    QCursor::setPos(view.viewport()->mapToGlobal(ViewPoint({60, 240})));
    // Some platforms ignore setPos; the expected corner would then be wrong, so the test is
    // skipped.
    if (QCursor::pos() != view.viewport()->mapToGlobal(ViewPoint({60, 240})))
        GTEST_SKIP() << "the platform does not move the cursor";
    EXPECT_TRUE(Key(Qt::Key_Return));
    EXPECT_EQ(Differing(Mask(), Filled({{50, 50}, {300, 40}, {280, 250}, {60, 240}})), 0);
}

TEST_F(SelectionToolsTest, CancellingEndsAtMinusOneAndRecordsNothing)
{
    for (bool polygon : {false, true}) {
        SCOPED_TRACE(polygon ? "polygon" : "lasso");
        Use(polygon);
        ASSERT_TRUE(Press({50, 50}));
        ASSERT_TRUE(Press({200, 50}));
        Move({200, 200});
        // Must remove the outline, end the engine's painting and leave no history entry.
        tool->cancelDrawing();
        EXPECT_EQ(Outlines(), 0u);
        EXPECT_FALSE(core->IsPainting()) << "(-1, -1) cancels the run";
        EXPECT_EQ(core->GetHistoryCount(), 0);
        EXPECT_FALSE(Key(Qt::Key_Return)) << "idle again";
        EXPECT_FALSE(Press({10, 10}, Qt::RightButton) && Outlines() != 0) << "a right press starts nothing";
        EXPECT_EQ(Outlines(), 0u);
    }
}

TEST_F(SelectionToolsTest, AResetOfTheWorkspaceEndsTheOutlineWithoutTellingTheEngine)
{
    for (bool polygon : {false, true}) {
        SCOPED_TRACE(polygon ? "polygon" : "lasso");
        Use(polygon);
        ASSERT_TRUE(Press({50, 50}));
        ASSERT_TRUE(Press({120, 50}));
        Move({120, 120});
        // Taken before the reset, to show that the later move adds no point to the engine's
        // stroke.
        const std::size_t sent = StrokePoints();
        emit panels.beforeReset();
        EXPECT_EQ(Outlines(), 0u);
        EXPECT_TRUE(Move({200, 200})) << "a move after the reset finds no deleted item";
        EXPECT_EQ(StrokePoints(), sent) << "nothing more reaches the engine";
        EXPECT_FALSE(Key(Qt::Key_Return)) << "idle";
        ASSERT_TRUE(Press({30, 30}));
        EXPECT_EQ(Outlines(), 1u) << "the next press starts a new outline";
        // A count of 1 shows that the new outline starts a fresh stroke instead of continuing the
        // abandoned one.
        EXPECT_EQ(StrokePoints(), 1u);
        tool->cancelDrawing();
    }
}

TEST_F(SelectionToolsTest, ARightClickTellsTheEditMenuWhetherItHitTheSelection)
{
    Use(false);
    ASSERT_TRUE(Press({100, 100}));
    // A right press while the outline is open is answered, but does not end the outline: the moves
    // below still close it.
    ASSERT_TRUE(Press({300, 100}, Qt::RightButton));
    EXPECT_EQ(panels.clicks, std::vector<int>{0}) << "no mask yet";
    // The last move, to (90, 110), lies about 14 units from the start at (100, 100) and closes the
    // outline.
    for (const QPointF& p : {QPointF(300, 110), QPointF(250, 250), QPointF(90, 110)})
        Move(p);
    ASSERT_GT(cv::countNonZero(Mask()), 0);
    panels.clicks.clear();

    struct Case
    {
        const char* name;
        QPointF at;
        Qt::MouseButton button;
        std::vector<int> sent;
    };
    const Case cases[] = {
        {"selected pixel", {240, 150}, Qt::RightButton, {MenuActionCopy}},
        {"unselected pixel", {20, 280}, Qt::RightButton, {MenuActionNone}},
        {"off the image", {-10, -10}, Qt::RightButton, {MenuActionNone}},
        {"a left click says nothing", {240, 150}, Qt::LeftButton, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panels.clicks.clear();
        EXPECT_TRUE(Press(c.at, c.button));
        EXPECT_EQ(panels.clicks, c.sent);
        // The left click opened a new outline, which has to be dropped before the next step; after
        // the right clicks nothing is open.
        tool->cancelDrawing();
    }
    panels.clicks.clear();
    // Releasing the tool sends MenuActionNone, so that the menu does not keep the answer of a tool
    // that is gone.
    tool.reset();
    EXPECT_EQ(panels.clicks, std::vector<int>{MenuActionNone}) << "the tool's end";
}

TEST_F(SelectionToolsTest, TheToolsShowTheirCursorsOutsideDragMode)
{
    for (auto [polygon, picture] :
         {std::pair{false, ":/VarnelUtil/Cursors/lasso.png"}, {true, ":/VarnelUtil/Cursors/polygon.png"}}) {
        SCOPED_TRACE(picture);
        // Reset to an arrow, so that the cursor found afterwards must come from the new tool.
        view.viewport()->setCursor(Qt::ArrowCursor);
        Use(polygon);
        const QPixmap expected(picture);
        // A null pixmap would mean the resource is missing, and two null images would compare as
        // equal.
        ASSERT_FALSE(expected.isNull());
        const QCursor shown = view.viewport()->cursor();
        EXPECT_EQ(shown.pixmap().toImage(), expected.toImage());
        EXPECT_EQ(shown.hotSpot(), QPoint(1, 1));
        view.setDragMode(QGraphicsView::ScrollHandDrag);
        view.viewport()->setCursor(Qt::OpenHandCursor);
        // In drag mode the call must leave the hand in place.
        tool->updateCursor();
        EXPECT_EQ(view.viewport()->cursor().shape(), Qt::OpenHandCursor);
        // Restored for the next pass, whose tool has to show its own cursor again.
        view.setDragMode(QGraphicsView::NoDrag);
    }
}

} // namespace
} // namespace Zantro::Varnel::VarnelDrawingTools::Test
