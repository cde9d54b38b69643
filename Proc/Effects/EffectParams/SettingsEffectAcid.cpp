/*
 * Implements the SettingsBase overrides through which acid settings are identified, copied,
 * compared and tested for emptiness.
 */
#include "SettingsEffectAcid.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectAcid::CLASS_ID = "EFFECT_ACID";

const std::string& SettingsEffectAcid::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectAcid::Clone() const
{
    return new SettingsEffectAcid(*this);
}

bool SettingsEffectAcid::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectAcid::IsEmpty() const
{
    // Sigma is ignored: radius 0 with sigma 2.0 is empty, radius -1 is not.
    return radius_ == 0;
}

} // namespace Zantro::Proc
