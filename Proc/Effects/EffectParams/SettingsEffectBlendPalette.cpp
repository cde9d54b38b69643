/*
 * Implements identity, copying, comparison and the emptiness test of the palette settings, where
 * emptiness depends on the palette alone.
 */
#include "SettingsEffectBlendPalette.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectBlendPalette::CLASS_ID = "EFFECT_BLEND_PALETTE";

const std::string& SettingsEffectBlendPalette::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectBlendPalette::Clone() const
{
    return new SettingsEffectBlendPalette(*this);
}

bool SettingsEffectBlendPalette::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectBlendPalette::IsEmpty() const
{
    return palette_.empty();
}

bool SettingsEffectBlendPalette::operator==(const SettingsEffectBlendPalette& other) const
{
    // Map equality compares index and colour together: the same colour stored under index 0 in one
    // palette and index 1 in the other makes them unequal.
    return palette_ == other.palette_ && positionX_ == other.positionX_ && positionY_ == other.positionY_ &&
           alpha_ == other.alpha_;
}

} // namespace Zantro::Proc
