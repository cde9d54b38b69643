/*
 * Forwards each call to the source held here and returns its answer. With no source, the null test
 * ends the expression before the call, so the result is false. SetSource may be called again at
 * any time to redirect later calls, or with null to detach.
 */
#include "ApplicationTrackerWrapperDefault.h"

namespace Zantro::Tracking {

void ApplicationTrackerWrapperDefault::SetSource(boost::intrusive_ptr<IApplicationTracker> source)
{
    // Takes over the caller's reference and drops the one held on the previous source.
    source_ = std::move(source);
}

bool ApplicationTrackerWrapperDefault::Initialize(const std::string& initString, const Core::Version& version,
                                                  const std::string& moduleName, const std::string& extra)
{
    return source_ && source_->Initialize(initString, version, moduleName, extra);
}

bool ApplicationTrackerWrapperDefault::Deinitialize()
{
    return source_ && source_->Deinitialize();
}

bool ApplicationTrackerWrapperDefault::IsInitialized() const
{
    return source_ && source_->IsInitialized();
}

bool ApplicationTrackerWrapperDefault::TrackEvent(const std::string& name, const ParamListInt& params)
{
    return source_ && source_->TrackEvent(name, params);
}

bool ApplicationTrackerWrapperDefault::TrackEvent(const std::string& name, const ParamListString& params)
{
    return source_ && source_->TrackEvent(name, params);
}

bool ApplicationTrackerWrapperDefault::TrackException(const std::string& type, const std::string& message,
                                                      const std::string& stack)
{
    return source_ && source_->TrackException(type, message, stack);
}

void ApplicationTrackerWrapperDefault::AddParametersForAllTrackEvent(const ParamListString& params)
{
    // With no source the parameters are dropped, not kept: a source set later does not receive
    // them.
    if (source_)
        source_->AddParametersForAllTrackEvent(params);
}

} // namespace Zantro::Tracking
