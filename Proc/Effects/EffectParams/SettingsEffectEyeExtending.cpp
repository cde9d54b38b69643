/*
 * Implements identity, copying, comparison and the emptiness test for the eye widening settings.
 */
#include "SettingsEffectEyeExtending.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectEyeExtending::CLASS_ID = "EFFECT_EYE_EXTENDING";

const std::string& SettingsEffectEyeExtending::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectEyeExtending::Clone() const
{
    return new SettingsEffectEyeExtending(*this);
}

bool SettingsEffectEyeExtending::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectEyeExtending::IsEmpty() const
{
    // The eyes' own test decides. With both contours present and a strength of 0 the settings are
    // not empty, so a caller that wants to skip that case has to check GetStrength() itself.
    return eyes_.IsEmpty();
}

bool SettingsEffectEyeExtending::operator==(const SettingsEffectEyeExtending& other) const
{
    return eyes_ == other.eyes_ && FuzzyEqual(strength_, other.strength_);
}

} // namespace Zantro::Proc
