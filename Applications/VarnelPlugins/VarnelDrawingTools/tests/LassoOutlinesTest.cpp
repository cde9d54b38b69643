// Splitting and merging lasso outlines: the loop decomposition, the merge mask and its traced
// contours against OpenCV, and merged areas against Boost.Geometry's union and difference.
#include "DrawingToolsTestSupport.h"

#include <VarnelDrawingTools/DrawingTools/LassoMagnetic/LassoGeometry.h>
#include <VarnelDrawingTools/DrawingTools/LassoMagnetic/LassoOutlines.h>
#include <VarnelDrawingTools/DrawingTools/LassoMagnetic/LassoSegment.h>

#include <ConfIface/FrameInfo.h>
#include <Paramstore/Color.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <random>
#include <tuple>

namespace Zantro::Varnel::VarnelDrawingTools::Test {
namespace {

using namespace LassoOutlines;
namespace bg = boost::geometry;
using BgPoint = bg::model::d2::point_xy<double>;
using BgPolygon = bg::model::polygon<BgPoint, false, false>;
using BgMulti = bg::model::multi_polygon<BgPolygon>;

QPolygon Poly(std::initializer_list<QPoint> points)
{
    return QPolygon(QVector<QPoint>(points));
}

// The corners run clockwise on screen, and w and h are distances between vertices: Rect(0, 0, 10,
// 10) has corners at 0 and 10, so filled with its border it covers 11 pixels each way.
QPolygon Rect(int x, int y, int w, int h)
{
    return Poly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

// Boost's set operations need each ring to run the way its polygon type declares. correct()
// reverses a ring that does not, so outlines can be passed in either direction; it does not
// untangle self-crossing ones.
BgPolygon Bg(const QPolygon& polygon)
{
    BgPolygon result;
    for (const QPoint& p : polygon)
        result.outer().push_back({double(p.x()), double(p.y())});
    bg::correct(result);
    return result;
}

std::vector<cv::Point> Cv(const QPolygon& polygon)
{
    std::vector<cv::Point> points;
    for (const QPoint& p : polygon)
        points.emplace_back(p.x(), p.y());
    return points;
}

TEST(LassoOutlines, DecomposeSimpleFigureEightAndZeroAreaLoops)
{
    {
        const QPolygon square = Rect(0, 0, 10, 10);
        // The flag of a loop that needs no splitting is handed through rather than computed, so a
        // caller has to pass the right one.
        const Decomposition parts = Decompose(square, true);
        EXPECT_TRUE(parts.crossings.isEmpty());
        ASSERT_EQ(parts.loops.size(), 1u);
        EXPECT_EQ(parts.loops[0], Loop(square, true)) << "the given flag, whatever the polygon";
        const QPolygon flat = Poly({{0, 0}, {5, 0}, {10, 0}});
        EXPECT_EQ(Decompose(flat, false).loops, std::vector<Loop>{Loop(flat, false)}) << "even without area";
    }
    for (bool negative : {false, true}) {
        // The first and third edges cross at (5, 5), which gives the triangles (0, 0), (5, 5), (0,
        // 10) and (5, 5), (10, 10), (10, 0). They run in opposite directions, so flipping the flag
        // swaps their order.
        const Decomposition eight = Decompose(Poly({{0, 0}, {10, 10}, {10, 0}, {0, 10}}), negative);
        EXPECT_EQ(eight.crossings, Poly({{5, 5}}));
        ASSERT_EQ(eight.loops.size(), 2u);
        for (const Loop& loop : eight.loops) {
            EXPECT_TRUE(loop.first.contains(QPoint(5, 5)));
            EXPECT_EQ(loop.first.size(), 3);
        }
        EXPECT_EQ(eight.loops[0].second, negative) << "the loop of the given orientation first";
        EXPECT_NE(eight.loops[1].second, negative);
    }
    // A tail out and back along one line splits off as a loop without area, which goes.
    const Decomposition tail =
        Decompose(Poly({{0, 0}, {10, 0}, {10, 10}, {15, 15}, {20, 20}, {10, 10}, {0, 10}}), true);
    // No two edges cut through each other here: (10, 10) is reported because the path visits it
    // twice. The loop between the visits, (10, 10), (15, 15), (20, 20), encloses nothing, and the
    // square is left.
    EXPECT_EQ(tail.crossings, Poly({{10, 10}}));
    ASSERT_EQ(tail.loops.size(), 1u);
    EXPECT_EQ(tail.loops[0].first, Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
}

TEST(LassoOutlines, InsertCrossingsInPathOrder)
{
    QPolygon eight = Poly({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    InsertCrossings(eight);
    EXPECT_EQ(eight, Poly({{0, 0}, {5, 5}, {10, 10}, {10, 0}, {5, 5}, {0, 10}}));
    // Two crossings on the first edge go in by their distance from its start.
    QPolygon zigzag = Poly({{0, 0}, {30, 0}, {30, 10}, {20, -10}, {10, 10}});
    // Edge (30, 10) to (20, -10) cuts the first edge at x = 25, and the later edge (20, -10) to
    // (10, 10) cuts it at x = 15. In the order of the edges 25 would come first, so the result
    // shows that the distance decides.
    InsertCrossings(zigzag);
    EXPECT_EQ(zigzag, Poly({{0, 0}, {15, 0}, {25, 0}, {30, 0}, {30, 10}, {25, 0}, {20, -10}, {15, 0}, {10, 10}}));
}

// The sweep finds what comparing every two edges finds, on random self-crossing outlines.
TEST(LassoOutlines, InsertCrossingsAsEveryPairOfEdges)
{
    std::mt19937 random(5);
    std::uniform_int_distribution<int> coordinate(0, 60);
    for (int round = 0; round < 300; ++round) {
        QPolygon polygon;
        const int n = std::uniform_int_distribution<int>(3, 14)(random);
        for (int i = 0; i < n; ++i)
            polygon << QPoint(coordinate(random), coordinate(random));
        // Each record is an edge number, the squared distance of the crossing from that edge's
        // start, and the crossing's x and y. Comparing the tuples thus sorts by edge and then
        // along the edge.
        std::vector<std::tuple<int, std::int64_t, int, int>> records;
        // Edge j runs from vertex j - 1 to vertex j. The wrap turns vertex n into vertex 0, which
        // makes edge n the closing edge.
        const auto vertex = [&](int i) {
            return polygon[i % n];
        };
        // Starting j at i + 2 skips neighbouring edges, which always share a vertex. Edges 1 and n
        // are neighbours as well and are still compared, but they meet at vertex 0, and the end
        // point test below drops that.
        for (int i = 1; i <= n - 2; ++i)
            for (int j = i + 2; j <= n; ++j) {
                const auto crossing =
                    LassoSegment(vertex(i - 1), vertex(i)).Intersection(LassoSegment(vertex(j - 1), vertex(j)));
                if (!crossing.found)
                    continue;
                const QPoint x = crossing.point;
                // The crossing is recorded for both edges, each on its own terms: where it falls
                // on an end of one edge, that edge already has the vertex, while the other may
                // still need it.
                for (int edge : {i, j})
                    if (x != vertex(edge - 1) && x != vertex(edge)) {
                        const QPoint d = x - vertex(edge - 1);
                        records.emplace_back(edge, std::int64_t(d.x()) * d.x() + std::int64_t(d.y()) * d.y(), x.x(),
                                             x.y());
                    }
            }
        std::sort(records.begin(), records.end());
        // Several edges can cross one edge at the same pixel after rounding. Equal records are
        // adjacent once sorted, so unique() leaves one vertex for them.
        records.erase(std::unique(records.begin(), records.end()), records.end());
        QPolygon expected = polygon;
        // Edge e ends at index e, so a new vertex goes in there, moved on by the k inserted before
        // it. The figure eight above has records for edges 1 and 3, which go in at 0 + 1 = 1 and 1
        // + 3 = 4. For the closing edge the index is the end of the polygon.
        for (std::size_t k = 0; k < records.size(); ++k)
            expected.insert(int(k) + std::get<0>(records[k]), QPoint(std::get<2>(records[k]), std::get<3>(records[k])));
        QPolygon found = polygon;
        InsertCrossings(found);
        ASSERT_EQ(found, expected) << "round " << round;
    }
}

TEST(LassoOutlines, CrossingsBetweenIncludeClosingEdges)
{
    // Point (5, 10) lies on the left side of the second square, which is its closing edge from (5,
    // 15) to (5, 5), so it is found only if that edge takes part. The third square meets nothing
    // and adds nothing.
    const PointSet crossings = CrossingsBetween({Rect(0, 0, 10, 10), Rect(5, 5, 10, 10), Rect(100, 100, 2, 2)});
    EXPECT_EQ(std::vector<QPoint>(crossings.begin(), crossings.end()), (std::vector<QPoint>{{5, 10}, {10, 5}}));
}

TEST(LassoOutlines, WalkHierarchyLevelByLevel)
{
    // 0 outer with a sibling 3; 1 a hole of 0; 2 an island in the hole.
    const std::vector<Hierarchy> tree{{3, -1, 1, -1}, {-1, -1, 2, 0}, {-1, -1, -1, 1}, {-1, 0, -1, -1}};
    using Walk = std::vector<std::pair<int, bool>>;
    // Each entry holds next sibling, previous sibling, first child and parent, with -1 for none,
    // as OpenCV lays them out. The flag starts at the given value and flips with each level down,
    // so both siblings at the top share it and the island gets it back.
    EXPECT_EQ(WalkHierarchy(tree, false), (Walk{{0, false}, {3, false}, {1, true}, {2, false}}));
    EXPECT_EQ(WalkHierarchy(tree, true), (Walk{{0, true}, {3, true}, {1, false}, {2, true}}));
    EXPECT_TRUE(WalkHierarchy({}, false).empty());
    // A damaged tree that links back ends.
    EXPECT_EQ(WalkHierarchy({{1, -1, -1, -1}, {0, 0, -1, -1}}, false), (Walk{{0, false}, {1, false}}));
}

TEST(LassoOutlines, SnapContourMovesNearVerticesKeepsCornersAndInsertsAnchors)
{
    // A square traced pixel by pixel along its top edge, with set points near its corners.
    const QPolygon contour = Poly({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
    struct Case
    {
        const char* name;
        std::vector<QPoint> set;
        QPolygon expected;
    };
    // All but the last row turn on the flat vertex (5, 0): (5, 2) is 2 away and takes its place,
    // (5, 3) is 3 away and does not, and (4, 1) and (6, 1) are both √2 away, so neither wins. (10,
    // 4) is too far from any vertex to move one, but lies on the right side.
    const Case cases[] = {
        {"no set points: the right-angle corners stay, the flat vertex goes",
         {},
         Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}})},
        {"a set point 2 pixels away replaces the vertex", {{5, 2}}, Poly({{0, 0}, {5, 2}, {10, 0}, {10, 10}, {0, 10}})},
        {"at 3 pixels it does not (and the flat vertex goes)", {{5, 3}}, Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}})},
        {"two equally near points cancel", {{4, 1}, {6, 1}}, Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}})},
        {"a set point on an edge becomes a vertex", {{10, 4}}, Poly({{0, 0}, {10, 0}, {10, 4}, {10, 10}, {0, 10}})},
    };
    for (const Case& c : cases) {
        QPolygon anchors;
        const QPolygon snapped = SnapContour(contour, PointSet(c.set.begin(), c.set.end()), anchors);
        EXPECT_EQ(snapped, c.expected) << c.name;
    }
    // The anchors are passed in and out: the points given steer the insertion, and the corners
    // that were kept are appended behind them.
    QPolygon anchors = Poly({{5, 10}});
    EXPECT_EQ(SnapContour(contour, {}, anchors), Poly({{0, 0}, {10, 0}, {10, 10}, {5, 10}, {0, 10}}))
        << "an anchor on an edge is inserted";
    EXPECT_EQ(anchors, Poly({{5, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}})) << "kept corners become anchors";
    // Vertices at y = 0 and y = 1 cover only two pixel rows, so the whole contour is dropped.
    QPolygon none;
    EXPECT_TRUE(SnapContour(Rect(0, 0, 10, 1), {}, none).isEmpty()) << "under 3 pixels high";
}

