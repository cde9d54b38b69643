/*
 * Checks how BrushSettings fills the engine's brush: which defaults survive, how the zoom changes
 * the size, and that copies are independent.
 */
#include <VarnelUtil/DrawingTools/BrushSettings.h>

#include <PictureCore/SettingsBrush.h>

#include <gtest/gtest.h>

#include <limits>

namespace Zantro::Varnel::Test {
namespace {

using PictureCore::SettingsBrush;

TEST(BrushSettingsTest, NegativeValuesKeepTheEngineDefaults)
{
    const BrushSettings defaults;
    EXPECT_EQ(defaults.GetSettings(), SettingsBrush());

    // Each argument is judged by itself: a size of 30 is taken over while the two values of -1
    // leave smooth and index at their defaults.
    const BrushSettings sized(30, -1, -1);
    EXPECT_EQ(sized.GetSettings().GetSize(), 30u);
    EXPECT_EQ(sized.GetSettings().GetSmooth(), SettingsBrush::DEFAULT_SMOOTH);
    EXPECT_EQ(sized.GetSettings().GetIndex(), SettingsBrush::DEFAULT_INDEX);

    const BrushSettings all(12, 40, 3);
    EXPECT_EQ(all.GetSettings().GetSmooth(), 40u);
    EXPECT_EQ(all.GetSettings().GetIndex(), 3);
}

TEST(BrushSettingsTest, ScaleDividesTheSizeByTheZoom)
{
    const struct
    {
        double scale;
        unsigned int expected;
    } cases[] = {
        {50.0, 60},  {100.4, 30},  {100.5, 29},
        {200.0, 15}, {1.0, 3000},  {0.49, 3000},
        {0.0, 3000}, {-5.0, 3000}, {std::numeric_limits<double>::quiet_NaN(), 3000},
    };
    for (const auto& c : cases) {
        BrushSettings brush(30, -1, -1);
        brush.SetScale(c.scale);
        EXPECT_EQ(brush.GetSettings().GetSize(), c.expected) << c.scale;
    }
}

TEST(BrushSettingsTest, CopiesOwnTheirBrush)
{
    BrushSettings original(30, 5, -1);
    BrushSettings copy(original);
    // At 300 percent the copy shrinks to 30 * 100 / 300 = 10, and the original must stay at 30.
    copy.SetScale(300.0);
    EXPECT_EQ(original.GetSettings().GetSize(), 30u);
    EXPECT_EQ(copy.GetSettings().GetSize(), 10u);
    original = copy;
    EXPECT_EQ(original.GetSettings().GetSize(), 10u);
    // Equal sizes alone would also pass with a shared brush, so the addresses are compared too.
    EXPECT_NE(&original.GetSettings(), &copy.GetSettings());
}

} // namespace
} // namespace Zantro::Varnel::Test
