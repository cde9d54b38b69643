/*
 * Supplies the adjuster settings' class id, copying and comparison, and gathers the six
 * corrections into one list.
 */
#include "SettingsEffectDeepAdjuster.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectDeepAdjuster::CLASS_ID = "EFFECT_DEEP_ADJUSTER";

const std::string& SettingsEffectDeepAdjuster::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDeepAdjuster::Clone() const
{
    // The copy keeps the predicted values, although comparison ignores them.
    return new SettingsEffectDeepAdjuster(*this);
}

bool SettingsEffectDeepAdjuster::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

std::vector<int> SettingsEffectDeepAdjuster::GetFullResults() const
{
    // Holds six entries even before anything is written back, all 0 then.
    return {brightness_, contrast_, saturation_, exposure_, shadows_, highlights_};
}

} // namespace Zantro::Proc
