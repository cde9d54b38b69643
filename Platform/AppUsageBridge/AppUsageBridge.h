#pragma once

#include <AppUsageBridge/AppUsageBridgeExport.h>

#include <UsageTracker/ApplicationTrackerWrapperDefault.h>

namespace Zantro::Tracking {

// The application's real tracker, standing in for the one that would send usage statistics:
// every event it accepts goes to the UsageJournal (source "AppUsageBridge") with the
// parameters added for all events, and nowhere else. Events are accepted only while it is
// initialised.
class APPUSAGEBRIDGE_EXPORT AppUsageBridge
{
public:
    static const std::string SOURCE;

    static boost::intrusive_ptr<IApplicationTrackerWrapper> Create();
};

} // namespace Zantro::Tracking
