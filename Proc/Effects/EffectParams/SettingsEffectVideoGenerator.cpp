/*
 * Identifies, copies and compares an image reference.
 */
#include "SettingsEffectVideoGenerator.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectVideoGenerator::CLASS_ID = "EFFECT_VIDEO_GENERATOR";

const std::string& SettingsEffectVideoGenerator::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectVideoGenerator::Clone() const
{
    return new SettingsEffectVideoGenerator(*this);
}

bool SettingsEffectVideoGenerator::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectVideoGenerator::IsEmpty() const
{
    // Prefix and folder do not count: with the prefix Textures but no name it is still empty, as
    // in a default SettingsEffectTexture.
    return name_.empty();
}

} // namespace Zantro::Proc
