/*
 * Identifies, copies and compares vibrance settings through the SettingsBase interface. The
 * strength alone decides emptiness, and exactly 0 means there is nothing to apply. The caller owns
 * what Clone returns.
 */
#include "SettingsEffectVibrance.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectVibrance::CLASS_ID = "EFFECT_VIBRANCE";

const std::string& SettingsEffectVibrance::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectVibrance::Clone() const
{
    return new SettingsEffectVibrance(*this);
}

bool SettingsEffectVibrance::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectVibrance::IsEmpty() const
{
    return strength_ == 0;
}

} // namespace Zantro::Proc