// Helpers on one small image for comparing the mask and the merged loops with references made by
// OpenCV and Boost.
class LassoMergeTest : public ::testing::Test
{
protected:
    static constexpr int W = 120, H = 90;

    // RasterizeOutlines() also fills in anchors and points; tests that look only at the mask
    // discard both here.
    static LassoOutlines::Mask Rasterize(bool firstMinus, const std::vector<Outline>& outlines,
                                         const boost::intrusive_ptr<const Proc::IDataVideo>& alpha = {})
    {
        QPolygon anchors;
        PointSet points;
        return RasterizeOutlines(firstMinus, outlines, QSize(W, H), anchors, points, alpha);
    }

    // The mask over the whole image.
    static cv::Mat Whole(const LassoOutlines::Mask& mask)
    {
        // The mask's frame covers just part of the image and origin says where it sits, so it is
        // pasted into a black image of full size before comparing. The target has to match it in
        // size and type: otherwise copyTo() would allocate a new matrix and leave this image
        // black.
        cv::Mat whole = cv::Mat::zeros(H, W, CV_8U);
        const cv::Mat part = MatOf(mask.frame);
        part.copyTo(whole(cv::Rect(mask.origin.x(), mask.origin.y(), part.cols, part.rows)));
        return whole;
    }

    // The reference paints in list order, so a later outline overwrites earlier ones: 255 where
    // its sign equals firstMinus, 0 otherwise. cv::fillPoly() paints the border pixels too.
    static cv::Mat FillPoly(bool firstMinus, const std::vector<Outline>& outlines)
    {
        cv::Mat expected = cv::Mat::zeros(H, W, CV_8U);
        for (const Outline& outline : outlines)
            if (!outline.vertices.isEmpty())
                cv::fillPoly(expected, std::vector<std::vector<cv::Point>>{Cv(outline.vertices)},
                             cv::Scalar(outline.minus == firstMinus ? 255 : 0));
        return expected;
    }

