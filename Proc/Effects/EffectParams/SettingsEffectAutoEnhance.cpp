/*
 * Implements identification, copying and comparison for the automatic enhancement settings, plus a
 * test for the default intensity.
 */
#include "SettingsEffectAutoEnhance.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectAutoEnhance::CLASS_ID = "EFFECT_AUTO_ENHANCE";

const std::string& SettingsEffectAutoEnhance::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectAutoEnhance::Clone() const
{
    // The copy constructor carries the intensity over; the new object is not kept here, so it
    // belongs to the caller.
    return new SettingsEffectAutoEnhance(*this);
}

bool SettingsEffectAutoEnhance::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectAutoEnhance::IsIntensityDefault() const
{
    return FuzzyEqual(intensity_, 100.0);
}

} // namespace Zantro::Proc
