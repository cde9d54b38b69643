/*
 * Gives the shading settings their class id and polymorphic copy, and routes comparison through
 * SettingsBase to the typed operator== in the header.
 */
#include "SettingsEffectShade.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectShade::CLASS_ID = "EFFECT_SHADE";

const std::string& SettingsEffectShade::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectShade::Clone() const
{
    return new SettingsEffectShade(*this);
}

bool SettingsEffectShade::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
