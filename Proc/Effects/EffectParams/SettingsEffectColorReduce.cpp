/*
 * Implements identity, copying and comparison through the base class for the colour reduction
 * settings.
 */
#include "SettingsEffectColorReduce.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectColorReduce::CLASS_ID = "EFFECT_COLOR_REDUCE";

const std::string& SettingsEffectColorReduce::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectColorReduce::Clone() const
{
    return new SettingsEffectColorReduce(*this);
}

bool SettingsEffectColorReduce::IsEqualTo(const SettingsBase& other) const
{
    // Passes *this as its concrete type, not as SettingsBase.
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
