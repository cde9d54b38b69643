// The band geometry of face thinning, the push brush's displacement field and the glare
// threshold on their own.

#include "../DisplacementField.h"
#include "../FaceBand.h"
#include "../GlareThreshold.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace Zantro;
using namespace Zantro::Proc;

namespace {

using Point = Geometry::Point<int>;

// The point of the quadrilateral's bilinear map at (u, v).
std::pair<double, double> Forward(const QuadRegion& q, double u, double v)
{
    // The corners are stored row by row, not around the outline: (0, 0) gives p0, (1, 0) p1, (0,
    // 1) p2 and (1, 1) p3. The u * v factor p0 + p3 - p1 - p2 is zero for a parallelogram, where
    // the map becomes affine.
    const Point& p0 = q.p[0];
    const Point& p1 = q.p[1];
    const Point& p2 = q.p[2];
    const Point& p3 = q.p[3];
    return {p0.x + u * (p1.x - p0.x) + v * (p2.x - p0.x) + u * v * (p0.x + p3.x - p1.x - p2.x),
            p0.y + u * (p1.y - p0.y) + v * (p2.y - p0.y) + u * v * (p0.y + p3.y - p1.y - p2.y)};
}

// Takes the corners in ring order and compares the turn at each one. Either winding passes, as
// long as the four turns agree.
bool IsConvex(const Point (&ring)[4])
{
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        const Point& a = ring[i];
        const Point& b = ring[(i + 1) % 4];
        const Point& c = ring[(i + 2) % 4];
        const long long cross = (long long)(b.x - a.x) * (c.y - b.y) - (long long)(b.y - a.y) * (c.x - b.x);
        // A zero cross product means three corners in line or two that coincide, so flat and
        // collapsed shapes are rejected too.
        if (cross == 0)
            return false;
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign)
            return false;
        sign = s;
    }
    return true;
}

TEST(FaceBand, InverseBilinearRecoversTheUnitSquareOnLargeConvexQuads)
{
    std::mt19937 random(47);
    std::uniform_int_distribution<int> corner(0, 2000);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int quads = 0;
    while (quads < 300) {
        // The ring p0, p1, p3, p2 goes round the quadrilateral.
        Point ring[4];
        for (Point& p : ring)
            p = Point(corner(random), corner(random));
        if (!IsConvex(ring))
            continue;
        // Ring order becomes row order here, which is why ring[2] goes to p[3] and ring[3] to
        // p[2]. A straight copy would make the opposite sides of the map cross.
        QuadRegion q;
        q.p[0] = ring[0];
        q.p[1] = ring[1];
        q.p[3] = ring[2];
        q.p[2] = ring[3];
        // The area depends on the corners, so it is computed once all four are in place.
        q.area = QuadArea(q);
        PrepareQuad(q, 0, 0);
        // Rejected rings do not count, so the loop ends after 300 convex quadrilaterals, and the
        // number printed on failure starts at 1.
        ++quads;
        for (int i = 0; i < 20; ++i) {
            const double u = unit(random), v = unit(random);
            const auto [x, y] = Forward(q, u, v);
            // The start values lie outside the unit square, so outputs left unwritten fail the
            // comparisons below.
            double ru = -1, rv = -1;
            ASSERT_TRUE(InverseBilinear(q, x, y, ru, rv));
            ASSERT_NEAR(ru, u, 1e-6) << quads;
            ASSERT_NEAR(rv, v, 1e-6) << quads;
        }
    }
}

TEST(FaceBand, DegenerateQuadsMapPixelsOntoThemselves)
{
    // All four corners lie on y = x, so the shape encloses nothing and a point on it has no unique
    // (u, v). The source must then equal the pixel exactly, even at strength 1.
    QuadRegion line;
    line.p[0] = Point(0, 0);
    line.p[1] = Point(10, 10);
    line.p[2] = Point(20, 20);
    line.p[3] = Point(40, 40);
    line.area = QuadArea(line);
    PrepareQuad(line, 0, 0);
    for (const int x : {0, 5, 10, 15, 30}) {
        const auto [sx, sy] = FaceBandSource(line, 1.0, x, x);
        EXPECT_EQ(sx, float(x));
        EXPECT_EQ(sy, float(x));
    }
}

