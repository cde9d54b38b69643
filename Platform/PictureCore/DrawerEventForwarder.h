/*
 * Relays each drawer event to the registered handlers: every override passes Publish a pointer to
 * the IDrawerEventHandler method it overrides, together with the event it received. Since the
 * class is itself an IDrawerEventHandler, it can be attached wherever a single handler is
 * expected, including to another forwarder.
 */
#pragma once

#include <PictureCore/IDrawerEventHandler.h>

#include <CoreIface/EventHandlerList.h>

namespace Zantro::PictureCore {

// A drawer-event handler that republishes every event to the handlers registered with it; the
// execute policy decides how each delivery runs.
template <class ExecutePolicy>
class ZANTRO_DECL_EXPORT BasicDrawerEventForwarder
    : public virtual Core::EventHandlerList<IDrawerEventHandler, ExecutePolicy>,
      public virtual IDrawerEventHandler
{
public:
    using Core::EventHandlerList<IDrawerEventHandler, ExecutePolicy>::Publish;

    // The base depends on ExecutePolicy, so the unqualified Publish is found only through the
    // using-declaration above. Calling through the member pointer is virtual, so each handler's
    // own override runs.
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
    // The handler methods are pure virtual, so one added to the interface needs its own override
    // here, or the forwarder becomes abstract.
    void HandleChangeShapeItem(const DrawerEventShapeItem& event) override
    {
        Publish(&IDrawerEventHandler::HandleChangeShapeItem, event);
    }
};

// Delivers synchronously, on the reporting thread.
using DrawerEventForwarder = BasicDrawerEventForwarder<Core::SyncExecutePolicy>;

} // namespace Zantro::PictureCore
