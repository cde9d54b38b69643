#pragma once

#include <map>
#include <string>

namespace Zantro::PictureCore {

// Parameters of usage events and error events, keyed by IStatisticsEventHandler's KEY_ constants.
using ParamListString = std::map<std::string, std::string>;

} // namespace Zantro::PictureCore