// The row form against the pixel one on quadrilaterals of every shape, convex or not, with some
// corners shared, and strengths from none to beyond the slider's range.
TEST(FaceBand, RowsGiveThePixelSourcesBitForBit)
{
    std::mt19937 random(11);
    // The corners overlap the sampled area of 300 by 300 only in part, so rows cross both the
    // inside and the outside of the shapes.
    std::uniform_int_distribution<int> corner(-40, 260);
    const double strengths[] = {0.0, 0.3, 1.0, 2.5};
    for (int trial = 0; trial < 120; ++trial) {
        QuadRegion q;
        for (Point& p : q.p)
            p = Point(corner(random), corner(random));
        // Sharing a corner turns the shape into a triangle. As 7 and 4 have no common factor,
        // trials 0, 7, 14 and 21 pair it with strengths 0.0, 2.5, 1.0 and 0.3.
        if (trial % 7 == 0)
            q.p[3] = q.p[1];
        q.area = QuadArea(q);
        PrepareQuad(q, -20, -10);
        const double strength = strengths[trial % 4];
        const int width = 300;
        std::vector<std::uint8_t> inside(width);
        std::vector<float> columns(width), rows(width);
        for (int y = 0; y < 300; y += 3) {
            FaceBandRow(q, strength, y, width, inside.data(), columns.data(), rows.data());
            for (int x = 0; x < width; ++x) {
                const auto [sx, sy] = FaceBandSource(q, strength, x, y);
                // The flag has to be exactly 1 or 0, not just nonzero.
                ASSERT_EQ(inside[std::size_t(x)], IsInsideQuad(q, x, y) ? 1 : 0) << trial << " " << x << "," << y;
                // Compared without tolerance, and for pixels outside the quadrilateral as well, so
                // the row form must fill the whole width.
                ASSERT_EQ(columns[std::size_t(x)], sx) << trial << " " << x << "," << y;
                ASSERT_EQ(rows[std::size_t(x)], sy) << trial << " " << x << "," << y;
            }
        }
    }
}

TEST(FaceBand, DisplacedCornersStayInsideTheFrame)
{
    // Outlines reaching beyond every edge, some with their top (the centre) above the frame.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> coordinate(-60, 160);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<Point> outline;
        for (int i = 0; i < 17; ++i)
            outline.emplace_back(coordinate(random), coordinate(random));
        for (const QuadRegion& q : BuildFaceBand(outline, 100, 80))
            for (const Point& p : q.p) {
                ASSERT_GE(p.x, 0);
                // The far edge itself is allowed: a corner may sit at 100 or 80, one past the last
                // pixel index.
                ASSERT_LE(p.x, 100);
                ASSERT_GE(p.y, 0);
                ASSERT_LE(p.y, 80);
            }
    }
}

