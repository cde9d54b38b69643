/*
 * Runs the filler on the real machine, so it checks that values are present and plausible, not
 * what they are.
 */
#include <GeneralUsageBridge/WorkStationFeaturesFiller.h>

#include <gtest/gtest.h>

using namespace Zantro::Tracking;

TEST(WorkStationFeaturesFillerTest, AddsItsKeysAndReplacesOldValues)
{
    // One foreign key that must survive and one own key whose value must be replaced.
    ParamListString params{{"APP_LANGUAGE", "de_DE"}, {WorkStationFeaturesFiller::KEY_CPU_CORES, "stale"}};
    WorkStationFeaturesFiller().appendParams(params);
    EXPECT_EQ(params.at("APP_LANGUAGE"), "de_DE");
    for (const std::string* key :
         {&WorkStationFeaturesFiller::KEY_OS, &WorkStationFeaturesFiller::KEY_CPU_ARCHITECTURE,
          &WorkStationFeaturesFiller::KEY_CPU_CORES, &WorkStationFeaturesFiller::KEY_MEMORY_GB})
        EXPECT_FALSE(params[*key].empty()) << *key;
    // std::stoi throws on "stale", so a value left in place fails the test.
    EXPECT_GT(std::stoi(params.at(WorkStationFeaturesFiller::KEY_CPU_CORES)), 0);
}
