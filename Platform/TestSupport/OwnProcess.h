#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace Zantro::Testing {

namespace Internal {

// Runs body and writes each failure it records to the standard error: gtest keeps what a death
// test's child reports to itself. The child's exit code: 1 when body failed, else 0.
template <class Body>
int RunWritingFailures(Body& body)
{
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
        body();
    }
    int failures = 0;
    for (int i = 0; i < results.size(); ++i) {
        const ::testing::TestPartResult& result = results.GetTestPartResult(i);
        if (!result.failed())
            continue;
        ++failures;
        std::fprintf(stderr, "%s:%d: Failure\n%s\n", result.file_name() ? result.file_name() : "unknown file",
                     result.line_number(), result.message());
    }
    std::fflush(stderr);
    return failures > 0 ? 1 : 0;
}

} // namespace Internal

// Runs body in a process of its own, started afresh for this test alone: for what a process does
// once (a first-built service, a memory high-water mark), which no earlier test of the same process
// may have done already. The test fails when body records a failure, which the test's message then
// shows, or when the process dies.
template <class Body>
void InAProcessOfItsOwn(Body body)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::dup2(STDERR_FILENO, STDOUT_FILENO);
            // _exit, not exit: the engine's and Qt's threads may still run, and static
            // destructors racing them can crash a child whose body passed.
            const int code = Internal::RunWritingFailures(body);
            std::fflush(nullptr);
            ::_exit(code);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace Zantro::Testing
