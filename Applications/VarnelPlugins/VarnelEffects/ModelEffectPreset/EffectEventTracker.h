#pragma once

#include <VarnelEffects/VarnelEffectsExport.h>

#include <Interfaces/IWorkspaceUser.h>

#include <QMetaType>

#include <map>
#include <string>

namespace Zantro::Varnel::VarnelEffects {

// Sends the effects tool's usage events to the statistics of the open image; without a name or
// a workspace controller the event is dropped.
class VARNELEFFECTS_EXPORT EffectEventTracker : public virtual IWorkspaceUser
{
public:
    void TrackEvent(const std::string& eventName, const std::map<std::string, std::string>& params) const;
};

} // namespace Zantro::Varnel::VarnelEffects

Q_DECLARE_METATYPE(Zantro::Varnel::VarnelEffects::EffectEventTracker*)
