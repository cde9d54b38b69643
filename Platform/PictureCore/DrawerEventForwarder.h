#pragma once

#include <PictureCore/IDrawerEventHandler.h>

#include <CoreIface/EventHandlerList.h>

namespace Zantro::PictureCore {

// A drawer-event handler that republishes every event to the handlers registered with it,
// synchronously, on the reporting thread.
class ZANTRO_DECL_EXPORT DrawerEventForwarder
    : public virtual Core::EventHandlerList<IDrawerEventHandler, Core::SyncExecutePolicy>,
      public virtual IDrawerEventHandler
{
public:
    void HandleUndo(const DrawerEventUndo& event) override { Publish(&IDrawerEventHandler::HandleUndo, event); }
    void HandleFrame(const DrawerEventFrame& event) override { Publish(&IDrawerEventHandler::HandleFrame, event); }
    void HandleChangeToSave(const DrawerEventChangeToSave& event) override
    {
        Publish(&IDrawerEventHandler::HandleChangeToSave, event);
    }
    void HandleFrameTemporary(const DrawerEventFrameTemporary& event) override
    {
        Publish(&IDrawerEventHandler::HandleFrameTemporary, event);
    }
    void HandleForeground(const DrawerEventForeground& event) override
    {
        Publish(&IDrawerEventHandler::HandleForeground, event);
    }
    void HandleToolIdChange(const DrawerEventToolIdChange& event) override
    {
        Publish(&IDrawerEventHandler::HandleToolIdChange, event);
    }
    void HandleChangeShapeItem(const DrawerEventShapeItem& event) override
    {
        Publish(&IDrawerEventHandler::HandleChangeShapeItem, event);
    }
};

} // namespace Zantro::PictureCore
