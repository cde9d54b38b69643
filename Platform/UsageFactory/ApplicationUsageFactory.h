#pragma once

#include <UsageFactory/UsageFactoryExport.h>

#include <UsageTracker/IApplicationTrackerWrapper.h>

namespace Zantro::Tracking {

// The process's register of tracker wrappers. The application tracker is the wrapper added last
// (the main program adds its own wrapper after the ones its statistics handler creates), so
// events of the core services pass through the program's consent rules before anything else.
class USAGEFACTORY_EXPORT ApplicationUsageFactory
{
public:
    static void AddWrapper(const boost::intrusive_ptr<IApplicationTrackerWrapper>& wrapper);
    // Null until a wrapper has been added.
    static boost::intrusive_ptr<IApplicationTracker> GetApplicationTracker();
    // Releases every wrapper (at exit, and between tests).
    static void RemoveAll();
};

} // namespace Zantro::Tracking
