#pragma once

#include <UsageCore/UsageCoreExport.h>

#include <UsageTracker/IApplicationTracker.h>

#include <boost/intrusive_ptr.hpp>

namespace Zantro::Tracking {

// The tracker the core services report through: it passes events to the application tracker it
// was made over (and drops them when there is none) after recording them as "UsageCore".
class USAGECORE_EXPORT CoreTracker : public virtual IRefCountable
{
public:
    static boost::intrusive_ptr<CoreTracker> Create(boost::intrusive_ptr<IApplicationTracker> applicationTracker);

    virtual bool TrackEvent(const std::string& name, const ParamListString& params) = 0;
    virtual bool TrackException(const std::string& type, const std::string& message, const std::string& stack) = 0;
};

} // namespace Zantro::Tracking
