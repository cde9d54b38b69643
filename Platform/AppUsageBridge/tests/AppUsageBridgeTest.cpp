/*
 * Takes one bridge through its life and compares the journal with the expected records. Events
 * before Initialize and after Deinitialize must be refused and leave no record. The journal is
 * shared static state, so the test clears it first and looks only at the bridge's own source.
 */
#include <AppUsageBridge/AppUsageBridge.h>

#include <UsageTracker/UsageJournal.h>

#include <gtest/gtest.h>

using namespace Zantro;
using namespace Zantro::Tracking;

namespace {

// Keeps the journal's order, which the comparison with the expected list depends on.
std::vector<UsageRecord> BridgeRecords()
{
    std::vector<UsageRecord> records;
    for (const UsageRecord& record : UsageJournal::Records()) {
        if (record.source == AppUsageBridge::SOURCE)
            records.push_back(record);
    }
    return records;
}

} // namespace

TEST(AppUsageBridgeTest, RecordsEventsOnlyWhileInitialised)
{
    UsageJournal::Clear();
    auto bridge = AppUsageBridge::Create();
    EXPECT_FALSE(bridge->IsInitialized());
    EXPECT_FALSE(bridge->TrackEvent("EARLY", ParamListString{{"a", "1"}}));
    EXPECT_TRUE(BridgeRecords().empty());

    EXPECT_TRUE(bridge->Initialize(IApplicationTracker::USER_ID + "=secret-user#", Core::Version{3, 1}, "Solvari", ""));
    EXPECT_TRUE(bridge->IsInitialized());
    bridge->AddParametersForAllTrackEvent({{"SID", "s-1"}});
    // SID is given both for all events and here; the event's own value must win, while ZOOM below
    // falls back to "s-1".
    EXPECT_TRUE(bridge->TrackEvent("SAVE_CLICK", ParamListString{{"FORMAT", "PNG"}, {"SID", "own"}}));
    EXPECT_TRUE(bridge->TrackEvent("ZOOM", ParamListInt{{"LEVEL", 200}}));
    EXPECT_TRUE(bridge->Deinitialize());
    EXPECT_FALSE(bridge->TrackEvent("LATE", ParamListString{}));

    // Neither EARLY nor LATE appears, and the version 3.1 is written with just the two numbers it
    // was given.
    const std::vector<UsageRecord> expected = {
        {AppUsageBridge::SOURCE, "Initialize", {{"module", "Solvari"}, {"version", "3.1"}}},
        {AppUsageBridge::SOURCE, "SAVE_CLICK", {{"FORMAT", "PNG"}, {"SID", "own"}}},
        {AppUsageBridge::SOURCE, "ZOOM", {{"LEVEL", "200"}, {"SID", "s-1"}}},
        {AppUsageBridge::SOURCE, "Deinitialize", {}},
    };
    EXPECT_EQ(BridgeRecords(), expected);
    // The user's id in the initialisation string is not recorded anywhere.
    for (const UsageRecord& record : UsageJournal::Records())
        for (const auto& [key, value] : record.params)
            EXPECT_EQ(value.find("secret-user"), std::string::npos) << key;
}
