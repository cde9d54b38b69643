/*
 * Checks that a request leaves a journal record without the typed text and is answered from the
 * event loop with the preset result. The journal and the delivery result are shared by the whole
 * process, so SetUp resets both and TearDown restores the result for later tests. Replies starts
 * listening only after the requests were made, which works because Finished is not emitted inside
 * the request call.
 */
#include <OpinionSend/FeedbackSender.h>

#include <TestSupport/WaitUntil.h>
#include <UsageTracker/UsageJournal.h>

#include <gtest/gtest.h>

#include <vector>

using namespace Zantro;
using namespace Zantro::Feedback;

namespace {

class FeedbackSenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tracking::UsageJournal::Clear();
        FeedbackSender::SetDeliveryResult(false);
    }
    void TearDown() override { FeedbackSender::SetDeliveryResult(false); }

    // Runs the event loop until every reply has come.
    std::vector<std::pair<qint64, bool>> Replies(FeedbackSender& sender, std::size_t expected)
    {
        std::vector<std::pair<qint64, bool>> replies;
        QObject::connect(&sender, &FeedbackSender::Finished,
                         [&](qint64 id, bool success) { replies.emplace_back(id, success); });
        // The wait also accepts more replies than expected, so callers assert the exact count
        // themselves.
        Testing::WaitUntil([&] { return replies.size() >= expected; });
        return replies;
    }
};

} // namespace

TEST_F(FeedbackSenderTest, RecordsThePacketAndReportsNothingDelivered)
{
    FeedbackSender sender;
    bool repliedDuringCall = false;
    // Connected before the request, so that a signal emitted inside the call would be noticed.
    QObject::connect(&sender, &FeedbackSender::Finished, [&] { repliedDuringCall = true; });
    const qint64 id = sender.SendFeedback({"ann@example.org", {}, "Crop is great", {}, {}, {}, 3}, HttpMethod::Post);
    EXPECT_FALSE(repliedDuringCall);

    const auto replies = Replies(sender, 1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0], std::make_pair(id, false));
    const auto records = Tracking::UsageJournal::Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].source, FeedbackSender::SOURCE);
    EXPECT_EQ(records[0].name, "Feedback");
    EXPECT_EQ(records[0].params.at("hasEmail"), "1");
    // "Crop is great" has 13 characters; the journal holds this length in place of the text.
    EXPECT_EQ(records[0].params.at("commentLength"), "13");
    EXPECT_EQ(records[0].params.at("kind"), "3");
    // Nothing the user typed reaches the journal, which goes to the log.
    for (const auto& [key, value] : records[0].params) {
        // Searching for fragments in every parameter also catches text embedded in a longer value.
        EXPECT_EQ(value.find("ann@"), std::string::npos) << key;
        EXPECT_EQ(value.find("Crop"), std::string::npos) << key;
    }
}

TEST_F(FeedbackSenderTest, EachRequestHasItsOwnIdAndTheResultATestAsksFor)
{
    // Must come before the requests, since each one captures the result when it is made.
    FeedbackSender::SetDeliveryResult(true);
    FeedbackSender sender;
    const qint64 feedback = sender.SendFeedback({}, HttpMethod::Post);
    const qint64 nps = sender.SendNPS(7, {}, {});
    EXPECT_NE(feedback, nps);
    const auto replies = Replies(sender, 2);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_TRUE(replies[0].second && replies[1].second);
    const auto records = Tracking::UsageJournal::Records();
    // Exactly two records, because SetUp emptied the journal.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].name, "NPS");
    EXPECT_EQ(records[1].params.at("value"), "7");
}