TEST(FaceBand, RunsOfAnOutline)
{
    struct Case
    {
        std::vector<Point> outline;
        // The counts fit halves that share the middle point, with a run of n points giving n - 1
        // regions from three points up and none below. Seven points make two runs of four, so 3 +
        // 3 = 6. With the third point outside, the first half leaves runs of two and one, so 0 + 3
        // = 3.
        std::size_t regions;
    };
    const Case cases[] = {
        {{}, 0},
        // Four points: one run of three in the first half, two points in the second.
        {{{10, 10}, {20, 40}, {40, 50}, {60, 40}}, 2},
        // A point outside splits the first half into runs too short for quadrilaterals.
        {{{10, 10}, {15, 30}, {-5, 40}, {30, 50}, {40, 52}, {60, 40}, {70, 10}}, 3},
        {{{10, 10}, {15, 30}, {20, 40}, {30, 50}, {40, 52}, {60, 40}, {70, 10}}, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildFaceBand(c.outline, 100, 100).size(), c.regions) << c.outline.size();
}

TEST(DisplacementField, PushesFadeFromTheCoreToTheBrushEdge)
{
    DisplacementField field;
    field.Reset(200, 100);
    // A stroke along x: radius 20, full push 0.2 * 40 = 8 within 5 pixels of the segment.
    const DisplacementField::Rect r = field.AddStroke(50, 50, 100, 50, 40, 100);
    // The box is the segment grown by the radius of 20: 50 - 20 and 100 + 20 across, 50 - 20 and
    // 50 + 20 down.
    EXPECT_EQ(r.x0, 30);
    EXPECT_EQ(r.x1, 120);
    EXPECT_EQ(r.y0, 30);
    EXPECT_EQ(r.y1, 70);
    EXPECT_FLOAT_EQ(field.At(75, 50).first, 8);
    // Four pixels off the segment is still within the core of 5, so the push is undiminished. The
    // point at y = 62 is 12 away, between core and edge, and gets a partial push.
    EXPECT_FLOAT_EQ(field.At(75, 54).first, 8);
    EXPECT_FLOAT_EQ(field.At(75, 50).second, 0);
    EXPECT_GT(field.At(75, 62).first, 0);
    EXPECT_LT(field.At(75, 62).first, 8);
    // One brush radius from the segment, and from its start.
    EXPECT_EQ(field.At(75, 30).first, 0);
    EXPECT_EQ(field.At(30, 50).first, 0);
}

TEST(DisplacementField, EqualStrokesHoldOpposedOnesCancel)
{
    DisplacementField once, twice, back;
    for (DisplacementField* f : {&once, &twice, &back})
        f->Reset(120, 120);
    once.AddStroke(30, 60, 80, 60, 50, 80);
    twice.AddStroke(30, 60, 80, 60, 50, 80);
    // Repeating a stroke must leave the field as one stroke made it, where a plain sum would
    // double it.
    twice.AddStroke(30, 60, 80, 60, 50, 80);
    back.AddStroke(30, 60, 80, 60, 50, 80);
    // The same path with the strength negated has to undo the first push, in both components.
    back.AddStroke(30, 60, 80, 60, 50, -80);
    for (std::uint32_t x = 0; x < 120; ++x)
        for (std::uint32_t y = 0; y < 120; ++y) {
            ASSERT_NEAR(twice.At(x, y).first, once.At(x, y).first, 1e-5);
            ASSERT_NEAR(twice.At(x, y).second, once.At(x, y).second, 1e-5);
            ASSERT_NEAR(back.At(x, y).first, 0, 1e-5);
            ASSERT_NEAR(back.At(x, y).second, 0, 1e-5);
        }
}

TEST(DisplacementField, StaysFiniteForOddStrokes)
{
    struct Case
    {
        int fromX, fromY, toX, toY, size;
        double strength;
        bool changes;
    };
    // In order: no size, negative size, negative strength, a stroke of no length, and two strokes
    // whose brush radius of 10 does not reach the 100 by 100 field. The stroke of no length has no
    // direction to normalise, yet it must report a change and leave finite values.
    const Case cases[] = {
        {40, 40, 60, 40, 0, 100, false}, {40, 40, 60, 40, -30, 100, false},    {40, 40, 60, 40, 20, -100, true},
        {40, 40, 40, 40, 20, 100, true}, {-90, -90, -60, -60, 20, 100, false}, {200, 40, 260, 40, 20, 100, false},
    };
    for (const Case& c : cases) {
        DisplacementField field;
        field.Reset(100, 100);
        // A first push in the other direction: the combination then meets opposing pairs.
        field.AddStroke(60, 40, 40, 40, 20, 100);
        const DisplacementField::Rect r = field.AddStroke(c.fromX, c.fromY, c.toX, c.toY, c.size, c.strength);
        // An empty rectangle is how AddStroke reports that it changed nothing.
        EXPECT_EQ(!r.IsEmpty(), c.changes) << c.size << " " << c.strength;
        for (std::uint32_t x = 0; x < 100; ++x)
            for (std::uint32_t y = 0; y < 100; ++y)
                ASSERT_TRUE(std::isfinite(field.At(x, y).first) && std::isfinite(field.At(x, y).second))
                    << c.size << " " << c.strength << " at " << x << ", " << y;
    }
}

TEST(GlareThreshold, FollowsTheMeanLuma)
{
    // The three values fit 255 - (255 - mean) * 2 / 3 in integer arithmetic: for 128, 254 / 3
    // truncates to 84, giving 171, whereas truncating 85 + 128 * 2 / 3 would give 170.
    EXPECT_EQ(GlareThreshold(255), 255);
    EXPECT_EQ(GlareThreshold(0), 85);
    EXPECT_EQ(GlareThreshold(128), 171);
}

} // namespace
