#include <PictureCore/Internal/LatestJobThread.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

using Zantro::PictureCore::Internal::LatestJobThread;

namespace {

// A job that tells when it starts and runs until the test lets it end.
struct Gate
{
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();

    std::thread::id on;

    std::function<void()> Job(std::vector<int>& ran, int id)
    {
        return [this, &ran, id] {
            on = std::this_thread::get_id();
            started.set_value();
            released.wait();
            ran.push_back(id);
        };
    }
};

} // namespace

TEST(LatestJobThread, AJobRunsBesideTheCallerAndOnlyTheNewestOfThoseWaitingFollowsIt)
{
    std::vector<int> ran;
    LatestJobThread thread(LatestJobThread::AtEnd::DropWaiting);
    Gate gate;
    thread.Post(gate.Job(ran, 1));
    // The caller goes on while the job runs.
    gate.started.get_future().wait();
    EXPECT_NE(gate.on, std::this_thread::get_id());
    thread.Post([&ran] { ran.push_back(2); });
    thread.Post([&ran] { ran.push_back(3); });
    gate.release.set_value();
    thread.WaitIdle();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));

    // A failing job leaves the thread to the next one.
    thread.Post([] { throw std::runtime_error("failed"); });
    thread.Post([&ran] { ran.push_back(4); });
    thread.WaitIdle();
    thread.Post([&ran] { ran.push_back(5); });
    thread.WaitIdle();
    EXPECT_EQ(ran.back(), 5);
}

TEST(LatestJobThread, WaitingForIdleWithNothingPostedReturnsAndDestructionWaitsForTheJobUnderWay)
{
    std::vector<int> ran;
    {
        LatestJobThread idle(LatestJobThread::AtEnd::DropWaiting);
        idle.WaitIdle();
    }
    Gate gate;
    std::thread releaser;
    {
        LatestJobThread thread(LatestJobThread::AtEnd::DropWaiting);
        thread.Post(gate.Job(ran, 1));
        gate.started.get_future().wait();
        releaser = std::thread([&gate] { gate.release.set_value(); });
    }
    releaser.join();
    EXPECT_EQ(ran, (std::vector<int>{1}));
}

// A job that posts another as destruction begins must not keep the thread, or its owner's
// destructor, going.
TEST(LatestJobThread, DestructionThatDropsAlsoDropsWhatTheJobUnderWayPosts)
{
    constexpr int kChain = 100000;
    int runs = 0;
    Gate gate;
    std::thread releaser;
    std::function<void()> next;
    {
        LatestJobThread thread(LatestJobThread::AtEnd::DropWaiting);
        next = [&] {
            if (++runs < kChain)
                thread.Post(next);
        };
        thread.Post([&] {
            gate.started.set_value();
            gate.released.wait();
            next();
        });
        gate.started.get_future().wait();
        // Let destruction begin while the first job still waits.
        releaser = std::thread([&gate] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            gate.release.set_value();
        });
    }
    releaser.join();
    EXPECT_LT(runs, kChain);
}

// The owner that must not lose what waits (a snapshot to write) has it run before the thread ends.
TEST(LatestJobThread, DestructionThatFinishesRunsTheJobWaitingBehindTheOneUnderWay)
{
    std::vector<int> ran;
    Gate gate;
    std::thread releaser;
    {
        LatestJobThread thread(LatestJobThread::AtEnd::FinishWaiting);
        thread.Post(gate.Job(ran, 1));
        gate.started.get_future().wait();
        thread.Post([&ran] { ran.push_back(2); });
        // Let destruction begin while the first job still runs.
        releaser = std::thread([&gate] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            gate.release.set_value();
        });
    }
    releaser.join();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}
