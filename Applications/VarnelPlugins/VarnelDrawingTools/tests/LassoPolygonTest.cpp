// One magnetic lasso outline and the helper that holds several and coalesces their changes.
#include <VarnelDrawingTools/DrawingTools/LassoMagnetic/LassoPolygon.h>
#include <VarnelDrawingTools/DrawingTools/LassoMagnetic/LassoPolygonsHelper.h>

#include <VarnelDrawingTools/SceneItems/PathItem.h>
#include <VarnelDrawingTools/SceneItems/PointButtonItem.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelDrawingTools::Test {
namespace {

class LassoPolygonTest : public ::testing::Test
{
protected:
    LassoPolygonTest() : view(&scene) { view.resize(500, 400); }

    // Indices of the vertices that carry buttons.
    static std::vector<int> Anchors(const LassoPolygon& polygon)
    {
        // Walks all vertices and the anchors side by side, relying on both being in path order.
        // The first vertex equal to the next anchor is taken, so test outlines should not repeat
        // an anchor's coordinates on an earlier plain vertex.
        const QPolygon all = polygon.Polygon(false);
        const QPolygon anchors = polygon.Polygon(true);
        std::vector<int> indices;
        for (int i = 0, a = 0; i < all.size() && a < anchors.size(); ++i)
            if (all[i] == anchors[a]) {
                indices.push_back(i);
                ++a;
            }
        return indices;
    }

    // Counts the buttons in the scene, so the number covers all outlines alive at that moment and
    // not just one.
    int Buttons() const
    {
        int count = 0;
        for (QGraphicsItem* item : scene.items())
            count += dynamic_cast<PointButtonItem*>(item) != nullptr;
        return count;
    }

