/*
 * Pins some values of the style table that applies when no style has been chosen, and checks that
 * a name without an entry gives an invalid value.
 */
#include <VarnelUtil/Utils/StyleProvider.h>

#include <QPoint>

#include <gtest/gtest.h>

using namespace Zantro::Varnel;

namespace {

TEST(StyleProviderTest, ActiveStyleIsTheDefaultTable)
{
    EXPECT_EQ(StyleProvider::Option(StyleProvider::MenuOffset).toPoint(), QPoint(-10, 15));
    // The key is stored as a number and compared with Qt's enumerator.
    EXPECT_EQ(StyleProvider::Option(StyleProvider::HandModeHotkey).toInt(), Qt::Key_Space);
    EXPECT_EQ(StyleProvider::Option(StyleProvider::FileInfoGridColorLine).toString(), "#344D6D");
    EXPECT_TRUE(StyleProvider::Option(StyleProvider::FillSlider).toBool());
    EXPECT_TRUE(StyleProvider::Option(StyleProvider::DemoModeIsActive).toBool());
    EXPECT_EQ(StyleProvider::Option(StyleProvider::StatisticsProductName).toString(), "Zantro Solvari");
}

TEST(StyleProviderTest, UnknownOptionsAreInvalid)
{
    // isValid() tells a missing option from one whose stored value happens to be zero, false or
    // empty.
    EXPECT_FALSE(StyleProvider::Option("NoSuchOption").isValid());
    // Only the "Quivane" style has the container widths, under their old spelling.
    EXPECT_EQ(StyleProvider::WidthLeftContainer, "WightLeftContainer");
    EXPECT_FALSE(StyleProvider::Option(StyleProvider::WidthLeftContainer).isValid());
}

} // namespace
