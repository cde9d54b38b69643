/*
 * Forwards a named event and its parameters to the statistics handler of the current workspace
 * controller. A controller without such a handler drops the event as silently as an empty name
 * does.
 */
#include "EffectEventTracker.h"

#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/IStatisticsEventHandler.h>

namespace Zantro::Varnel::VarnelEffects {

void EffectEventTracker::TrackEvent(const std::string& eventName,
                                    const std::map<std::string, std::string>& params) const
{
    if (eventName.empty())
        return;
    const auto controller = GetWorkspaceController(false);
    if (!controller)
        return;
    if (PictureCore::IStatisticsEventHandler* statistics = controller->GetStatisticsEventHandler())
        statistics->TrackEventString(eventName, params);
}

} // namespace Zantro::Varnel::VarnelEffects
