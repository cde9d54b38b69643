/*
 * Runs SmoothContour on small contours with exact expected points, then checks how a closed
 * contour is cut at the border. The table covers inputs returned as they are, closed and open
 * smoothing, and joining at border points. The second test compares two spellings of one shape
 * instead of fixed coordinates.
 */
#include <FilterPackInt/SmoothContour.h>

#include <gtest/gtest.h>

using namespace Zantro;
using Zantro::Proc::SmoothContour;
using Points = std::vector<Geometry::Point<int>>;

namespace {

struct Case
{
    const char* name;
    Points contour;
    int strength;
    bool closed;
    Points expected;
};

} // namespace

TEST(SmoothContour, Cases)
{
    const Conf::FrameInfo frame(100, 100);
    // No corner has a coordinate of 0 or 99, so the square is smoothed as one closed piece.
    // Strength 1 uses 11 weights, hence 22 samples: the four corners plus 18 points put in by
    // splitting gaps.
    const Points square = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    const Case cases[] = {
        {"strength 0 keeps the contour", square, 0, true, square},
        {"negative strength keeps the contour", square, -3, true, square},
        {"empty", {}, 2, true, {}},
        {"two points", {{5, 5}, {50, 60}}, 3, false, {{5, 5}, {50, 60}}},
        {"closed square",
         square,
         1,
         true,
         {{11, 12},
          {13, 10},
          {27, 10},
          {29, 11},
          {30, 13},
          {30, 25},
          {28, 28},
          {25, 30},
          {15, 30},
          {12, 28},
          {10, 25},
          {10, 15}}},
        {"open line drops its last point and the points on the line",
         {{10, 20}, {20, 20}, {30, 20}},
         1,
         false,
         {{10, 20}, {20, 20}}},
        {"coinciding points stay as they are", {{7, 7}, {7, 7}, {7, 7}}, 2, true, {{7, 7}, {7, 7}, {7, 7}}},
        {"two-point pieces between border points", {{0, 10}, {0, 20}, {0, 30}}, 2, false, {{0, 10}, {0, 20}, {0, 30}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SmoothContour(c.contour, frame, c.strength, c.closed), c.expected) << c.name;
}

TEST(SmoothContour, ClosedContourRunsAcrossItsStartToTheFirstBorderPoint)
{
    // The border lies at coordinates 0 and 49, so (0, 25) is the only cut.
    const Conf::FrameInfo frame(50, 50);
    // Closed, starting off the border; touches the left border at (0, 25) only.
    const Points closed = {{20, 10}, {30, 20}, {20, 40}, {10, 30}, {0, 25}, {10, 20}};
    // The same stretch written as one open piece from the border point round to itself.
    const Points open = {{0, 25}, {10, 20}, {20, 10}, {30, 20}, {20, 40}, {10, 30}, {0, 25}};
    const Points result = SmoothContour(closed, frame, 2, true);
    // Guards against a trivial match and makes the front and back calls below valid.
    ASSERT_GT(result.size(), 3u);
    // The open form also keeps the lone border point that starts it.
    const Points openResult = SmoothContour(open, frame, 2, false);
    ASSERT_EQ(openResult.front(), (Geometry::Point<int>{0, 25}));
    EXPECT_EQ(result, Points(openResult.begin() + 1, openResult.end()));
    // A closed result must not repeat its starting point at the end.
    EXPECT_NE(result.front(), result.back());
}