    // The sign comes from the minus flag and not from the direction of the loop, hence the
    // absolute value. Halving undoes the doubled sum. A hole subtracts and an island in it adds
    // again.
    static double SelectedArea(const std::vector<Loop>& loops, bool firstMinus)
    {
        double area = 0;
        for (const auto& [loop, minus] : loops)
            area += (minus == firstMinus ? 1 : -1) * std::abs(double(DoubledSignedArea(loop))) / 2;
        return area;
    }
};

TEST_F(LassoMergeTest, MaskIsTheOutlinesFilledInOrder)
{
    // The outlines overlap, so their order shows in the result, and the empty one at the end must
    // change nothing. With firstMinus true the roles swap: the triangle is filled, and the small
    // rectangle after it is cut out.
    const std::vector<Outline> outlines{{Rect(10, 10, 60, 50), {}, false},
                                        {Poly({{30, 20}, {90, 40}, {40, 70}}), {}, true},
                                        {Rect(35, 35, 10, 10), {}, false},
                                        {{}, {}, true}};
    for (bool firstMinus : {false, true}) {
        const auto mask = Rasterize(firstMinus, outlines);
        // An assertion, because Whole() reads the frame and there is nothing to read without one.
        ASSERT_TRUE(mask.frame);
        EXPECT_EQ(Differing(Whole(mask), FillPoly(firstMinus, outlines)), 0) << firstMinus;
    }
}

