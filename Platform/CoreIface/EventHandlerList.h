#pragma once

#include <CoreIface/EventPublisher.h>

#include <algorithm>
#include <mutex>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Zantro::Core {

// Runs each delivery at once on the publishing thread.
struct SyncExecutePolicy
{
    template <class Call>
    static void Execute(Call&& call)
    {
        call();
    }
};

// A publisher that delivers every event to the registered handlers in registration order.
// Delivery works on a copy of the list, so handlers may register, unregister or publish from
// inside a handler; two threads publishing through one list deliver one after the other.
// Unregistering waits for a delivery under way on another thread, so once it returns no event
// reaches the handler: handlers must therefore never block on the unregistering thread.
template <class Handler, class ExecutePolicy = SyncExecutePolicy>
class ZANTRO_DECL_EXPORT EventHandlerList : public virtual EventPublisher<Handler>
{
public:
    void RegisterEventHandler(Handler* handler) override
    {
        if (!handler)
            return;
        std::lock_guard<std::recursive_mutex> lock(listMutex_);
        if (std::find(handlers_.begin(), handlers_.end(), handler) == handlers_.end())
            handlers_.push_back(handler);
    }

    void UnregisterEventHandler(Handler* handler) override
    {
        if (!handler)
            return;
        std::lock_guard<std::recursive_mutex> delivery(publishMutex_);
        std::lock_guard<std::recursive_mutex> lock(listMutex_);
        auto it = std::find(handlers_.begin(), handlers_.end(), handler);
        if (it != handlers_.end())
            handlers_.erase(it);
    }

    // Calls `operation` on every handler; each call gets its own copy of the arguments.
    template <class... Params, class... Args>
    void Publish(void (Handler::*operation)(Params...), const Args&... args)
    {
        // The list is copied under the delivery lock: a copy taken before it could still hold a
        // handler whose unregistering returned meanwhile on another thread.
        std::lock_guard<std::recursive_mutex> delivery(publishMutex_);
        std::vector<Handler*> handlers;
        {
            std::lock_guard<std::recursive_mutex> lock(listMutex_);
            handlers = handlers_;
        }
        for (Handler* handler : handlers) {
            ExecutePolicy::Execute([operation, handler, values = std::make_tuple(std::decay_t<Args>(args)...)]() {
                std::apply([&](const auto&... v) { (handler->*operation)(v...); }, values);
            });
        }
    }

    bool HasEventHandlers() const
    {
        std::lock_guard<std::recursive_mutex> lock(listMutex_);
        return !handlers_.empty();
    }

private:
    std::vector<Handler*> handlers_;
    mutable std::recursive_mutex listMutex_;
    std::recursive_mutex publishMutex_;
};

} // namespace Zantro::Core
