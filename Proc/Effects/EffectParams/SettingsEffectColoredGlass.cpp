/*
 * Implements identity, copying, comparison and the emptiness test of the coloured glass settings.
 */
#include "SettingsEffectColoredGlass.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectColoredGlass::CLASS_ID = "EFFECT_COLORED_GLASS";

const std::string& SettingsEffectColoredGlass::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectColoredGlass::Clone() const
{
    return new SettingsEffectColoredGlass(*this);
}

bool SettingsEffectColoredGlass::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectColoredGlass::IsEmpty() const
{
    // Exact integer test: an alpha of 1 already makes the settings non-empty, and so does a
    // negative one.
    return alpha_ == 0;
}

} // namespace Zantro::Proc