TEST_F(LassoMergeTest, MaskOverFullyTransparentPixelsOnlyIsNone)
{
    Conf::FrameInfo info;
    info.width = W;
    info.height = H;
    auto alpha = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(PIX_FMT_GRAY8, info);
    alpha->Fill(Color::Black());
    // Opaque only on the right half.
    const Proc::PlaneWritable plane = alpha->GetPlane(0);
    // The end pointer is one past the last column, so columns 60 to 119 become 255.
    for (int y = 0; y < H; ++y)
        std::fill(plane.GetOffsetPtr(W / 2, std::size_t(y)), plane.GetOffsetPtr(W, std::size_t(y)), 255);
    // This rectangle ends at column 25, inside the transparent half, so no frame is returned. The
    // second one in the next check starts at column 70, and a single outline over opaque pixels is
    // enough to get a mask.
    EXPECT_FALSE(Rasterize(false, {{Rect(5, 5, 20, 20), {}, false}}, alpha).frame);
    EXPECT_TRUE(Rasterize(false, {{Rect(5, 5, 20, 20), {}, false}, {Rect(70, 5, 10, 10), {}, false}}, alpha).frame);
    EXPECT_TRUE(MergeOutlines(false, {{Rect(5, 5, 20, 20), {}, false}}, QSize(W, H), alpha).loops.empty());
}

