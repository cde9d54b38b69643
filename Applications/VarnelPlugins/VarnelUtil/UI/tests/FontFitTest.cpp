/*
 * Checks that ShrunkToFit steps down from a font's own size and stops at the allowed limit, and
 * that ScaledFont keeps points as points and pixels as pixels. Each case states the size from
 * which it fits, so no text is measured.
 */
#include <VarnelUtil/UI/FontFit.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace Zantro::Varnel {
namespace {

struct Case
{
    const char* name;
    bool pixels;
    double size;
    // A share of the font's own size: 12 with 0.75 and 5 steps gives 12, 11.4, 10.8, 10.2, 9.6 and
    // 9.
    double smallest;
    int steps;
    // The fonts up to this size do not fit.
    double fitsFrom;
    std::optional<double> expected;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

double SizeOf(const QFont& font)
{
    // A font set in points reports a pixel size of -1, so a positive one tells the unit.
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

class ShrunkToFitTest : public ::testing::TestWithParam<Case>
{};

// The largest size that fits, taken in even steps from the font's own, never below the smallest
// allowed: nothing when even that does not fit.
TEST_P(ShrunkToFitTest, TakesTheLargestSizeThatFitsWithinTheLimit)
{
    const Case& c = GetParam();
    QFont font;
    if (c.pixels)
        font.setPixelSize(int(c.size));
    else
        font.setPointSizeF(c.size);
    double smallestTried = c.size;
    const auto fitted = ShrunkToFit(font, c.smallest, c.steps, [&](const QFont& candidate) {
        smallestTried = std::min(smallestTried, SizeOf(candidate));
        return SizeOf(candidate) <= c.fitsFrom;
    });
    ASSERT_EQ(fitted.has_value(), c.expected.has_value());
    if (fitted) {
        EXPECT_DOUBLE_EQ(SizeOf(*fitted), *c.expected);
    }
    // The half allows for pixel rounding: 13 times 0.9 is 11.7, less 0.5 is 11.2, so 12 passes and
    // 11 fails.
    EXPECT_GE(smallestTried, c.size * c.smallest - 0.5) << "a size below the limit was tried";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShrunkToFitTest,
    ::testing::Values(Case{"ItsOwnSizeWhenItFits", false, 12, 0.75, 5, 12, 12},
                      Case{"OneStepDown", false, 12, 0.75, 5, 11.5, 11.4}, Case{"TheLimit", false, 12, 0.75, 5, 9, 9},
                      Case{"NothingBelowTheLimit", false, 12, 0.75, 5, 8.9, std::nullopt},
                      Case{"NineTenthsInFourSteps", false, 20, 0.9, 4, 19.2, 19},
                      // 13 px: 12.7, 12.4, 12.0, 11.7 round to 13, 12, 12, 12; never 11, below nine tenths.
                      Case{"PixelsRoundToTheNearest", true, 13, 0.9, 4, 12, 12},
                      Case{"PixelsNeverBelowTheLimit", true, 13, 0.9, 4, 11, std::nullopt}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(ScaledFontTest, KeepsTheUnitOfItsSize)
{
    QFont points;
    points.setPointSizeF(10);
    EXPECT_DOUBLE_EQ(ScaledFont(points, 0.75).pointSizeF(), 7.5);
    QFont pixels;
    pixels.setPixelSize(10);
    // 7.5 rounds up to 8, while a quarter of one pixel is held at 1, since QFont takes no pixel
    // size of zero.
    EXPECT_EQ(ScaledFont(pixels, 0.75).pixelSize(), 8);
    pixels.setPixelSize(1);
    EXPECT_EQ(ScaledFont(pixels, 0.25).pixelSize(), 1);
}

} // namespace
} // namespace Zantro::Varnel
