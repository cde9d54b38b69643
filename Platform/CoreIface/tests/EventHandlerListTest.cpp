/*
 * Checks the delivery rules of EventHandlerList, first on one thread and then with publishers and
 * unregistering threads in competition. The single-threaded tests compare a log that the handlers
 * share, which shows both who was called and in what order. The threaded ones use atomic flags in
 * the handlers to detect overlapping or late calls.
 */
#include <CoreIface/EventHandlerList.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Zantro::Core;

namespace {

class IHandler
{
public:
    virtual void OnEvent(const std::string& text) = 0;
    virtual ~IHandler() = default;
};

using List = EventHandlerList<IHandler>;

// Appends "name:text" to a log owned by the test, so one log shows the order across several
// handlers. The log must outlive the recorder, which holds only a reference.
class Recorder : public IHandler
{
public:
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnEvent(const std::string& text) override
    {
        log_.push_back(name_ + ":" + text);
        // Runs after the entry is logged, so whatever a nested delivery logs comes behind it.
        if (onEvent)
            onEvent();
    }
    std::function<void()> onEvent;

private:
    std::vector<std::string>& log_;
    std::string name_;
};

} // namespace

TEST(EventHandlerList, DeliversInRegistrationOrderOnce)
{
    std::vector<std::string> log;
    Recorder a(log, "a"), b(log, "b");
    List list;
    // b goes first so that registration order differs from name order. Its second registration and
    // the null handler must leave no trace in the log.
    list.RegisterEventHandler(&b);
    list.RegisterEventHandler(&a);
    list.RegisterEventHandler(&b);
    list.RegisterEventHandler(nullptr);
    list.Publish(&IHandler::OnEvent, std::string("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"b:x", "a:x"}));

    log.clear();
    list.UnregisterEventHandler(&b);
    // Removing a handler that is no longer registered must do nothing.
    list.UnregisterEventHandler(&b);
    list.Publish(&IHandler::OnEvent, std::string("y"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:y"}));
}

TEST(EventHandlerList, ChangesDuringDeliveryApplyToTheNextEvent)
{
    std::vector<std::string> log;
    Recorder a(log, "a"), b(log, "b"), c(log, "c");
    List list;
    list.RegisterEventHandler(&a);
    list.RegisterEventHandler(&b);
    // While event "1" is being delivered, a removes b and adds c. The delivery under way keeps its
    // set of handlers, so b still hears "1" and c starts with "2".
    a.onEvent = [&] {
        list.UnregisterEventHandler(&b);
        list.RegisterEventHandler(&c);
        a.onEvent = nullptr;
    };
    list.Publish(&IHandler::OnEvent, std::string("1"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1"}));
    log.clear();
    list.Publish(&IHandler::OnEvent, std::string("2"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "c:2"}));
}

TEST(EventHandlerList, PublishingFromAHandlerDoesNotDeadlock)
{
    std::vector<std::string> log;
    Recorder a(log, "a");
    List list;
    list.RegisterEventHandler(&a);
    a.onEvent = [&] {
        a.onEvent = nullptr;
        list.Publish(&IHandler::OnEvent, std::string("inner"));
    };
    list.Publish(&IHandler::OnEvent, std::string("outer"));
    // The outer entry comes first because it was logged before the nested Publish. A plain mutex
    // held during delivery and taken again by the same thread would hang instead.
    EXPECT_EQ(log, (std::vector<std::string>{"a:outer", "a:inner"}));
}

TEST(EventHandlerList, ThreadsDeliverOneAfterTheOther)
{
    class Checker : public IHandler
    {
    public:
        void OnEvent(const std::string&) override
        {
            // exchange returns the previous value, so true means that another thread has not left
            // the handler yet. The yield below widens the window in which such an overlap would
            // show.
            if (inside_.exchange(true))
                overlapped = true;
            std::this_thread::yield();
            inside_ = false;
            ++count;
        }
        std::atomic<bool> inside_{false};
        std::atomic<bool> overlapped{false};
        std::atomic<int> count{0};
    } checker;
    List list;
    list.RegisterEventHandler(&checker);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i)
                list.Publish(&IHandler::OnEvent, std::string("e"));
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_FALSE(checker.overlapped);
    // Four threads with 2000 events each make 8000 calls, so no event may be lost while threads
    // wait for each other.
    EXPECT_EQ(checker.count, 8000);
}

TEST(EventHandlerList, UnregisterWaitsForADeliveryUnderWay)
{
    // Keeps a delivery open until the test sets release, which lets the test unregister at a known
    // moment in the middle of it.
    class Slow : public IHandler
    {
    public:
        void OnEvent(const std::string&) override
        {
            entered = true;
            while (!release)
                std::this_thread::yield();
            finished = true;
        }
        std::atomic<bool> entered{false}, release{false}, finished{false};
    } slow;
    List list;
    list.RegisterEventHandler(&slow);
    std::thread publisher([&] { list.Publish(&IHandler::OnEvent, std::string("e")); });
    // The handler must have been entered before the unregistering starts, or there would be no
    // delivery to wait for.
    while (!slow.entered)
        std::this_thread::yield();

    std::atomic<bool> unregistered{false};
    std::atomic<bool> finishedFirst{false};
    std::thread unregisterer([&] {
        list.UnregisterEventHandler(&slow);
        // Read directly after UnregisterEventHandler returns: it is true only if the call waited
        // for OnEvent to end.
        finishedFirst = slow.finished.load();
        unregistered = true;
    });
    // Gives the unregistering thread time to return too early. If that thread starts late, the
    // check below still passes, so a slow machine causes no false failure.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(unregistered);
    slow.release = true;
    publisher.join();
    unregisterer.join();
    EXPECT_TRUE(finishedFirst);
}

TEST(EventHandlerList, AHandlerUnregisteredFromAnotherThreadHearsNothingAfterwards)
{
    class Watch : public IHandler
    {
    public:
        void OnEvent(const std::string&) override
        {
            if (gone)
                late = true;
        }
        std::atomic<bool> gone{false};
        std::atomic<bool> late{false};
    };
    List list;
    std::atomic<bool> stop{false};
    std::thread publisher([&] {
        while (!stop)
            list.Publish(&IHandler::OnEvent, std::string("e"));
    });
    // Kept alive to the end, so a late delivery is seen instead of reaching freed memory.
    std::vector<std::unique_ptr<Watch>> watches;
    // Many short registrations against a constantly publishing thread make it likely that some
    // fall in the middle of a delivery.
    for (int i = 0; i < 20000; ++i) {
        watches.push_back(std::make_unique<Watch>());
        Watch& watch = *watches.back();
        list.RegisterEventHandler(&watch);
        std::this_thread::yield();
        list.UnregisterEventHandler(&watch);
        // Set only once unregistering has returned, so a handler that sees gone was called too
        // late.
        watch.gone = true;
    }
    stop = true;
    publisher.join();
    int late = 0;
    for (const auto& w : watches)
        late += w->late ? 1 : 0;
    EXPECT_EQ(late, 0) << "a delivery that began before the unregistering reached the handler after it";
}
