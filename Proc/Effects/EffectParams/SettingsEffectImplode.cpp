/*
 * Implements the class id, heap copy, base-class comparison and emptiness test of the implode
 * settings.
 */
#include "SettingsEffectImplode.h"

#include "Internal/Tolerance.h"
#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectImplode::CLASS_ID = "EFFECT_IMPLODE";

const std::string& SettingsEffectImplode::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectImplode::Clone() const
{
    return new SettingsEffectImplode(*this);
}

bool SettingsEffectImplode::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectImplode::IsEmpty() const
{
    // The mode is left out: with strength 0 the settings are empty for Inward and Outward alike.
    return Internal::IsNearZero(strength_);
}

} // namespace Zantro::Proc
