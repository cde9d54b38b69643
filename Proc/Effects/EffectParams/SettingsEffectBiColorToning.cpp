/*
 * Gives the toning settings their class identifier and a heap copy through the SettingsBase
 * interface.
 */
#include "SettingsEffectBiColorToning.h"

namespace Zantro::Proc {

const std::string SettingsEffectBiColorToning::CLASS_ID = "EFFECT_BI_COLOR_TONING";

const std::string& SettingsEffectBiColorToning::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectBiColorToning::Clone() const
{
    // The caller owns the copy.
    return new SettingsEffectBiColorToning(*this);
}

} // namespace Zantro::Proc
