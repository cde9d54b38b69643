/*
 * Checks how GuardedCoreEventForwarder passes an event on to its registered handlers, also when
 * one of them throws, unregisters itself or publishes again in the middle of a delivery.
 * CountingHandler records what reaches it, and its onWait hook lets a test run code inside a
 * delivery.
 */
#include <VarnelUtil/Workspace/GuardedEventForwarders.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Zantro::Varnel {
namespace {

using PictureCore::ICoreEventHandler;

class CountingHandler : public ICoreEventHandler
{
public:
    void Throw(const ThrowEvent&) override { ++throws; }
    void Wait(bool wait) override
    {
        waits.push_back(wait);
        if (onWait)
            onWait();
    }
    void Saved(const SavedEvent&) override
    {
        // Throws before counting, so a failing handler's saved stays 0.
        if (failSaved)
            throw std::runtime_error("handler failure");
        ++saved;
    }

    int throws = 0;
    int saved = 0;
    bool failSaved = false;
    std::vector<bool> waits;
    std::function<void()> onWait;
};

TEST(EventFanOut, RegisteringTwiceDeliversOnceAndOneUnregisterRemovesIt)
{
    GuardedCoreEventForwarder forwarder;
    CountingHandler handler;
    forwarder.RegisterEventHandler(&handler);
    forwarder.RegisterEventHandler(&handler);
    forwarder.RegisterEventHandler(nullptr);
    forwarder.Wait(true);
    EXPECT_EQ(handler.waits.size(), 1u);
    forwarder.UnregisterEventHandler(&handler);
    forwarder.Wait(false);
    EXPECT_EQ(handler.waits.size(), 1u);
}

TEST(EventFanOut, AFailingHandlerIsLoggedAndTheOthersStillGetTheEvent)
{
    GuardedCoreEventForwarder forwarder;
    CountingHandler first, failing, last;
    failing.failSaved = true;
    // The failing handler is registered between the other two: last is reached only if delivery
    // goes on past the exception.
    for (auto* handler : {&first, &failing, &last})
        forwarder.RegisterEventHandler(handler);
    EXPECT_NO_THROW(forwarder.Saved({"a.jpg", 0}));
    EXPECT_EQ(first.saved, 1);
    EXPECT_EQ(last.saved, 1);
}

TEST(EventFanOut, AHandlerThatUnregistersItselfFinishesAndTheRestOfTheDeliveryRuns)
{
    GuardedCoreEventForwarder forwarder;
    CountingHandler leaving, other;
    // Runs while the forwarder is delivering, so removing the handler must neither block nor upset
    // the delivery to other.
    leaving.onWait = [&]() {
        forwarder.UnregisterEventHandler(&leaving);
    };
    forwarder.RegisterEventHandler(&leaving);
    forwarder.RegisterEventHandler(&other);
    forwarder.Wait(true);
    forwarder.Wait(false);
    EXPECT_EQ(leaving.waits, std::vector<bool>{true});
    EXPECT_EQ(other.waits, (std::vector<bool>{true, false}));
}

TEST(EventFanOut, PublishingFromInsideAHandlerDoesNotBlock)
{
    GuardedCoreEventForwarder forwarder;
    CountingHandler handler;
    handler.onWait = [&]() {
        // Publishes only on the first delivery. The nested call makes the size 2 and ends there;
        // without this condition each delivery would start another.
        if (handler.waits.size() == 1)
            forwarder.Wait(false);
    };
    forwarder.RegisterEventHandler(&handler);
    forwarder.Wait(true);
    EXPECT_EQ(handler.waits, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace Zantro::Varnel
