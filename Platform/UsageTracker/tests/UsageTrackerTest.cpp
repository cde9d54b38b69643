/*
 * Checks the journal's order, limit and clearing, also with four threads writing, and that the
 * default wrapper forwards calls to its source. A recording tracker plays the source: it keeps
 * what reaches it, so the test can compare that with what went into the wrapper. The journal is
 * shared by the whole process, so its test clears it before and after use.
 */
#include <UsageTracker/ApplicationTrackerWrapperDefault.h>
#include <UsageTracker/UsageJournal.h>

#include <CoreIface/RefCounted.h>

#include <gtest/gtest.h>

#include <thread>

using namespace Zantro;
using namespace Zantro::Tracking;

namespace {

// A tracker that remembers the last event it was given.
class LastEventTracker final : public RefCounted<IApplicationTracker>
{
public:
    bool Initialize(const std::string&, const Core::Version&, const std::string& module, const std::string&) override
    {
        module_ = module;
        return true;
    }
    bool Deinitialize() override { return true; }
    // The module name doubles as the flag: Initialize with an empty one would leave this false.
    bool IsInitialized() const override { return !module_.empty(); }
    // Integer parameters are dropped, so lastParams ends up empty after this overload.
    bool TrackEvent(const std::string& name, const ParamListInt&) override { return Keep(name, {}); }
    bool TrackEvent(const std::string& name, const ParamListString& params) override { return Keep(name, params); }
    bool TrackException(const std::string& type, const std::string&, const std::string&) override
    {
        return Keep(type, {});
    }
    void AddParametersForAllTrackEvent(const ParamListString& params) override { forAll = params; }

    std::string last;
    ParamListString lastParams;
    ParamListString forAll;

private:
    bool Keep(const std::string& name, const ParamListString& params)
    {
        last = name;
        lastParams = params;
        return true;
    }
    std::string module_;
};

class Wrapper final : public RefCounted<ApplicationTrackerWrapperDefault>
{};

} // namespace

TEST(UsageJournalTest, KeepsRecordsInOrderUpToItsLimit)
{
    UsageJournal::Clear();
    UsageJournal::Record("Test", "first", {{"a", "1"}});
    UsageJournal::Record("Test", "second");
    ASSERT_EQ(UsageJournal::Records().size(), 2u);
    EXPECT_EQ(UsageJournal::Records()[0], (UsageRecord{"Test", "first", {{"a", "1"}}}));
    EXPECT_EQ(UsageJournal::Records()[1].name, "second");

    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([t] {
            // Thread t writes the names t * 1000 to t * 1000 + 399, so no two collide; 4 * 400 =
            // 1600 records overrun the limit of 1000.
            for (int i = 0; i < 400; ++i)
                UsageJournal::Record("Test", std::to_string(t * 1000 + i));
        });
    // Joined before counting, so that all writes are in; destroying a thread that is still
    // joinable would end the program.
    for (std::thread& writer : writers)
        writer.join();
    EXPECT_EQ(UsageJournal::Records().size(), UsageJournal::MAX_RECORDS);
    UsageJournal::Clear();
    EXPECT_TRUE(UsageJournal::Records().empty());
}

TEST(ApplicationTrackerWrapperDefaultTest, PassesCallsToItsSourceAndFailsWithoutOne)
{
    boost::intrusive_ptr<Wrapper> wrapper(new Wrapper);
    EXPECT_FALSE(wrapper->IsInitialized());
    // The type is spelled out because a bare {} would fit the integer overload as well.
    EXPECT_FALSE(wrapper->TrackEvent("lost", ParamListString{}));

    boost::intrusive_ptr<LastEventTracker> source(new LastEventTracker);
    wrapper->SetSource(source);
    EXPECT_TRUE(wrapper->Initialize("", Core::Version{1}, "Solvari", ""));
    EXPECT_TRUE(wrapper->IsInitialized());
    EXPECT_TRUE(wrapper->TrackEvent("SAVE_CLICK", ParamListString{{"FORMAT", "JPEG"}}));
    EXPECT_EQ(source->last, "SAVE_CLICK");
    EXPECT_EQ(source->lastParams.at("FORMAT"), "JPEG");
    wrapper->AddParametersForAllTrackEvent({{"SID", "42"}});
    EXPECT_EQ(source->forAll.at("SID"), "42");
}
