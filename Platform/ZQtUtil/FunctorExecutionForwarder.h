#pragma once

#include <ZQtUtil/ZQtUtilExport.h>

#include <functional>
#include <memory>

namespace Zantro::Util {

// Runs functions on the thread that constructed the forwarder (the GUI thread for the drawer-event
// relays). Forward may be called from any thread; each functor runs exactly once, later, from that
// thread's event loop, in the order handed in. It is always queued, also when called on the
// forwarder's own thread, so an event raised inside an engine call never re-enters its caller.
// Functors still queued when the forwarder is destroyed are dropped without running. An exception
// that leaves a functor is logged at error level and swallowed: it cannot cross the event loop.
class ZQTUTIL_EXPORT FunctorExecutionForwarder
{
public:
    using Functor = std::function<void()>;

    FunctorExecutionForwarder();
    FunctorExecutionForwarder(const FunctorExecutionForwarder&) = delete;
    FunctorExecutionForwarder& operator=(const FunctorExecutionForwarder&) = delete;
    virtual ~FunctorExecutionForwarder();

    void Forward(Functor functor) const;

private:
    struct Impl;
    std::shared_ptr<Impl> d;
};

} // namespace Zantro::Util
