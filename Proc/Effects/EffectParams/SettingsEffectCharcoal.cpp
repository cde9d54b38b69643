/*
 * Implements identity, copying, comparison and the emptiness test of the charcoal settings.
 */
#include "SettingsEffectCharcoal.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectCharcoal::CLASS_ID = "EFFECT_CHARCOAL";

const std::string& SettingsEffectCharcoal::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectCharcoal::Clone() const
{
    return new SettingsEffectCharcoal(*this);
}

bool SettingsEffectCharcoal::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectCharcoal::IsEmpty() const
{
    // Only the radius is asked: radius 0 with the default sigma of 0.5 is empty.
    return radius_ == 0;
}

} // namespace Zantro::Proc
