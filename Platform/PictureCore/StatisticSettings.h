#pragma once

#include <PictureCore/ParamListString.h>
#include <PictureCore/PictureCoreExport.h>

#include <string>

namespace Zantro::PictureCore {

// One usage event to send later: its name and parameters.
struct PICTURECORE_EXPORT StatisticSettings
{
    std::string name;
    ParamListString params;

    StatisticSettings() = default;
    StatisticSettings(std::string eventName, ParamListString parameters)
        : name(std::move(eventName)), params(std::move(parameters))
    {}
};

} // namespace Zantro::PictureCore
