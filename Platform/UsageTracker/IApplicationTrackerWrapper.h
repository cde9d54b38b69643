#pragma once

#include <UsageTracker/IApplicationTracker.h>

#include <boost/intrusive_ptr.hpp>

namespace Zantro::Tracking {

// A tracker that the tracker factory knows by AddWrapper; it may pass its events on to a source.
class ZANTRO_DECL_EXPORT IApplicationTrackerWrapper : public virtual IApplicationTracker
{
public:
    virtual void SetSource(boost::intrusive_ptr<IApplicationTracker> source) = 0;
};

} // namespace Zantro::Tracking