TEST_F(LassoMergeTest, TracedContoursAreOpenCvs)
{
    // An outer region with a hole and an island in the hole, and a second region.
    const std::vector<Outline> outlines{{Rect(5, 5, 70, 70), {}, false},
                                        {Rect(15, 15, 50, 50), {}, true},
                                        {Rect(30, 30, 10, 15), {}, false},
                                        {Poly({{85, 10}, {115, 30}, {90, 80}}), {}, false}};
    const auto mask = Rasterize(false, outlines);
    const Contours traced = FindContours(mask);
    std::vector<std::vector<cv::Point>> expected;
    std::vector<cv::Vec4i> hierarchy;
    // CHAIN_APPROX_NONE keeps every border pixel instead of shortening straight runs, so the
    // contours can be compared point by point.
    cv::findContours(Whole(mask), expected, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_NONE);
    std::vector<std::vector<cv::Point>> found;
    for (const QPolygon& contour : traced.contours)
        found.push_back(Cv(contour));
    // The order in which contours are found is left open by sorting both lists. The points within
    // a contour are not sorted, so its starting point and direction still have to match. cv::Point
    // has no ordering of its own, so pairs of x and y supply one.
    const auto byPoints = [](const auto& a, const auto& b) {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(),
            [](const cv::Point& p, const cv::Point& q) { return std::make_pair(p.x, p.y) < std::make_pair(q.x, q.y); });
    };
    std::sort(found.begin(), found.end(), byPoints);
    std::sort(expected.begin(), expected.end(), byPoints);
    EXPECT_EQ(found, expected);
    ASSERT_EQ(traced.hierarchy.size(), traced.contours.size());
    // Outer regions plus, the hole minus, the island plus again.
    const auto walk = WalkHierarchy(traced.hierarchy, false);
    ASSERT_EQ(walk.size(), 4u);
    int minusLoops = 0;
    for (const auto& [index, minus] : walk) {
        const QRect box = traced.contours[std::size_t(index)].boundingRect();
        // The width tells the hole from the rest. Its contour runs over the pixels around the
        // cleared area, columns 14 to 66, and is 53 wide; the outer region is 71, the island 11
        // and the triangle 31 wide.
        EXPECT_EQ(minus, box.width() > 40 && box.width() < 60) << index;
        minusLoops += minus;
    }
    EXPECT_EQ(minusLoops, 1);
}

TEST_F(LassoMergeTest, MergedAreasMatchBoostUnionAndDifference)
{
    const QPolygon a = Rect(10, 10, 50, 40);
    const QPolygon b = Poly({{40, 20}, {100, 15}, {90, 70}, {35, 60}});
    const QPolygon inner = Rect(25, 20, 15, 15);
    const auto perimeter = [](const BgMulti& shape) {
        return bg::perimeter(shape);
    };
    struct Case
    {
        const char* name;
        std::vector<Outline> outlines;
        BgMulti expected;
    };
    BgMulti united, cut, holed;
    bg::union_(Bg(a), Bg(b), united);
    bg::difference(Bg(a), Bg(b), cut);
    bg::difference(Bg(a), Bg(inner), holed);
    const Case cases[] = {
        {"union of two plus outlines", {{a, {}, false}, {b, {}, false}}, united},
        {"a minus outline cuts", {{a, {}, false}, {b, {}, true}}, cut},
        {"a minus outline inside leaves a hole", {{a, {}, false}, {inner, {}, true}}, holed},
    };
    for (const Case& c : cases) {
        const std::vector<Loop> merged = MergeOutlines(false, c.outlines, QSize(W, H), {}).loops;
        ASSERT_FALSE(merged.empty()) << c.name;
        // Moving a border by up to one pixel changes the area by about the length of the border,
        // so the perimeter serves as tolerance. For the holed shape the area is 2000 - 225 = 1775
        // and the tolerance 180 + 60 = 240, as Boost counts inner rings too.
        EXPECT_NEAR(SelectedArea(merged, false), bg::area(c.expected), perimeter(c.expected)) << c.name;
        for (const auto& [loop, minus] : merged)
            EXPECT_GE(loop.size(), 3) << c.name;
    }
    const std::vector<Loop> holes = MergeOutlines(false, {{a, {}, false}, {inner, {}, true}}, QSize(W, H), {}).loops;
    // The order matters as well: the outer loop comes before the hole in it.
    ASSERT_EQ(holes.size(), 2u);
    EXPECT_FALSE(holes[0].second);
    EXPECT_TRUE(holes[1].second) << "the hole becomes a minus outline";
}

