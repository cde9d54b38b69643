#pragma once

#include <ZQtUtil/FunctorExecutionForwarder.h>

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

protected:
    const Util::FunctorExecutionForwarder& Forwarder() const { return forwarder_; }

private:
    Util::FunctorExecutionForwarder forwarder_;
};

} // namespace Zantro::Varnel
