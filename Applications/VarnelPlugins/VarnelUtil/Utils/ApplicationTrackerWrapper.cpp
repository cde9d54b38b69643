/*
 * Passes text-parameter events from the tracker interface on to a StatisticsEventHandler. The
 * handler is made together with the wrapper and shared with its copies and with callers of
 * GetStatisticsEventHandler. Other tracking calls report success without acting, and the
 * initialised state is the handler's own. The wrapper's lifetime follows its reference count.
 */
#include "ApplicationTrackerWrapper.h"

#include "StatisticsEventHandler.h"

namespace Zantro::Varnel {

boost::intrusive_ptr<Tracking::IApplicationTrackerWrapper> ApplicationTrackerWrapper::Create()
{
    // The returned intrusive_ptr takes the first reference to the new object.
    return new ApplicationTrackerWrapper;
}

ApplicationTrackerWrapper::ApplicationTrackerWrapper() : handler_(std::make_shared<StatisticsEventHandler>()) {}

// The copy shares the handler instead of making its own, so events from both wrappers end in the
// same place.
ApplicationTrackerWrapper::ApplicationTrackerWrapper(const ApplicationTrackerWrapper& other)
    : ApplicationTrackerWrapperDefault(other), refCount_(other.refCount_), handler_(other.handler_)
{}

ApplicationTrackerWrapper& ApplicationTrackerWrapper::operator=(const ApplicationTrackerWrapper& other)
{
    ApplicationTrackerWrapperDefault::operator=(other);
    // refCount_ is left out on purpose: it counts the holders of this object, and assigning a new
    // value does not change who they are.
    handler_ = other.handler_;
    return *this;
}

ApplicationTrackerWrapper::~ApplicationTrackerWrapper() = default;

std::shared_ptr<StatisticsEventHandler> ApplicationTrackerWrapper::GetStatisticsEventHandler() const
{
    return handler_;
}

unsigned int ApplicationTrackerWrapper::AddRef() const
{
    return refCount_.AddRefImpl();
}

unsigned int ApplicationTrackerWrapper::GetRefCount() const
{
    return refCount_.GetRefCountImpl();
}

unsigned int ApplicationTrackerWrapper::Release() const
{
    // Read into a local first, since no member may be used after delete this.
    const unsigned int count = refCount_.ReleaseImpl();
    if (count == 0)
        delete this;
    return count;
}

void ApplicationTrackerWrapper::SetSource(boost::intrusive_ptr<Tracking::IApplicationTracker> source)
{
    // The source goes to the base class alone; handler_ is not told about it.
    ApplicationTrackerWrapperDefault::SetSource(std::move(source));
}

bool ApplicationTrackerWrapper::Initialize(const std::string&, const Core::Version&, const std::string&,
                                           const std::string&)
{
    return true;
}

bool ApplicationTrackerWrapper::Deinitialize()
{
    return true;
}

bool ApplicationTrackerWrapper::IsInitialized() const
{
    return handler_->IsInitialize();
}

bool ApplicationTrackerWrapper::TrackEvent(const std::string&, const Tracking::ParamListInt&)
{
    // Integer parameters are not forwarded, yet the caller sees success.
    return true;
}

bool ApplicationTrackerWrapper::TrackEvent(const std::string& name, const Tracking::ParamListString& params)
{
    handler_->TrackEventString(name, params);
    return true;
}

bool ApplicationTrackerWrapper::TrackException(const std::string&, const std::string&, const std::string&)
{
    return true;
}

void ApplicationTrackerWrapper::AddParametersForAllTrackEvent(const Tracking::ParamListString&) {}

} // namespace Zantro::Varnel
