/*
 * Answers every tracker call with success and discards the arguments, so callers need no special
 * case while nothing is tracked. The one piece of state is the reference count, which decides when
 * the object deletes itself.
 */
#include "ApplicationTrackerStub.h"

namespace Zantro::Varnel {

unsigned int ApplicationTrackerStub::AddRef() const
{
    return refCount_.AddRefImpl();
}

unsigned int ApplicationTrackerStub::GetRefCount() const
{
    return refCount_.GetRefCountImpl();
}

unsigned int ApplicationTrackerStub::Release() const
{
    // The count is kept in a local because refCount_ is gone after delete this.
    const unsigned int count = refCount_.ReleaseImpl();
    if (count == 0)
        delete this;
    return count;
}

bool ApplicationTrackerStub::Initialize(const std::string&, const Core::Version&, const std::string&,
                                        const std::string&)
{
    return true;
}

bool ApplicationTrackerStub::Deinitialize()
{
    return true;
}

bool ApplicationTrackerStub::IsInitialized() const
{
    // True even before Initialize and after Deinitialize, as no state is kept.
    return true;
}

bool ApplicationTrackerStub::TrackEvent(const std::string&, const Tracking::ParamListInt&)
{
    return true;
}

bool ApplicationTrackerStub::TrackEvent(const std::string&, const Tracking::ParamListString&)
{
    return true;
}

bool ApplicationTrackerStub::TrackException(const std::string&, const std::string&, const std::string&)
{
    return true;
}

void ApplicationTrackerStub::AddParametersForAllTrackEvent(const Tracking::ParamListString&) {}

} // namespace Zantro::Varnel
