#include <VarnelUtil/DrawingTools/BackgroundJob.h>

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <utility>
#include <vector>

namespace Zantro::Varnel::Test {
namespace {

using Delivered = std::vector<std::pair<int, int>>;

// A job for `key` whose result is ten times it, counted as it runs.
auto Times10(std::atomic<int>& runs, int key)
{
    return [&runs, key] {
        ++runs;
        return key * 10;
    };
}

// An owner that asks again on every paint, faster than the event loop hands results over,
// still gets each result: a start after a job has ended hands that job's result over first.
TEST(BackgroundJobTest, AResultStillInTheEventLoopReachesItsOwnerBeforeTheNextJobStarts)
{
    Delivered delivered;
    std::atomic<int> runs{0};
    BackgroundJob<int, int> job([&](int key, int result) { delivered.emplace_back(key, result); });

    job.Start(1, Times10(runs, 1));
    job.Future().waitForFinished();
    job.Start(2, Times10(runs, 2));
    EXPECT_EQ(delivered, (Delivered{{1, 10}})) << "the first result, handed over at once";
    EXPECT_TRUE(QTest::qWaitFor([&] { return delivered.size() == 2; }, 5000));
    EXPECT_EQ(delivered, (Delivered{{1, 10}, {2, 20}}));

    // Asked again for the key whose result is on its way: that result, and no second run.
    job.Start(3, Times10(runs, 3));
    job.Future().waitForFinished();
    job.Start(3, Times10(runs, 3));
    EXPECT_EQ(delivered.back(), std::make_pair(3, 30));
    EXPECT_FALSE(job.IsRunning());
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered.size(), 3u);
    EXPECT_EQ(runs, 3);
}

// An owner that starts the job it needs from `done` gets that job alone.
TEST(BackgroundJobTest, AJobStartedByTheHandedOverResultIsTheOnlyOneThatRuns)
{
    std::atomic<int> runs{0};
    Delivered delivered;
    BackgroundJob<int, int>* self = nullptr;
    BackgroundJob<int, int> job([&](int key, int result) {
        delivered.emplace_back(key, result);
        if (key == 1)
            self->Start(5, Times10(runs, 5));
    });
    self = &job;

    job.Start(1, Times10(runs, 1));
    job.Future().waitForFinished();
    job.Start(2, Times10(runs, 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return delivered.size() == 2; }, 5000));
    EXPECT_EQ(delivered, (Delivered{{1, 10}, {5, 50}}));
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace Zantro::Varnel::Test