// Simple outlines are merged exactly; a self-crossing one sends the whole set through the mask.
// Either way outer loops and holes come out with the same orientations and the same area.
TEST_F(LassoMergeTest, BothRoutesGiveTheUnionWithOneOrientation)
{
    const QPolygon a = Rect(10, 10, 50, 50);
    const QPolygon hole = Rect(20, 20, 10, 10);
    // Two triangles meeting at (80, 20).
    const QPolygon eight = Poly({{70, 10}, {90, 30}, {90, 10}, {70, 30}});
    BgMulti expected;
    bg::difference(Bg(a), Bg(hole), expected);
    BgMulti triangles, withEight;
    // Boost's operations need polygons that do not cross themselves, so the figure eight is split
    // and its triangles are joined one by one. Each union goes to a fresh shape because the result
    // must not be one of its inputs.
    for (const Loop& loop : Decompose(eight, false).loops) {
        BgMulti next;
        bg::union_(triangles, Bg(loop.first), next);
        triangles.swap(next);
    }
    // The triangles have an area of 100 each and lie apart from the square, so the expected area
    // grows from 2500 - 100 = 2400 to 2600.
    bg::union_(expected, triangles, withEight);
    struct Case
    {
        const char* name;
        std::vector<Outline> outlines;
        const BgMulti& expected;
    };
    const Case cases[] = {
        {"simple outlines", {{a, {}, false}, {hole, {}, true}}, expected},
        {"with a self-crossing one", {{a, {}, false}, {hole, {}, true}, {eight, {}, false}}, withEight},
    };
    for (const Case& c : cases) {
        const std::vector<Loop> merged = MergeOutlines(false, c.outlines, QSize(W, H), {}).loops;
        // A lower bound suits both rows: the outer loop and its hole are there in each, and the
        // figure eight adds to them in the second.
        ASSERT_GE(merged.size(), 2u) << c.name;
        for (const auto& [loop, minus] : merged)
            EXPECT_EQ(IsNegativeOrientation(loop), minus) << c.name << ": outer loops one way, holes the other";
        EXPECT_NEAR(SelectedArea(merged, false), bg::area(c.expected), bg::perimeter(c.expected)) << c.name;
    }
}

TEST_F(LassoMergeTest, MergedLoopsPassThroughCrossingsAndAnchorsAndStayInTheImage)
{
    // The crossings of the two squares are (30, 10) and (10, 30); (10, 20) is an anchor on an edge.
    const QPolygon a = Rect(0, 0, 30, 30), b = Rect(10, 10, 30, 30);
    // The squares overlap from (10, 10) to (30, 30). The anchor (10, 20) is on the left side of
    // the second square, which lies inside the first and vanishes in the union.
    const Merged merged = MergeOutlines(false, {{a, Poly({{10, 20}}), false}, {b, {}, false}}, QSize(W, H), {});
    ASSERT_EQ(merged.loops.size(), 1u);
    const QPolygon& loop = merged.loops[0].first;
    for (const QPoint& p : {QPoint(30, 10), QPoint(10, 30)}) {
        EXPECT_TRUE(loop.contains(p)) << p.x() << "," << p.y();
        EXPECT_TRUE(merged.anchors.contains(p)) << p.x() << "," << p.y();
    }
    EXPECT_FALSE(loop.contains(QPoint(10, 20))) << "an anchor inside the union is no vertex of it";
    ASSERT_EQ(merged.anchorCounts.size(), 1u);
    // anchorCounts has one entry for each loop, so with a single loop that entry has to account
    // for all anchors.
    EXPECT_EQ(merged.anchorCounts[0], merged.anchors.size());
    // Checked without tolerance, since simple outlines do not pass through pixels: two squares of
    // 900 less the overlap of 400 make 1400, doubled 2800.
    EXPECT_EQ(std::abs(DoubledSignedArea(loop)), 2 * (30 * 30 * 2 - 20 * 20));

    // An anchor on an edge of the result becomes a vertex of it.
    const Merged anchored = MergeOutlines(false, {{a, Poly({{0, 12}}), false}, {b, {}, false}}, QSize(W, H), {});
    ASSERT_EQ(anchored.loops.size(), 1u);
    EXPECT_TRUE(anchored.loops[0].first.contains(QPoint(0, 12)));

    // The part outside the image is cut off at its last pixels.
    const std::vector<Loop> clipped = MergeOutlines(false, {{Rect(100, 60, 50, 50), {}, false}}, QSize(W, H), {}).loops;
    ASSERT_EQ(clipped.size(), 1u);
    // The rectangle reaches to (150, 110), while the last pixel of the image is (119, 89). The
    // QRect built from two points includes both.
    EXPECT_EQ(clipped[0].first.boundingRect(), QRect(QPoint(100, 60), QPoint(W - 1, H - 1)));
}

} // namespace
} // namespace Zantro::Varnel::VarnelDrawingTools::Test
