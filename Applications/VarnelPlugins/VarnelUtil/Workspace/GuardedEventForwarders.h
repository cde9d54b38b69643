#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <PictureCore/ICoreEventHandler.h>
#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/IStatisticsEventHandler.h>

#include <CoreIface/EventHandlerList.h>

namespace Zantro::Varnel {

// Runs each delivery at once on the publishing thread; a handler that throws is logged and the
// delivery goes on to the next handler, so one faulty panel cannot starve the others or unwind
// into the engine that reported the event.
struct VARNELUTIL_EXPORT GuardedExecutePolicy
{
    template <class Call>
    static void Execute(Call&& call)
    {
        try {
            call();
        } catch (...) {
            LogHandlerFailure();
        }
    }
    // Logs the exception being handled.
    static void LogHandlerFailure();
};

using GuardedStatisticsHandlerList = Core::EventHandlerList<PictureCore::IStatisticsEventHandler, GuardedExecutePolicy>;

// Republishes the engine's core events to the handlers registered with it.
class ZANTRO_DECL_EXPORT GuardedCoreEventForwarder
    : public virtual Core::EventHandlerList<PictureCore::ICoreEventHandler, GuardedExecutePolicy>,
      public virtual PictureCore::ICoreEventHandler
{
public:
    void Throw(const ThrowEvent& event) override { Publish(&ICoreEventHandler::Throw, event); }
    void Wait(bool wait) override { Publish(&ICoreEventHandler::Wait, wait); }
    void Saved(const SavedEvent& event) override { Publish(&ICoreEventHandler::Saved, event); }
};

// Republishes the engine's drawer events to the handlers registered with it.
class ZANTRO_DECL_EXPORT GuardedDrawerEventForwarder
    : public virtual Core::EventHandlerList<PictureCore::IDrawerEventHandler, GuardedExecutePolicy>,
      public virtual PictureCore::IDrawerEventHandler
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

} // namespace Zantro::Varnel
