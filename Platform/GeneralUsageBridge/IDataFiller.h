#pragma once

#include <UsageTracker/IApplicationTracker.h>

namespace Zantro::Tracking {

// Adds a group of standard parameters to an event's map, replacing earlier values of its keys.
class ZANTRO_DECL_EXPORT IDataFiller
{
public:
    virtual void appendParams(ParamListString& params) = 0;
    virtual ~IDataFiller() = default;
};

} // namespace Zantro::Tracking
