#pragma once

#include <PictureCore/ICoreEventHandler.h>

#include <CoreIface/EventHandlerList.h>

namespace Zantro::PictureCore {

// A core-event handler that republishes every event to the handlers registered with it,
// synchronously, on the reporting thread.
class ZANTRO_DECL_EXPORT CoreEventForwarder
    : public virtual Core::EventHandlerList<ICoreEventHandler, Core::SyncExecutePolicy>,
      public virtual ICoreEventHandler
{
public:
    void Throw(const ThrowEvent& event) override { Publish(&ICoreEventHandler::Throw, event); }
    void Wait(bool wait) override { Publish(&ICoreEventHandler::Wait, wait); }
    void Saved(const SavedEvent& event) override { Publish(&ICoreEventHandler::Saved, event); }
};

} // namespace Zantro::PictureCore
