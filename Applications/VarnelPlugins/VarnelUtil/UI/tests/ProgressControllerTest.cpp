/*
 * Checks how a worker's reports turn into calls on a display. The tests report through the worker
 * interface, the controller queues the resulting calls for the GUI thread, and RecordingBar writes
 * down what arrives once Drain has run the event loop. Controller and display refer to each other,
 * the display by a counted reference and the controller by a pointer that has to be reset before
 * the display goes away. The later tests cover reports from other threads and a controller that
 * outlives its display.
 */
#include <VarnelUtil/UI/ProgressBar/IProgressBar.h>
#include <VarnelUtil/UI/ProgressBar/ProgressController.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace Zantro::Varnel {
namespace {

// Records every display call as text, in arrival order.
class RecordingBar : public IProgressBar
{
public:
    RecordingBar() : controller(new ProgressController(this)) {}
    // Others may still hold the controller, so it has to forget this display before the display is
    // gone; queued calls would otherwise reach a destroyed object.
    ~RecordingBar() override { controller->ResetProgressBar(nullptr); }

    void OnStarted() override { calls.push_back("started"); }
    void OnFinished(Core::IProgressController::NotifyEvent event) override
    {
        calls.push_back("finished " + std::to_string(event));
    }
    void SetValue(int percent) override
    {
        calls.push_back(std::to_string(percent));
        ++values;
    }
    void SetInfiniteProgress(bool infinite) override { calls.push_back(infinite ? "busy" : "sized"); }
    boost::intrusive_ptr<Core::IProgressController> GetProgressController() const override { return controller; }

    boost::intrusive_ptr<ProgressController> controller;
    std::vector<std::string> calls;
    int values = 0;
};

class ProgressControllerTest : public ::testing::Test
{
protected:
    // Display calls arrive as queued events, so they are delivered first and then taken out, which
    // leaves an empty record for the next check.
    std::vector<std::string> Drain()
    {
        QCoreApplication::processEvents();
        return std::exchange(bar.calls, {});
    }

