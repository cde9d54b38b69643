#pragma once

#include <VarnelUtil/DrawingTools/EventHandlerUI.h>

#include <PictureCore/IDrawerEventHandler.h>

namespace Zantro::Varnel {

// Relays the engine's drawer events, raised on any thread, to the GUI thread: each relay copies
// the record and hands it to the matching Handle...Internal, which runs on the GUI thread.
// Derived objects override the handlers they need and register with the workspace controller;
// the first step of their destructor unregisters them, and moving to another controller
// unregisters from the old one, drops what it queued (DropPendingEvents) and then registers.
class DrawerEventHandlerUI : public virtual EventHandlerUI<PictureCore::IDrawerEventHandler>
{
public:
    using Base = PictureCore::IDrawerEventHandler;

    void HandleUndo(const DrawerEventUndo& event) final { Relay(&DrawerEventHandlerUI::HandleUndoInternal, event); }
    void HandleFrame(const DrawerEventFrame& event) final { Relay(&DrawerEventHandlerUI::HandleFrameInternal, event); }
    void HandleChangeToSave(const DrawerEventChangeToSave& event) final
    {
        Relay(&DrawerEventHandlerUI::HandleChangeToSaveInternal, event);
    }
    void HandleFrameTemporary(const DrawerEventFrameTemporary& event) final
    {
        Relay(&DrawerEventHandlerUI::HandleFrameTemporaryInternal, event);
    }
    void HandleForeground(const DrawerEventForeground& event) final
    {
        Relay(&DrawerEventHandlerUI::HandleForegroundInternal, event);
    }
    void HandleToolIdChange(const DrawerEventToolIdChange& event) final
    {
        Relay(&DrawerEventHandlerUI::HandleToolIdChangeInternal, event);
    }
    void HandleChangeShapeItem(const DrawerEventShapeItem& event) final
    {
        Relay(&DrawerEventHandlerUI::HandleChangeShapeItemInternal, event);
    }

protected:
    virtual void HandleUndoInternal(const DrawerEventUndo&) {}
    virtual void HandleFrameInternal(const DrawerEventFrame&) {}
    virtual void HandleChangeToSaveInternal(const DrawerEventChangeToSave&) {}
    virtual void HandleFrameTemporaryInternal(const DrawerEventFrameTemporary&) {}
    virtual void HandleForegroundInternal(const DrawerEventForeground&) {}
    virtual void HandleToolIdChangeInternal(const DrawerEventToolIdChange&) {}
    virtual void HandleChangeShapeItemInternal(const DrawerEventShapeItem&) {}

private:
    template <class Record>
    void Relay(void (DrawerEventHandlerUI::*handler)(const Record&), const Record& record)
    {
        Forward([this, handler, copy = Record(record)]() { (this->*handler)(copy); });
    }
};

} // namespace Zantro::Varnel
