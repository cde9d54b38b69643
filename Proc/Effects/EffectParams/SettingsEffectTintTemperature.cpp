/*
 * Identifies, copies and compares a pair of whole-number corrections. IsEqualTo hands over to
 * operator== once the other object proves to be of this class.
 */
#include "SettingsEffectTintTemperature.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectTintTemperature::CLASS_ID = "EFFECT_TINT_TEMPERATURE";

const std::string& SettingsEffectTintTemperature::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectTintTemperature::Clone() const
{
    return new SettingsEffectTintTemperature(*this);
}

bool SettingsEffectTintTemperature::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectTintTemperature::IsEmpty() const
{
    // Each value counts alone: 10 and -10 do not cancel out.
    return tint_ == 0 && temperature_ == 0;
}

} // namespace Zantro::Proc
