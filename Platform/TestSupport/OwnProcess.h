#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include <unistd.h>

namespace Zantro::Testing {

// Runs body in a process of its own, started afresh for this test alone: for what a process does
// once (a first-built service, a memory high-water mark), which no earlier test of the same process
// may have done already. The test fails when body records a failure or the process dies.
template <class Body>
void InAProcessOfItsOwn(Body body)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // The failures the child reports show in the parent's message.
            ::dup2(STDERR_FILENO, STDOUT_FILENO);
            body();
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace Zantro::Testing
