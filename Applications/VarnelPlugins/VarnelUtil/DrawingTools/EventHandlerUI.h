#pragma once

#include <ZQtUtil/FunctorExecutionForwarder.h>

#include <atomic>
#include <functional>
#include <utility>

namespace Zantro::Varnel {

// Gives a GUI object that listens to engine events of interface `Handler` a forwarder that runs
// its reactions on the GUI thread. Header-only: every deriving module compiles its own copy.
template <class Handler>
class EventHandlerUI : public virtual Handler
{
public:
    EventHandlerUI() = default;
    EventHandlerUI(const EventHandlerUI&) = delete;
    EventHandlerUI& operator=(const EventHandlerUI&) = delete;
    // Reactions not run yet are dropped with the forwarder.
    ~EventHandlerUI() override = default;

    // Drops the reactions not run yet. Whoever moves the object to another controller calls this
    // after unregistering it from the old one, so that none of the old controller's events reach it.
    void DropPendingEvents() { ++generation_; }

protected:
    // Any thread: runs `reaction` later on the GUI thread, unless the object is destroyed or drops
    // its pending reactions first.
    void Forward(std::function<void()> reaction) const
    {
        forwarder_.Forward([this, generation = generation_.load(), reaction = std::move(reaction)]() {
            if (generation == generation_.load())
                reaction();
        });
    }

private:
    Util::FunctorExecutionForwarder forwarder_;
    std::atomic<unsigned> generation_{0};
};

} // namespace Zantro::Varnel
