/*
 * Checks two pieces of arithmetic: an integer mapping between two ranges in both directions, and
 * the correction of a point mapped through a zooming transform. Going from the wider range to the
 * narrower one rounds the offset down; going back picks the largest offset that rounds down to the
 * given value, except that start maps to start. The Forward and Backward helpers walk a whole
 * range, so a test can compare the full table of results.
 */
#include <VarnelUtil/UI/IntToIntMapping.h>
#include <VarnelUtil/UI/PointPositionFix.h>

#include <QPointF>
#include <QTransform>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace Zantro::Varnel {
namespace {

// Maps each value from first to last, both included, stepping down when first is the greater.
// Equal bounds give one value.
std::vector<int> Forward(const IntToIntMapping& m, int first, int last)
{
    std::vector<int> values;
    for (int v = first; first <= last ? v <= last : v >= last; v += first <= last ? 1 : -1)
        values.push_back(m.GetForward(v));
    return values;
}

std::vector<int> Backward(const IntToIntMapping& m, int first, int last)
{
    std::vector<int> values;
    for (int v = first; first <= last ? v <= last : v >= last; v += first <= last ? 1 : -1)
        values.push_back(m.GetBackward(v));
    return values;
}

TEST(IntToIntMappingTest, WorkedExample)
{
    const IntToIntMapping m(0, 10, 0, 4);
    // Offset 7 gives 7 * 4 / 10 = 2.8, cut to 2. Offsets 5, 6 and 7 share that 2, so the way back
    // from 2 gives 7.
    EXPECT_EQ((std::vector<int>{0, 0, 0, 1, 1, 2, 2, 2, 3, 3, 4}), Forward(m, 0, 10));
    EXPECT_EQ((std::vector<int>{0, 4, 7, 9, 10}), Backward(m, 0, 4));
    EXPECT_EQ(0, m.GetForward(-2));
    EXPECT_EQ(4, m.GetForward(12));
    EXPECT_EQ(10, m.GetBackward(5));

    // With the ranges exchanged the two tables trade places: the rounding depends on which range
    // is wider, not on the direction of the call.
    const IntToIntMapping swapped(0, 4, 0, 10);
    EXPECT_EQ((std::vector<int>{0, 4, 7, 9, 10}), Forward(swapped, 0, 4));
    EXPECT_EQ((std::vector<int>{0, 0, 0, 1, 1, 2, 2, 2, 3, 3, 4}), Backward(swapped, 0, 10));
}

TEST(IntToIntMappingTest, DescendingTargetKeepsTheLargestOffset)
{
    const IntToIntMapping m(0, 100, 200, 0);
    // Offsets count from the start of each range, so 197 lies 3 from 200 and gives 3 * 100 / 200 =
    // 1. Offsets 2 and 3 both give 1, and the way back takes the larger: 200 - 3 = 197.
    EXPECT_EQ(1, m.GetBackward(200 - 3));
    EXPECT_EQ(197, m.GetForward(1));
    EXPECT_EQ(200, m.GetForward(0));
    EXPECT_EQ(0, m.GetForward(100));
    EXPECT_EQ(100, m.GetBackward(0));
}

TEST(IntToIntMappingTest, EqualAndDegenerateRanges)
{
    const IntToIntMapping same(10, 20, 30, 20);
    EXPECT_EQ((std::vector<int>{30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20}), Forward(same, 10, 20));
    EXPECT_EQ((std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}), Backward(same, 30, 20));

    // Both widths are zero, where a plain ratio would divide by zero; the result must be the
    // single value of the other range.
    const IntToIntMapping point(5, 5, 3, 3);
    for (int v : {-100, 5, 100}) {
        EXPECT_EQ(3, point.GetForward(v));
        EXPECT_EQ(5, point.GetBackward(v));
    }
}

TEST(IntToIntMappingTest, WideRangesDoNotOverflow)
{
    // The products of offsets pass 2^31 here.
    const IntToIntMapping m(0, 100000, 0, 50000);
    EXPECT_EQ(49999, m.GetForward(99999));
    EXPECT_EQ(50000, m.GetForward(100000));
    EXPECT_EQ(99999, m.GetBackward(49999));
    EXPECT_EQ(0, m.GetForward(INT_MIN));
    EXPECT_EQ(50000, m.GetForward(INT_MAX));
}

TEST(PointPositionFixTest, FarEdgeOnlyWhenZoomedAndPastTheReference)
{
    struct Case
    {
        double scale;
        QPointF point;
        QPointF fix;
        QPointF mapped;
    };
    const QPointF reference(10, 10);
    // Each axis is judged alone and needs both a scale above 1 and a coordinate past the
    // reference. The fix is added after mapping: 13 * 2 + 1 = 27, while a y of 7 stays at 14.
    const std::vector<Case> cases = {
        {2.0, {13, 13}, {1, 1}, {27, 27}}, {2.0, {13, 7}, {1, 0}, {27, 14}},    {2.0, {10, 10}, {0, 0}, {20, 20}},
        {1.0, {13, 13}, {0, 0}, {13, 13}}, {0.5, {13, 13}, {0, 0}, {6.5, 6.5}},
    };
    for (const Case& c : cases) {
        const QTransform t = QTransform::fromScale(c.scale, c.scale);
        EXPECT_EQ(c.fix, GetPointPositionFix(reference, t, c.point)) << c.scale << " " << c.point.x();
        EXPECT_EQ(c.mapped, FixMapPointHack(reference, t, c.point)) << c.scale << " " << c.point.x();
    }
    // The point 3 right of the origin at scale 2 maps to 7, the last screen unit of its pixel.
    EXPECT_EQ(QPointF(7, 0), FixMapPointHack({0, 0}, QTransform::fromScale(2, 2), {3, 0}));
}

} // namespace
} // namespace Zantro::Varnel
