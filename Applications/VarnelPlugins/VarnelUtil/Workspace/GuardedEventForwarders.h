#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <PictureCore/CoreEventForwarder.h>
#include <PictureCore/DrawerEventForwarder.h>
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

// Republish the engine's events to the handlers registered with them, guarded.
using GuardedCoreEventForwarder = PictureCore::BasicCoreEventForwarder<GuardedExecutePolicy>;
using GuardedDrawerEventForwarder = PictureCore::BasicDrawerEventForwarder<GuardedExecutePolicy>;

} // namespace Zantro::Varnel
