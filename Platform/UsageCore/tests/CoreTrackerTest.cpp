/*
 * Sends one event through a core tracker with an application tracker behind it and one through a
 * tracker without, checking the return value and the journal each time.
 */
#include <UsageCore/CoreTracker.h>

#include <UsageTracker/ApplicationTrackerWrapperDefault.h>
#include <UsageTracker/UsageJournal.h>

#include <CoreIface/RefCounted.h>

#include <gtest/gtest.h>

using namespace Zantro;
using namespace Zantro::Tracking;

namespace {

// Notes the names of text-parameter events and accepts them, so a true result below can only have
// come from the target.
class CountingTracker final : public RefCounted<ApplicationTrackerWrapperDefault>
{
public:
    bool TrackEvent(const std::string& name, const ParamListString&) override
    {
        names.push_back(name);
        return true;
    }
    std::vector<std::string> names;
};

} // namespace

TEST(CoreTrackerTest, RecordsAndPassesEventsToTheApplicationTracker)
{
    UsageJournal::Clear();
    boost::intrusive_ptr<CountingTracker> application(new CountingTracker);
    auto core = CoreTracker::Create(application);
    EXPECT_TRUE(core->TrackEvent("CODEC_USED", {{"codec", "hevc"}}));
    EXPECT_EQ(application->names, std::vector<std::string>{"CODEC_USED"});
    ASSERT_EQ(UsageJournal::Records().size(), 1u);
    EXPECT_EQ(UsageJournal::Records()[0], (UsageRecord{"UsageCore", "CODEC_USED", {{"codec", "hevc"}}}));

    auto alone = CoreTracker::Create(nullptr);
    EXPECT_FALSE(alone->TrackEvent("DROPPED", {}));
    // The dropped event is still recorded: one record from the first tracker and one from this one
    // make two.
    EXPECT_EQ(UsageJournal::Records().size(), 2u);
}
