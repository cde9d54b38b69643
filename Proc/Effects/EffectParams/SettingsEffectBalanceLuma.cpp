/*
 * Implements the SettingsBase overrides and the equality of the luma balance settings.
 */
#include "SettingsEffectBalanceLuma.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectBalanceLuma::CLASS_ID = "EFFECT_BALANCE_LUMA";

const std::string& SettingsEffectBalanceLuma::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectBalanceLuma::Clone() const
{
    return new SettingsEffectBalanceLuma(*this);
}

bool SettingsEffectBalanceLuma::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectBalanceLuma::IsEmpty() const
{
    // Each value is tested separately, so shadows 10 and highlights -10 do not cancel out.
    // Automatic contrast alone, with all three numbers at 0, also makes the settings non-empty.
    return shadows_ == 0 && highlights_ == 0 && exposure_ == 0 && !autoContrast_;
}

bool SettingsEffectBalanceLuma::operator==(const SettingsEffectBalanceLuma& other) const
{
    return shadows_ == other.shadows_ && highlights_ == other.highlights_ && exposure_ == other.exposure_ &&
           autoContrast_ == other.autoContrast_;
}

} // namespace Zantro::Proc
