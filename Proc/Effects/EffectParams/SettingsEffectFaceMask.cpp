/*
 * Implements identity, copying and comparison through the base class for the face mask settings.
 */
#include "SettingsEffectFaceMask.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectFaceMask::CLASS_ID = "EFFECT_FACE_MASK";

const std::string& SettingsEffectFaceMask::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectFaceMask::Clone() const
{
    // Copies the model path as well, although operator== ignores it.
    return new SettingsEffectFaceMask(*this);
}

bool SettingsEffectFaceMask::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
