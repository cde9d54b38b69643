/*
 * Keeps the wrappers in one list for the whole process, guarded by a mutex and holding a reference
 * to each. Adding appends, and the last entry serves as the application tracker until another is
 * added or the list is emptied.
 */
#include "ApplicationUsageFactory.h"

#include <UsageTracker/UsageJournal.h>

#include <mutex>
#include <vector>

namespace Zantro::Tracking {

namespace {

struct Register
{
    std::mutex mutex;
    std::vector<boost::intrusive_ptr<IApplicationTrackerWrapper>> wrappers;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
Register& TheRegister()
{
    static Register instance;
    return instance;
}

} // namespace

void ApplicationUsageFactory::AddWrapper(const boost::intrusive_ptr<IApplicationTrackerWrapper>& wrapper)
{
    if (!wrapper)
        return;
    Register& reg = TheRegister();
    // Copied under the lock so that the journal is called after it is released.
    std::size_t count = 0;
    {
        const std::lock_guard<std::mutex> lock(reg.mutex);
        reg.wrappers.push_back(wrapper);
        count = reg.wrappers.size();
    }
    UsageJournal::Record("UsageFactory", "AddWrapper", {{"wrappers", std::to_string(count)}});
}

boost::intrusive_ptr<IApplicationTracker> ApplicationUsageFactory::GetApplicationTracker()
{
    Register& reg = TheRegister();
    const std::lock_guard<std::mutex> lock(reg.mutex);
    if (reg.wrappers.empty())
        return nullptr;
    return reg.wrappers.back();
}

void ApplicationUsageFactory::RemoveAll()
{
    // Declared outside the locked block: the wrappers are released after the mutex is free, so a
    // destructor that calls back into the register cannot deadlock.
    std::vector<boost::intrusive_ptr<IApplicationTrackerWrapper>> released;
    Register& reg = TheRegister();
    {
        const std::lock_guard<std::mutex> lock(reg.mutex);
        released.swap(reg.wrappers);
    }
}

} // namespace Zantro::Tracking
