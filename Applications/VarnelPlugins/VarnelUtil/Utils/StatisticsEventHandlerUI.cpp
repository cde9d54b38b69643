/*
 * Wraps each statistics call in a closure and hands it to Forward. The closure copies name and
 * params, because the caller's references may be gone when it runs.
 */
#include "StatisticsEventHandlerUI.h"

namespace Zantro::Varnel {

void StatisticsEventHandlerUI::TrackEventString(const std::string& name, const PictureCore::ParamListString& params)
{
    Forward([this, name, params] { TrackEventStringInternal(name, params); });
}

void StatisticsEventHandlerUI::TrackOnceEventString(const std::string& name, const PictureCore::ParamListString& params)
{
    Forward([this, name, params] { TrackOnceEventStringInternal(name, params); });
}

void StatisticsEventHandlerUI::ResetCache()
{
    Forward([this] { ResetCacheInternal(); });
}

} // namespace Zantro::Varnel
