// The lasso's integer geometry against Boost.Geometry, on random segments and polygons with
// coordinates far beyond the range where 32-bit products would overflow.
#include <VarnelDrawingTools/DrawingTools/LassoMagnetic/LassoGeometry.h>
#include <VarnelDrawingTools/DrawingTools/LassoMagnetic/LassoSegment.h>

#include <VarnelDrawingTools/SceneItems/PointButtonItem.h>

#include <QGraphicsScene>
#include <QGraphicsView>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/ring.hpp>
#include <boost/geometry/geometries/segment.hpp>

#include <gtest/gtest.h>

#include <random>

namespace Zantro::Varnel::VarnelDrawingTools::Test {
namespace {

namespace bg = boost::geometry;
using BgPoint = bg::model::d2::point_xy<double>;
using BgSegment = bg::model::segment<BgPoint>;
// Counter-clockwise in y-up terms: bg::area is the textbook shoelace area.
using BgRing = bg::model::ring<BgPoint, false, false>;

// Widening int to double is exact, so Boost works on the very coordinates the lasso code gets and
// adds only its own floating-point rounding.
BgPoint Bg(const QPoint& p)
{
    return {double(p.x()), double(p.y())};
}

TEST(LassoSegment, TableOfCrossings)
{
    struct Case
    {
        const char* name;
        QPoint a0, a1, b0, b1;
        bool found;
        QPoint point;
    };
    // A miss has its point compared too: rows with found false leave it at the default (0, 0), so
    // Intersection() has to return a null point there. In the rounding row the lines meet at (1.5,
    // 0) and the expected pixel is (2, 0).
    const Case cases[] = {
        {"crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}},
        {"shared end point", {0, 0}, {10, 0}, {10, 0}, {10, 10}, true, {10, 0}},
        {"end point on the other's middle", {0, 0}, {10, 0}, {5, 0}, {5, 7}, true, {5, 0}},
        {"collinear overlap is parallel", {0, 0}, {10, 0}, {5, 0}, {15, 0}, false, {}},
        {"parallel apart", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false, {}},
        {"would cross beyond an end", {0, 0}, {4, 4}, {0, 10}, {10, 0}, false, {}},
        {"rounded to the nearest pixel", {0, 0}, {3, 0}, {1, -1}, {2, 1}, true, {2, 0}},
        {"huge coordinates", {-300000, -300000}, {300000, 300000}, {-300000, 300000}, {300000, -300000}, true, {0, 0}},
    };
    for (const Case& c : cases) {
        const LassoSegment::Crossing crossing = LassoSegment(c.a0, c.a1).Intersection(LassoSegment(c.b0, c.b1));
        EXPECT_EQ(crossing.found, c.found) << c.name;
        EXPECT_EQ(crossing.point, c.point) << c.name;
    }
}

TEST(LassoSegment, ContainsAndEndpoints)
{
    // The line has slope 1/2, so (100002, 50001) and (-2, -1) lie exactly on it and only a check
    // against the ends rejects them. For (50000, 25001) the cross product is 100000 * 25001 -
    // 50000 * 50000 = 100000, the difference of two products near 2.5e9, which a signed 32-bit
    // integer cannot hold.
    const LassoSegment segment({0, 0}, {100000, 50000});
    EXPECT_TRUE(segment.Contains({0, 0}));
    EXPECT_TRUE(segment.Contains({100000, 50000}));
    EXPECT_TRUE(segment.Contains({50000, 25000}));
    EXPECT_FALSE(segment.Contains({100002, 50001})) << "on the extension beyond the end";
    EXPECT_FALSE(segment.Contains({-2, -1})) << "on the extension before the start";
    EXPECT_FALSE(segment.Contains({50000, 25001}));
    EXPECT_TRUE(segment.IsEndpoint({100000, 50000}));
    EXPECT_FALSE(segment.IsEndpoint({50000, 25000}));
}

// Random segments: crossing as Boost.Geometry has it (parallel ones never cross here), at the
// point it computes, within rounding.
TEST(LassoSegment, AgreesWithBoostGeometryOnRandomSegments)
{
    std::mt19937 random(37);
    // Range 20 makes shared end points, touches and parallel pairs frequent; at 300000 the
    // coordinate differences reach 600000 and their products 3.6e11.
    for (int range : {20, 300000}) {
        std::uniform_int_distribution<int> coordinate(-range, range);
        const auto point = [&] {
            return QPoint(coordinate(random), coordinate(random));
        };
        int crossings = 0;
        for (int i = 0; i < 20000; ++i) {
            const QPoint a0 = point(), a1 = point(), b0 = point(), b1 = point();
            const LassoSegment a(a0, a1), b(b0, b1);
            // A segment whose ends coincide has dx = dy = 0 and counts as parallel here, so no
            // crossing is expected for it even where Boost finds its point on the other segment.
            const bool parallel = std::int64_t(a.dx) * b.dy == std::int64_t(a.dy) * b.dx;
            const BgSegment sa(Bg(a0), Bg(a1)), sb(Bg(b0), Bg(b1));
            const LassoSegment::Crossing crossing = a.Intersection(b);
            // Boost also reports collinear overlaps as intersecting, so parallel pairs have to be
            // ruled out before its answer is used.
            ASSERT_EQ(crossing.found, !parallel && bg::intersects(sa, sb)) << range << " case " << i;
            if (!crossing.found)
                continue;
            ++crossings;
            std::vector<BgPoint> expected;
            bg::intersection(sa, sb, expected);
            ASSERT_EQ(expected.size(), 1u);
            // Rounding to a pixel moves a coordinate by up to 0.5. The second term leaves room for
            // floating-point error and grows with the range: 0.3 at 300000, 0.00002 at 20.
            EXPECT_LE(std::abs(crossing.point.x() - expected[0].x()), 0.5 + 1e-6 * range);
            EXPECT_LE(std::abs(crossing.point.y() - expected[0].y()), 0.5 + 1e-6 * range);
        }
        // Keeps the comparison from passing on misses alone: more than 1000 of the 20000 pairs
        // must really cross.
        EXPECT_GT(crossings, 1000) << range;
    }
}

TEST(LassoSegment, ContainsAgreesWithBoostGeometry)
{
    std::mt19937 random(7);
    for (int range : {10, 200000}) {
        std::uniform_int_distribution<int> coordinate(-range, range);
        for (int i = 0; i < 5000; ++i) {
            const QPoint a(coordinate(random), coordinate(random));
            // Whole multiples of an integer step stay on the line exactly, with no rounding. At
            // range 10 the division gives 0, so the step is (1, 0); at 200000 its parts reach
            // about 2000.
            const QPoint step(coordinate(random) / 100 + 1, coordinate(random) / 100);
            const int steps = std::uniform_int_distribution<int>(2, 100)(random);
            const QPoint b = a + step * steps;
            // On the segment, on its extension or just beside it.
            const int k = std::uniform_int_distribution<int>(-2, steps + 2)(random);
            // k from 0 to steps lies on the segment, the two values on either side of that on its
            // extension. Every third case moves one pixel down, which stays on the line if the
            // step is vertical, so the expected answer comes from Boost and not from k.
            const QPoint p = a + step * k + (i % 3 == 0 ? QPoint(0, 1) : QPoint());
            const bool expected = bg::intersects(Bg(p), BgSegment(Bg(a), Bg(b)));
            EXPECT_EQ(LassoSegment(a, b).Contains(p), expected) << range << " case " << i;
        }
    }
}

TEST(LassoGeometry, ShoelaceSumAndOrientationAgreeWithBoostGeometry)
{
    EXPECT_EQ(DoubledSignedArea(QPolygon() << QPoint(5, 5)), 0);
    EXPECT_FALSE(IsNegativeOrientation(QPolygon() << QPoint(5, 5)));
    // Clockwise on screen (y down) is negative.
    EXPECT_TRUE(IsNegativeOrientation(QPolygon() << QPoint(0, 0) << QPoint(10, 0) << QPoint(10, 10)));
    // 32-bit sums overflow here and flip the orientation.
    const QPolygon huge = QPolygon() << QPoint(0, 0) << QPoint(200000, 0) << QPoint(200000, 200000)
                                     << QPoint(0, 200000);
    // The square has area 4e10 and the sum is twice that, -8e10, negative because the corners run
    // clockwise on screen.
    EXPECT_EQ(DoubledSignedArea(huge), -2 * std::int64_t(200000) * 200000);

    std::mt19937 random(11);
    for (int range : {50, 400000}) {
        std::uniform_int_distribution<int> coordinate(0, range);
        for (int i = 0; i < 2000; ++i) {
            QPolygon polygon;
            BgRing ring;
            const int count = std::uniform_int_distribution<int>(3, 12)(random);
            for (int k = 0; k < count; ++k) {
                polygon << QPoint(coordinate(random), coordinate(random));
                ring.push_back(Bg(polygon.last()));
            }
            const double area = bg::area(ring);
            // Exact equality of doubles is sound here: products of coordinates up to 400000 are at
            // most 1.6e11, and sums over 12 vertices stay far below 2^53.
            EXPECT_EQ(double(DoubledSignedArea(polygon)), -2.0 * area) << range << " case " << i;
            // A polygon of zero area is expected to count as not negative, as the single point
            // above does.
            EXPECT_EQ(IsNegativeOrientation(polygon), area > 0) << range << " case " << i;
        }
    }
}

TEST(LassoGeometry, PlaceItemAtCentresAndKeepsTheScreenSize)
{
    QGraphicsScene scene(0, 0, 400, 300);
    QGraphicsView view(&scene);
    view.resize(500, 400);
    PointButtonItem item;
    scene.addItem(&item);
    for (double zoom : {1.0, 4.0}) {
        view.setTransform(QTransform::fromScale(zoom, zoom));
        // The scene's centre is (200, 150), so this point lies left of it and above, where no
        // shift is expected at either zoom.
        const QPointF point(100, 80);
        PlaceItemAt(point, &item);
        EXPECT_DOUBLE_EQ(item.scale(), 1.0 / zoom);
        // Scaling leaves the transform origin in place, so mapping it to the scene gives the
        // item's position whatever its scale is.
        EXPECT_EQ(item.mapToScene(item.transformOriginPoint()), point) << zoom;
        // Right of and below the centre, zoomed in, the item moves a pixel to meet the image.
        const QPointF right(300, 200);
        PlaceItemAt(right, &item);
        EXPECT_EQ(item.mapToScene(item.transformOriginPoint()), right + (zoom > 1 ? QPointF(1, 1) : QPointF())) << zoom;
    }
    // addItem() gave the scene ownership of an object that lives on the stack; taking it back
    // leaves its destruction to this function.
    scene.removeItem(&item);
}

} // namespace
} // namespace Zantro::Varnel::VarnelDrawingTools::Test
