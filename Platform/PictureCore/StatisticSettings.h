#pragma once

#include <PictureCore/ParamListString.h>
#include <PictureCore/PictureCoreExport.h>

#include <string>

namespace Zantro::PictureCore {

// One usage event to send later: its name and parameters, and the user-facing name of what it
// reports on (a retouch type, a preset), which the sender keeps beside the parameters.
struct PICTURECORE_EXPORT StatisticSettings
{
    std::string name;
    ParamListString params;
    std::string userName;

    StatisticSettings() = default;
    StatisticSettings(std::string eventName, ParamListString parameters)
        : name(std::move(eventName)), params(std::move(parameters))
    {}

    void SetUserName(const std::string& user) { userName = user; }
    // Sets one parameter, replacing an earlier value of the key.
    void AddSetting(const std::string& key, const std::string& value) { params[key] = value; }
};

} // namespace Zantro::PictureCore
