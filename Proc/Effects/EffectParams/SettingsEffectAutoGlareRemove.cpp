/*
 * Implements the SettingsBase overrides for glare removal settings, whose whole state is one face.
 */
#include "SettingsEffectAutoGlareRemove.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectAutoGlareRemove::CLASS_ID = "EFFECT_AUTO_GLARE_REMOVE";

const std::string& SettingsEffectAutoGlareRemove::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectAutoGlareRemove::Clone() const
{
    return new SettingsEffectAutoGlareRemove(*this);
}

bool SettingsEffectAutoGlareRemove::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectAutoGlareRemove::IsEmpty() const
{
    // The face alone decides, so default-constructed settings are empty exactly when a
    // default-constructed Face reports itself empty.
    return face_.IsEmpty();
}

} // namespace Zantro::Proc
