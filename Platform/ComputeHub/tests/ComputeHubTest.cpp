/*
 * Checks that the reported CPU count follows the affinity mask, by narrowing the mask and asking
 * the same object again.
 */
#include <ComputeHub/ComputeHub.h>

#include <gtest/gtest.h>

#include <sched.h>

using namespace Zantro::Core;

TEST(ComputeHubTest, CpuCountFollowsTheAffinity)
{
    cpu_set_t original;
    ASSERT_EQ(sched_getaffinity(0, sizeof original, &original), 0);
    const ComputeHub hub;
    EXPECT_EQ(hub.GetMaxResource(IComputingResource::CPU), CPU_COUNT(&original));

    // Narrowed to one core, the process may use one, whatever the machine has.
    int first = 0;
    while (!CPU_ISSET(first, &original))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(hub.GetMaxResource(IComputingResource::CPU), 1);
    // Affinity outlives the test body, so it is put back for whatever runs next on this thread.
    ASSERT_EQ(sched_setaffinity(0, sizeof original, &original), 0);
}
