/*
 * Checks that lowering a live thread's priority sets the idle policy and that a std::thread
 * without a thread is refused.
 */
#include <PictureUtilInt/ThreadPriority.h>

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <atomic>

TEST(ThreadPriorityTest, RunningThreadGetsIdlePolicy)
{
    std::atomic<bool> stop{false};
    // Spins until told to stop, so the thread still exists while its policy is set and read.
    std::thread worker([&] {
        while (!stop)
            std::this_thread::yield();
    });
    EXPECT_TRUE(Zantro::PictureUtil::SetThreadLowPriority(worker));
    int policy = -1;
    sched_param parameters{};
    ASSERT_EQ(pthread_getschedparam(worker.native_handle(), &policy, &parameters), 0);
    EXPECT_EQ(policy, SCHED_IDLE);
    stop = true;
    worker.join();
}

TEST(ThreadPriorityTest, ThreadNotRunningIsRefused)
{
    std::thread none;
    EXPECT_FALSE(Zantro::PictureUtil::SetThreadLowPriority(none));
}
