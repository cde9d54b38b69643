/*
 * Implements identity, copying, comparison and the emptiness test of the automatic balance
 * settings.
 */
#include "SettingsEffectColorBalanceAuto.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectColorBalanceAuto::CLASS_ID = "EFFECT_COLOR_BALANCE_AUTO";

const std::string& SettingsEffectColorBalanceAuto::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectColorBalanceAuto::Clone() const
{
    return new SettingsEffectColorBalanceAuto(*this);
}

bool SettingsEffectColorBalanceAuto::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectColorBalanceAuto::IsEmpty() const
{
    // Everything must be off: an exposure of -1 with both switches off is not empty, nor is one
    // switch with exposure 0.
    return !whiteBalance_ && !lightBalance_ && exposure_ == 0;
}

} // namespace Zantro::Proc