    RecordingBar bar;
    Core::IProgressController& worker = *bar.controller;
};

using Calls = std::vector<std::string>;

TEST_F(ProgressControllerTest, TypicalRunReachesTheDisplayInOrder)
{
    worker.Notify(Core::IProgressController::START);
    worker.SetMaximum(1000);
    worker.SetProgress(250);
    worker.SetProgress(500);
    worker.Notify(Core::IProgressController::FINISHED);
    EXPECT_EQ((Calls{"started", "sized", "25", "50", "finished 2"}), Drain());
}

TEST_F(ProgressControllerTest, MaximumBeforeStartAndBusyMode)
{
    worker.SetMaximum(0);
    worker.Notify(Core::IProgressController::START);
    // A maximum of 0 gives no percentage to work out, so this report does not reach the display.
    worker.SetProgress(5);
    EXPECT_EQ((Calls{"busy", "started"}), Drain());
}

TEST_F(ProgressControllerTest, RoundingOfThePercentage)
{
    worker.Notify(Core::IProgressController::START);
    worker.SetMaximum(3);
    // Percentages are rounded to the nearest whole number: 1 of 3 is 33.3 and shows as 33, 2 of 3
    // is 66.7 and shows as 67.
    worker.SetProgress(1);
    worker.SetProgress(2);
    worker.SetProgress(3);
    EXPECT_EQ((Calls{"started", "sized", "33", "67", "100"}), Drain());

    worker.Notify(Core::IProgressController::START);
    worker.SetMaximum(1000);
    // 999 of 1000 is 99.9 % and shows as 100; taking 500 off leaves 499, which is 49.9 % and shows
    // as 50.
    worker.SetProgress(999);
    worker.IncProgress(-500);
    // The second run starts from the 100% the first one left.
    EXPECT_EQ((Calls{"0", "started", "sized", "100", "50"}), Drain());
}

TEST_F(ProgressControllerTest, StartWaitsForANewMaximumAfterAFinish)
{
    worker.Notify(Core::IProgressController::FINISHED);
    // After a finish the old maximum no longer counts, so the start is held back until SetMaximum
    // brings a new one, and "started" still comes before "sized".
    worker.Notify(Core::IProgressController::START);
    EXPECT_EQ((Calls{"finished 2"}), Drain());
    worker.SetMaximum(10);
    EXPECT_EQ((Calls{"started", "sized"}), Drain());
}

TEST_F(ProgressControllerTest, StopRequestLastsUntilTheNextNotify)
{
    struct Observer : Core::IProgressObserver
    {
        void OnStopStateChanged(bool stop) override { states.push_back(stop); }
        std::vector<bool> states;
    } observer;
    bar.controller->RegisterEventHandler(&observer);
    worker.Notify(Core::IProgressController::START);
    bar.controller->SetStop(true);
    EXPECT_TRUE(worker.CheckForStop());
    worker.Notify(Core::IProgressController::CANCELLED);
    EXPECT_FALSE(worker.CheckForStop());
    EXPECT_EQ((std::vector<bool>{false, true, false}), observer.states);
    // The observer is a local and the controller lives on in the fixture, so it must not keep a
    // pointer to it.
    bar.controller->UnregisterEventHandler(&observer);
}

TEST_F(ProgressControllerTest, DetachedDisplayGetsNothing)
{
    worker.Notify(Core::IProgressController::START);
    worker.SetMaximum(10);
    // The start and the maximum are still queued at this point, so detaching also has to drop
    // calls made earlier.
    bar.controller->ResetProgressBar(nullptr);
    worker.SetProgress(5);
    EXPECT_TRUE(Drain().empty());
    bar.controller->ResetProgressBar(&bar);
}

TEST_F(ProgressControllerTest, EightThreadsReportAtMostOneHundredAndOneValues)
{
    constexpr int threads = 8;
    constexpr int steps = 5000;
    worker.Notify(Core::IProgressController::START);
    worker.SetMaximum(static_cast<long long>(threads) * steps);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([this] {
            for (int i = 0; i < steps; ++i)
                worker.IncProgress(1);
        });
    for (std::thread& t : workers)
        t.join();
    const Calls calls = Drain();
    // 40000 steps make 400 steps per percent, and a value is passed on only when the whole
    // percentage changes, which leaves 0 to 100 at most.
    EXPECT_LE(bar.values, 101);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ("100", calls.back());
}

TEST_F(ProgressControllerTest, OutlivesItsDisplayOnAWorkerThread)
{
    // The display's record outlives the display.
    Calls seen;
    struct ShortLivedBar : RecordingBar
    {
        explicit ShortLivedBar(Calls& seen) : seen(seen) {}
        // Copies the record before the base class destroys it; the base destructor then detaches
        // the controller.
        ~ShortLivedBar() override { seen = calls; }
        Calls& seen;
    };
    boost::intrusive_ptr<Core::IProgressController> held;
    const ProgressController* controller = nullptr;
    {
        ShortLivedBar shortLived(seen);
        // A plain pointer, so that looking at the reference count does not change it.
        controller = shortLived.controller.get();
        held = shortLived.GetProgressController();
        held->Notify(Core::IProgressController::START);
        held->SetMaximum(10);
    }
    // The worker goes on reporting and lets go of the last reference but those of its queued
    // calls, which then run on the GUI thread with no display to reach.
    std::thread([held = std::move(held)]() mutable {
        held->SetProgress(5);
        EXPECT_FALSE(held->CheckForStop());
        held.reset();
    }).join();
    // The calls queued for "started", "sized" and 50 % keep the controller until they have run.
    EXPECT_EQ(controller->GetRefCount(), 3u);
    // The queued calls give up the last references here, so the controller pointer must not be
    // used after this line.
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen.empty()) << seen.front();
    // The display that stays is not reached either.
    EXPECT_TRUE(Drain().empty());
}

} // namespace
} // namespace Zantro::Varnel
