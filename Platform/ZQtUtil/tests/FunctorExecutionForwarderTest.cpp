/*
 * Checks that functors forwarded from a worker or from the forwarder's own thread are queued and
 * run in order on the latter. The tests turn the event loop by hand with processEvents(), so they
 * can show that nothing ran before that turn. Further cases cover a functor that throws, one that
 * forwards another, and a forwarder destroyed with calls still pending.
 */
#include <TestSupport/LogCapture.h>

#include <ZQtUtil/FunctorExecutionForwarder.h>

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using Zantro::Testing::LogCapture;
using Zantro::Util::FunctorExecutionForwarder;

namespace {

TEST(FunctorExecutionForwarder, RunsWorkerCallsOnItsOwnThreadInOrder)
{
    FunctorExecutionForwarder forwarder;
    std::vector<int> order;
    std::vector<QThread*> threads;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            forwarder.Forward([&order, &threads, i] {
                order.push_back(i);
                threads.push_back(QThread::currentThread());
            });
    });
    worker.join();
    EXPECT_TRUE(order.empty()) << "nothing runs before the event loop turns";
    QCoreApplication::processEvents();

    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(order[i], i);
        EXPECT_EQ(threads[i], QThread::currentThread());
    }
}

TEST(FunctorExecutionForwarder, QueuesEvenOnItsOwnThread)
{
    FunctorExecutionForwarder forwarder;
    bool ran = false;
    forwarder.Forward([&] { ran = true; });
    // A direct call, possible on the same thread, would already have set the flag.
    EXPECT_FALSE(ran);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

TEST(FunctorExecutionForwarder, DropsPendingCallsWhenDestroyed)
{
    auto forwarder = std::make_unique<FunctorExecutionForwarder>();
    // The queued functor holds a copy, so the use count stays above 1 for as long as that functor
    // exists.
    auto token = std::make_shared<int>(0);
    bool ran = false;
    std::thread worker([&] { forwarder->Forward([&ran, token] { ran = true; }); });
    worker.join();
    forwarder.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
    EXPECT_EQ(token.use_count(), 1) << "the dropped functor is destroyed with the forwarder";
}

TEST(FunctorExecutionForwarder, FailingCallIsLoggedAndTheNextStillRuns)
{
    FunctorExecutionForwarder forwarder;
    LogCapture log;
    bool next = false;
    // The exception has to be caught around this single functor, or it would leave processEvents()
    // before the second one ran.
    forwarder.Forward([] { throw std::runtime_error("boom"); });
    forwarder.Forward([&] { next = true; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(next);
    // An assertion and not an expectation, because the next line reads element 0.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("boom"), std::string::npos);
}

TEST(FunctorExecutionForwarder, ACallForwardedFromARunningCallWaitsForTheNextTurn)
{
    FunctorExecutionForwarder forwarder;
    std::vector<int> order;
    forwarder.Forward([&] {
        forwarder.Forward([&] { order.push_back(2); });
        order.push_back(1);
    });
    // The second turn lets the inner functor run if the first takes only what was queued at its
    // start. An immediate inner call would give 2, 1.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

} // namespace

namespace {

TEST(FunctorExecutionForwarder, AFunctorMayDestroyItsOwnForwarder)
{
    auto forwarder = std::make_unique<FunctorExecutionForwarder>();
    bool later = false;
    // Destroys the forwarder while it is still running this functor, so it may not touch its own
    // members afterwards and has to drop the second call.
    forwarder->Forward([&] { forwarder.reset(); });
    forwarder->Forward([&] { later = true; });
    QCoreApplication::processEvents();
    // processEvents() does not handle DeferredDelete events, so objects released with
    // deleteLater() are destroyed here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forwarder, nullptr);
    EXPECT_FALSE(later);
}

} // namespace
