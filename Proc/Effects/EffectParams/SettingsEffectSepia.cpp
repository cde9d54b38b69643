/*
 * Implements the SettingsBase operations of the sepia settings, whose single value decides both
 * equality and emptiness.
 */
#include "SettingsEffectSepia.h"

#include "Internal/Tolerance.h"
#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectSepia::CLASS_ID = "EFFECT_SEPIA";

const std::string& SettingsEffectSepia::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectSepia::Clone() const
{
    return new SettingsEffectSepia(*this);
}

bool SettingsEffectSepia::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectSepia::IsEmpty() const
{
    // Uses a tolerance because threshold_ is a double; a tiny remainder of a calculation still
    // counts as 0.
    return Internal::IsNearZero(threshold_);
}

} // namespace Zantro::Proc
