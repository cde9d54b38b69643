// The stamp centres of a brush segment, up to points as far off as a whole-image run's MAX_POS.
#include <PictureCore/IPictureCoreDrawerPainter.h>
#include <PictureCore/Internal/StrokeRaster.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Zantro::PictureCore::IPictureCoreDrawerPainter;
using Zantro::PictureCore::Internal::StrokeRaster::StampCentres;

constexpr int MAX = IPictureCoreDrawerPainter::MAX_POS;

struct CentresCase
{
    const char* name;
    cv::Point from;
    cv::Point to;
    double spacing;
    // The centres besides `to`, which comes last whatever the area.
    std::size_t inside;
};

TEST(StrokeRaster, StampCentresStayInTheAreaSpacingApartWithTheEndLastAsFarAsThePointsGo)
{
    const cv::Rect area(-4, -4, 108, 108);
    const CentresCase cases[] = {
        {"inside", {0, 0}, {10, 0}, 2.0, 4},
        {"one point", {7, 7}, {7, 7}, 3.0, 0},
        {"spacing below a pixel", {0, 0}, {3, 0}, 0.25, 2},
        {"to MAX_POS", {5, 5}, {MAX, MAX}, 1.0, 138},
        {"from MAX_POS", {MAX, MAX}, {5, 5}, 1.0, 138},
        {"across the whole int range", {-MAX, 50}, {MAX, 50}, 2.0, 54},
        {"past the area on both sides", {-MAX, -MAX}, {MAX, MAX}, 1.0, 151},
        {"outside the area", {MAX, MAX}, {MAX - 50, MAX}, 1.0, 0},
        {"along the edge outside", {-5, -MAX}, {-5, MAX}, 1.0, 0},
    };
    for (const CentresCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<cv::Point> centres = StampCentres(c.from, c.to, c.spacing, area);
        ASSERT_FALSE(centres.empty());
        EXPECT_EQ(centres.back(), c.to);
        const std::size_t others = centres.size() - 1;
        EXPECT_NEAR(double(others), double(c.inside), 2.0);
        for (std::size_t i = 0; i < others; ++i) {
            EXPECT_TRUE(area.contains(centres[i])) << centres[i].x << "," << centres[i].y;
            if (i > 0) {
                EXPECT_LE(cv::norm(centres[i] - centres[i - 1]), std::max(1.0, c.spacing) + 1.5) << i;
            }
        }
    }
}

TEST(StrokeRaster, StampCentresInsideTheAreaAreThoseOfTheWholeSegment)
{
    // Clipping leaves out only the centres whose stamps miss the area.
    const std::vector<cv::Point> all = StampCentres({-50, 20}, {150, 60}, 3.0, cv::Rect(-1000, -1000, 2000, 2000));
    const cv::Rect area(0, 0, 100, 100);
    std::vector<cv::Point> expected;
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        if (area.contains(all[i]))
            expected.push_back(all[i]);
    }
    expected.push_back(all.back());
    EXPECT_EQ(StampCentres({-50, 20}, {150, 60}, 3.0, area), expected);
}

} // namespace
