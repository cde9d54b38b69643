/*
 * Checks Property as a named tree of text values, and the statistics record built on it.
 */
#include <CoreIface/Statistics.h>

#include <gtest/gtest.h>

using namespace Zantro::Core;

TEST(Property, SetChildReplacesOrAdds)
{
    Property root("root");
    EXPECT_TRUE(root.IsEmpty());
    root.SetChild("a", "1");
    root.SetChild("b", 2);
    // The second "a" overwrites the first, so two children remain, and the number 2 is kept as
    // text.
    root.SetChild("a", "3");
    ASSERT_EQ(root.GetChildren().size(), 2u);
    EXPECT_EQ(root.GetChildValue("a"), "3");
    EXPECT_EQ(root.GetChildValue("b"), "2");
    EXPECT_EQ(root.GetChildValue("c", "none"), "none");
    EXPECT_EQ(root.GetChild("c"), nullptr);
}

TEST(Property, StatisticsRecord)
{
    Property stats = MakeStatistics("Effect::GetStatistic", -5, 7);
    stats.SetChild(PerformanceTimer::IMPL_NAME, "EFFECT_ZANTRO");
    EXPECT_EQ(stats.GetName(), "Effect::GetStatistic");
    EXPECT_EQ(stats.GetChildValue("value"), "-5");
    EXPECT_EQ(stats.GetChildValue("count"), "7");
    EXPECT_EQ(stats.GetChildValue(PerformanceTimer::IMPL_NAME), "EFFECT_ZANTRO");
    EXPECT_EQ(stats, stats);
    // The right side has count 8 and lacks the implementation child, so the records differ.
    EXPECT_NE(stats, MakeStatistics("Effect::GetStatistic", -5, 8));
}
