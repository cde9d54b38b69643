// Drawer events raised on a worker thread reach the GUI thread in order, and never a destroyed object.
#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>

#include <CoreIface/EventHandlerList.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace Zantro::Varnel::Test {
namespace {

// Remembers the thread it is constructed on as the GUI thread, so a test has to create it there
// and not on its worker.
class FrameLog : public DrawerEventHandlerUI
{
public:
    explicit FrameLog(std::vector<int>& reasons) : reasons_(reasons), guiThread_(std::this_thread::get_id()) {}

    // Once false it stays false, so a single event on a wrong thread is still visible at the end.
    bool allOnGuiThread = true;

    // Moves the object from one publisher to another as a panel does on a new controller.
    template <class Publisher>
    void Rebind(Publisher& previous, Publisher& next)
    {
        // The order matters. Unregistering first stops new events from the old publisher, dropping
        // then clears those already queued, and registering last keeps the new publisher's events
        // from being dropped with them.
        previous.UnregisterEventHandler(this);
        DropPendingEvents();
        next.RegisterEventHandler(this);
    }

protected:
    void HandleFrameInternal(const DrawerEventFrame& event) override
    {
        allOnGuiThread = allOnGuiThread && std::this_thread::get_id() == guiThread_;
        reasons_.push_back(event.reason);
    }

private:
    // Refers to the test's own vector, which can still be read after this object is destroyed.
    std::vector<int>& reasons_;
    std::thread::id guiThread_;
};

using Publisher = Core::EventHandlerList<PictureCore::IDrawerEventHandler>;

// Numbers the frames from 0 to count - 1 in the reason field, so a receiver can check both order
// and completeness.
void PublishFrames(Publisher& publisher, int count)
{
    for (int i = 0; i < count; ++i) {
        PictureCore::IDrawerEventHandler::DrawerEventFrame event;
        event.reason = i;
        publisher.Publish(&PictureCore::IDrawerEventHandler::HandleFrame, event);
    }
}

TEST(DrawerEventRelayTest, WorkerEventsRunOnTheGuiThreadInOrder)
{
    std::vector<int> reasons;
    FrameLog log(reasons);
    Publisher publisher;
    publisher.RegisterEventHandler(&log);
    std::thread worker([&publisher]() { PublishFrames(publisher, 50); });
    // After the join all 50 events have been published, yet none may have run, because this thread
    // hasn't processed its events.
    worker.join();
    EXPECT_TRUE(reasons.empty()) << "nothing runs before the GUI thread's event loop";
    QCoreApplication::processEvents();
    ASSERT_EQ(reasons.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(reasons[i], i);
    EXPECT_TRUE(log.allOnGuiThread);
    // A relay on the GUI thread is queued as well.
    reasons.clear();
    PublishFrames(publisher, 1);
    EXPECT_TRUE(reasons.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(reasons.size(), 1u);
    publisher.UnregisterEventHandler(&log);
}

TEST(DrawerEventRelayTest, EventsPendingForADestroyedObjectAreDropped)
{
    std::vector<int> reasons;
    auto log = std::make_unique<FrameLog>(reasons);
    Publisher publisher;
    publisher.RegisterEventHandler(log.get());
    std::thread worker([&publisher]() { PublishFrames(publisher, 20); });
    worker.join();
    // No further event can arrive after this, but the 20 published ones are still pending when the
    // object is destroyed on the next line.
    publisher.UnregisterEventHandler(log.get());
    log.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(reasons.empty());
}

TEST(DrawerEventRelayTest, EventsOfThePreviousPublisherAreDroppedOnRebinding)
{
    std::vector<int> reasons;
    FrameLog log(reasons);
    Publisher previous;
    Publisher next;
    previous.RegisterEventHandler(&log);
    std::thread worker([&previous]() { PublishFrames(previous, 20); });
    worker.join();
    log.Rebind(previous, next);
    // Sent after the rebinding, so its reason 0 must not show up.
    PublishFrames(previous, 1);
    PictureCore::IDrawerEventHandler::DrawerEventFrame event;
    // Lies outside the 0 to 19 used by the old publisher, which makes the source of a received
    // event plain.
    event.reason = 99;
    std::thread newWorker([&]() { next.Publish(&PictureCore::IDrawerEventHandler::HandleFrame, event); });
    newWorker.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(reasons, std::vector<int>{99});
    next.UnregisterEventHandler(&log);
}

} // namespace
} // namespace Zantro::Varnel::Test