    // Declared before the view, which takes its address: the scene is then built first and
    // destroyed last. Its size also sets the image limits that the tests on moving and rebuilding
    // run into.
    QGraphicsScene scene{0, 0, 400, 300};
    QGraphicsView view;
};

// Makes a zigzag with x growing by 10 and y switching between y and y + 10, so no two points
// coincide. Line(3) is (10, 10), (20, 20), (30, 10).
QVector<QPoint> Line(int count, int y = 10)
{
    QVector<QPoint> points;
    for (int i = 0; i < count; ++i)
        points << QPoint(10 + 10 * i, y + (i % 2) * 10);
    return points;
}

TEST_F(LassoPolygonTest, AddingPointsGivesEverySeventhAButton)
{
    LassoPolygon polygon(view, nullptr, false, {}, {});
    polygon.AddPoint({5, 5}, false);
    polygon.AddPoint({5, 5}, false);
    EXPECT_EQ(polygon.Count(), 1) << "a repeated point is not added";
    // The point (5, 5) holds index 0, so these nine take 1 to 9, and the next button falls on
    // index 7. The last point, at index 10, gets one out of turn because its flag asks for it.
    for (const QPoint& p : Line(9))
        polygon.AddPoint(p, false);
    EXPECT_EQ(Anchors(polygon), (std::vector<int>{0, 7}));
    polygon.AddPoint({200, 200}, true);
    EXPECT_EQ(Anchors(polygon), (std::vector<int>{0, 7, 10}));
    EXPECT_EQ(Buttons(), 3);
}

TEST_F(LassoPolygonTest, ClosingDropsARepeatedFirstPointAndFixesTheOrientation)
{
    LassoPolygon polygon(view, nullptr, false, {}, {});
    QSignalSpy changed(&polygon, &LassoPolygon::changed);
    polygon.Close();
    EXPECT_EQ(changed.count(), 0) << "an empty outline closes silently";
    // The fifth point equals the first but not the one before it, so AddPoint() accepts it and
    // Close() has to take it out, leaving four.
    for (const QPoint& p : {QPoint(10, 10), QPoint(100, 10), QPoint(100, 100), QPoint(10, 100), QPoint(10, 10)})
        polygon.AddPoint(p, false);
    polygon.Close();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(polygon.Count(), 4);
    EXPECT_TRUE(polygon.IsNegative()) << "clockwise on screen";
    LassoPolygon single(view, nullptr, false, {QPoint(3, 3)}, {});
    EXPECT_EQ(single.Count(), 0) << "closing a single vertex removes it";
}

TEST_F(LassoPolygonTest, DeletingTheFirstAnchorStartsAtTheNextOne)
{
    QVector<QPoint> points = Line(10);
    LassoPolygon polygon(view, nullptr, false, points, {points[0], points[4]});
    ASSERT_EQ(Anchors(polygon), (std::vector<int>{0, 4}));
    QSignalSpy changed(&polygon, &LassoPolygon::changed);
    polygon.DeletePoint(0, true);
    EXPECT_EQ(changed.count(), 1);
    const QPolygon after = polygon.Polygon(false);
    EXPECT_EQ(after.first(), points[4]);
    // Only the old first vertex disappears. The path now starts at the anchor with index 4, and
    // the vertices 1 to 3 that lay before it move behind the end, so the closed outline keeps its
    // order.
    EXPECT_EQ(after, QPolygon(points.mid(4) + points.mid(1, 3)));
    // With a single anchor left, the front is not deleted but the change is still told.
    LassoPolygon lone(view, nullptr, false, Line(5), {Line(5)[0]});
    QSignalSpy loneChanged(&lone, &LassoPolygon::changed);
    lone.DeletePoint(0, true);
    EXPECT_EQ(lone.Count(), 5);
    EXPECT_EQ(loneChanged.count(), 1);
}

TEST_F(LassoPolygonTest, TrimToDropsWhatTheCursorMovedBackOver)
{
    LassoPolygon polygon(view, nullptr, false, {}, {});
    polygon.AddPoint({0, 0}, true);
    for (int x : {10, 20, 30, 40})
        polygon.AddPoint({x, 0}, false);
    // TrimTo() returns the vertex the outline now ends with, here still the last one.
    EXPECT_EQ(polygon.TrimTo({50, 0}), QPoint(40, 0)) << "farther than every vertex: nothing goes";
    EXPECT_EQ(polygon.Count(), 5);
    // (25, 3) is equally far from (20, 0) and (30, 0); the earlier vertex wins, and both later
    // ones go.
    EXPECT_EQ(polygon.TrimTo({25, 3}), QPoint(20, 0));
    EXPECT_EQ(polygon.Count(), 3);
    EXPECT_EQ(polygon.TrimTo({1, 0}), QPoint(0, 0)) << "back to the anchor";
    // An outline emptied by deletion and refilled has no anchor: its first vertex serves as one.
    LassoPolygon bare(view, nullptr, false, Line(10), {});
    bare.DeletePoints(0, bare.Count(), false);
    for (int x : {0, 10, 20, 30})
        bare.AddPoint({x, 0}, false);
    ASSERT_TRUE(bare.Polygon(true).isEmpty());
    // With no button in the outline, trimming still works back from the end. (15, 0) is halfway
    // between two vertices, and again the earlier one is kept.
    EXPECT_EQ(bare.TrimTo({15, 0}), QPoint(10, 0));
    bare.MoveAnchorBy(0, {5, 5});
    EXPECT_EQ(bare.Polygon(false).first(), QPoint(5, 5));
}

TEST_F(LassoPolygonTest, MovingAnAnchorStaysOnTheImageAndRespacesItsNeighbours)
{
    const QVector<QPoint> points{{50, 50}, {60, 50},  {70, 50},  {80, 50},  {90, 50},  {90, 60},  {90, 70}, {90, 80},
                                 {90, 90}, {90, 100}, {80, 100}, {70, 100}, {60, 100}, {50, 100}, {50, 75}};
    // The anchors are at indices 0, 4, 5 and 14. Anchor 4 thus has three plain vertices on one
    // side and another anchor directly on the other.
    LassoPolygon polygon(view, nullptr, false, points, {points[0], points[4], points[5], points[14]});
    polygon.MoveAnchorBy(4, {0, -40});
    const QPolygon moved = polygon.Polygon(false);
    EXPECT_EQ(moved[4], QPoint(90, 10));
    // The plain vertices back to anchor 0 lie evenly on the new line; the far side stays.
    EXPECT_EQ(moved.mid(1, 3), QPolygon(QVector<QPoint>{QPoint(60, 40), QPoint(70, 30), QPoint(80, 20)}));
    EXPECT_EQ(moved.mid(5), QPolygon(points.mid(5)));
    // The move asks for (1090, -990), and each coordinate is limited on its own to the 400 by 300
    // image.
    polygon.MoveAnchorBy(4, {1000, -1000});
    EXPECT_EQ(polygon.Polygon(false)[4], QPoint(399, 0)) << "the last column and row";
}

TEST_F(LassoPolygonTest, RecordRoundTripAndRebuild)
{
    const QVector<QPoint> points{{10, 10}, {60, 10}, {60, 60}, {10, 60}};
    LassoPolygon polygon(view, nullptr, true, points, {points[0], points[2]});
    const PictureCore::LassoInfoDetails::Lasso record = polygon.GetLasso();
    EXPECT_TRUE(record.minus);
    ASSERT_EQ(record.points.size(), 4u);
    EXPECT_TRUE(record.points[2].anchor);
    EXPECT_FALSE(record.points[1].anchor);

    // Starts as an empty plus outline, so the points, the anchors and the minus flag checked below
    // can only come from the record.
    LassoPolygon copy(view, nullptr, false, {}, {});
    copy.SetLasso(record);
    EXPECT_EQ(copy.Polygon(false), QPolygon(points));
    EXPECT_EQ(copy.Polygon(true), QPolygon(QVector<QPoint>{points[0], points[2]}));
    EXPECT_TRUE(copy.IsMinus());
    const int buttons = Buttons();
    copy.SetLasso(record);
    EXPECT_EQ(Buttons(), buttons) << "the record held changes nothing";

    // Points off the image (a session of another picture) are dropped.
    PictureCore::LassoInfoDetails::Lasso damaged = record;
    // The extra point is also marked as an anchor, so a button for it has to be left out along
    // with the vertex.
    damaged.points.push_back({2000000000, -2000000000, true});
    LassoPolygon rebuilt(view, nullptr, false, {}, {});
    rebuilt.SetLasso(damaged);
    EXPECT_EQ(rebuilt.Polygon(false), QPolygon(points));
}

class LassoPolygonsHelperTest : public LassoPolygonTest
{
protected:
    void Add() { helper.AddPolygon(view, nullptr, false, Line(5), {}); }

