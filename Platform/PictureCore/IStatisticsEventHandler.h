#pragma once

#include <PictureCore/ParamListString.h>
#include <PictureCore/PictureCoreExport.h>

#include <string>

namespace Zantro::PictureCore {

// Receives usage-statistics events. The event names (NAME_), parameter keys (KEY_) and values
// (VAL_) are the static members below; their texts are their own names.
class PICTURECORE_EXPORT IStatisticsEventHandler
{
public:
    virtual void TrackEventString(const std::string& name, const ParamListString& params) = 0;
    // Sent at most once per name until ResetCache.
    virtual void TrackOnceEventString(const std::string& name, const ParamListString& params) = 0;
    virtual void ResetCache() = 0;
    virtual ~IStatisticsEventHandler();

#define X(name) static const std::string name;
#include <PictureCore/StatisticsConstants.inc>
#undef X
};

} // namespace Zantro::PictureCore
