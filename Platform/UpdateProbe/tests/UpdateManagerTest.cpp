/*
 * Runs one automatic check with a single observer and compares both traces it leaves, the
 * journal's record and the observer's failure message.
 */
#include <UpdateProbe/UpdateManager.h>

#include <UsageTracker/UsageJournal.h>

#include <gtest/gtest.h>

using namespace Zantro;

namespace {

// Keeps the two outcomes of a check apart, so the test can show that no version was reported.
struct CountingObserver : App::IUpdateManagerObserver
{
    void OnVersionChecked(const Core::Version&, const Core::Version&) override { ++calls; }
    void OnCheckFailed(const std::string& reason) override { failures.push_back(reason); }
    int calls = 0;
    std::vector<std::string> failures;
};

} // namespace

TEST(UpdateManagerTest, ChecksAreRecordedAskNoServerAndSaySo)
{
    // The journal outlives a single test; records left by an earlier one would spoil the count of
    // one below.
    Tracking::UsageJournal::Clear();
    CountingObserver observer;
    App::UpdateManager::Initializer initializer(nullptr);
    initializer.SetCheckKind(1);
    initializer.AddObserver(&observer);
    App::UpdateManager::CheckForUpdates(initializer);

    const auto records = Tracking::UsageJournal::Records();
    // Stops the test here on a wrong count, since records[0] must exist for the next line.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], (Tracking::UsageRecord{
                              App::UpdateManager::SOURCE, "CheckForUpdates", {{"kind", "1"}, {"observers", "1"}}}));
    EXPECT_EQ(observer.calls, 0);
    EXPECT_EQ(observer.failures, std::vector<std::string>{App::UpdateManager::NO_SERVER});
}
