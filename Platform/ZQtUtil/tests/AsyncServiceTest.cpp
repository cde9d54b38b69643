/*
 * Posts work to a service, chains a completion with Then, starts it and checks on which thread
 * each part runs. The work runs on another thread and the completion on the application's, so the
 * tests wait on flags instead of expecting a result when Start() returns. What the work throws
 * arrives as the completion's argument. A destroyed context suppresses the completion, and a
 * destroyed service cancels its work and waits for it.
 */
#include <ZQtUtil/AsyncService.h>

#include <TestSupport/WaitUntil.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace Zantro::Util::Test {

using Testing::WaitUntil;

TEST(AsyncServiceTest, WorkRunsOffTheGuiThreadAndTheCompletionOnIt)
{
    AsyncService service;
    QObject context;
    // Written on the worker and read here, hence atomic; finisher and done belong to the
    // completion, which runs on the application's thread.
    std::atomic<QThread*> worker{nullptr};
    QThread* finisher = nullptr;
    bool done = false;
    service
        .Post([&](AsyncService::Progress& progress) {
            progress.Report(50);
            worker = QThread::currentThread();
        })
        .Then(&context,
              [&](std::exception_ptr error) {
                  EXPECT_FALSE(error);
                  finisher = QThread::currentThread();
                  done = true;
              })
        .Start();
    // The completion sets done last, so finisher is already stored once this wait succeeds.
    ASSERT_TRUE(WaitUntil([&] { return done; }));
    EXPECT_NE(worker.load(), QApplication::instance()->thread());
    EXPECT_EQ(finisher, QApplication::instance()->thread());
}

TEST(AsyncServiceTest, WhatTheWorkThrowsReachesTheCompletion)
{
    AsyncService service;
    QObject context;
    std::string message;
    service.Post([](AsyncService::Progress&) { throw std::runtime_error("bad font configuration"); })
        .Then(&context,
              [&](std::exception_ptr error) {
                  try {
                      // An exception_ptr can't be read directly, so it is thrown again to reach
                      // the message; it must not be null at this point.
                      std::rethrow_exception(error);
                  } catch (const std::exception& e) {
                      message = e.what();
                  }
              })
        .Start();
    ASSERT_TRUE(WaitUntil([&] { return !message.empty(); }));
    EXPECT_EQ(message, "bad font configuration");
}

// The first half destroys the service while its work still runs; the second destroys only the
// context and keeps the service alive.
TEST(AsyncServiceTest, AGoneContextOrServiceDropsTheCompletionAndTheDestructorWaitsForTheWork)
{
    bool called = false;
    std::atomic<bool> sawCancel{false};
    {
        AsyncService service;
        auto context = std::make_unique<QObject>();
        std::atomic<bool> started{false};
        service
            .Post([&](AsyncService::Progress& progress) {
                started = true;
                // Nothing in the test cancels by name, so this loop ends only when the service's
                // destructor asks for it at the end of the block.
                while (!progress.IsCancelled())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                sawCancel = true;
            })
            .Then(context.get(), [&](std::exception_ptr) { called = true; })
            .Start();
        // Without this wait the service could be destroyed before the work began, and sawCancel
        // would stay false.
        ASSERT_TRUE(WaitUntil([&] { return started.load(); }));
        context.reset();
    }
    EXPECT_TRUE(sawCancel) << "the destructor asked the work to stop and waited";
    QApplication::processEvents();
    EXPECT_FALSE(called);

    // The work ends only after its context is gone; the completion then has a quarter of a second
    // of event processing in which it must not run.
    AsyncService service;
    auto context = std::make_unique<QObject>();
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
    service
        .Post([&](AsyncService::Progress&) {
            // Holds the work until the context is gone, which fixes the order instead of leaving
            // it to timing.
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            finished = true;
        })
        .Then(context.get(), [&](std::exception_ptr) { called = true; })
        .Start();
    context.reset();
    release = true;
    // The work sets this flag just before it returns, so the completion may still be on its way;
    // hence the loop below.
    ASSERT_TRUE(WaitUntil([&] { return finished.load(); }));
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 250)
        QApplication::processEvents();
    EXPECT_FALSE(called) << "a context destroyed before the completion ran";
}

} // namespace Zantro::Util::Test
