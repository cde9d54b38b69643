#pragma once

#include <PictureCore/ICoreEventHandler.h>

#include <CoreIface/EventHandlerList.h>

namespace Zantro::PictureCore {

// A core-event handler that republishes every event to the handlers registered with it; the
// execute policy decides how each delivery runs.
template <class ExecutePolicy>
class ZANTRO_DECL_EXPORT BasicCoreEventForwarder
    : public virtual Core::EventHandlerList<ICoreEventHandler, ExecutePolicy>,
      public virtual ICoreEventHandler
{
public:
    using Core::EventHandlerList<ICoreEventHandler, ExecutePolicy>::Publish;

    void Throw(const ThrowEvent& event) override { Publish(&ICoreEventHandler::Throw, event); }
    void Wait(bool wait) override { Publish(&ICoreEventHandler::Wait, wait); }
    void Saved(const SavedEvent& event) override { Publish(&ICoreEventHandler::Saved, event); }
};

// Delivers synchronously, on the reporting thread.
using CoreEventForwarder = BasicCoreEventForwarder<Core::SyncExecutePolicy>;

} // namespace Zantro::PictureCore