    // As a member of the derived fixture the helper is destroyed before the view and the scene, so
    // its outlines go while both still exist.
    LassoPolygonsHelper helper;
};

TEST_F(LassoPolygonsHelperTest, ChangesAreCoalescedOrDropped)
{
    QSignalSpy applied(&helper, &LassoPolygonsHelper::applyChanges);
    Add();
    EXPECT_EQ(applied.count(), 1);
    helper.SetBlocked(true);
    Add();
    Add();
    // Emitted by hand to stand for an edit of an outline; it has to join the two additions in the
    // one report that follows.
    emit helper.PolygonAt(0)->changed();
    EXPECT_EQ(applied.count(), 1);
    helper.SetBlocked(false);
    EXPECT_EQ(applied.count(), 2) << "one report for the blocked burst";
    helper.SetBlocked(false);
    EXPECT_EQ(applied.count(), 2) << "nothing pending";
    // Unlike blocking, disabling keeps nothing for later: neither enabling again nor Flush()
    // brings the addition back.
    helper.SetEnabled(false);
    Add();
    helper.SetEnabled(true);
    helper.Flush();
    EXPECT_EQ(applied.count(), 2) << "disabled changes are never reported";
    helper.RemovePolygon(0, true);
    EXPECT_EQ(applied.count(), 3);
    helper.Clear(true);
    EXPECT_EQ(applied.count(), 4);
    helper.Clear(true);
    EXPECT_EQ(applied.count(), 4) << "clearing nothing reports nothing";
    // Clearing also has to take the outlines' buttons out of the scene.
    EXPECT_EQ(Buttons(), 0);
}

TEST_F(LassoPolygonsHelperTest, FindVertex)
{
    // With no outlines there is no vertex to return, and index -1 says so.
    EXPECT_EQ(helper.FindVertex({1, 1}).second, -1);
    Add();
    helper.AddPolygon(view, nullptr, false, Line(6, 100), {});
    const auto [outline, index] = helper.FindVertex(Line(6, 100)[2]);
    EXPECT_EQ(outline.data(), helper.PolygonAt(1));
    EXPECT_EQ(index, 2);
    // The search is for the nearest vertex, with no limit on the distance: (399, 299) is far from
    // everything, and the closest is the last vertex of the second outline, (60, 110).
    const auto [last, lastIndex] = helper.FindVertex({399, 299});
    EXPECT_EQ(last.data(), helper.PolygonAt(1));
    EXPECT_EQ(lastIndex, 5);
    EXPECT_EQ(helper.FindIf([](const LassoPolygon& p) { return p.Count() == 6; }) - helper.Polygons().begin(), 1);
}

} // namespace
} // namespace Zantro::Varnel::VarnelDrawingTools::Test
