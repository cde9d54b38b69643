/*
 * Implements identity, copying, comparison and the emptiness test for the face thinning settings.
 */
#include "SettingsEffectFaceThinning.h"

#include "Internal/Tolerance.h"
#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectFaceThinning::CLASS_ID = "EFFECT_FACE_THINNING";

const std::string& SettingsEffectFaceThinning::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectFaceThinning::Clone() const
{
    return new SettingsEffectFaceThinning(*this);
}

bool SettingsEffectFaceThinning::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectFaceThinning::IsEmpty() const
{
    // The outline is not looked at: a strength away from 0 makes the settings non-empty even
    // without an outline, so the code that uses them must cope with that case.
    return Internal::IsNearZero(strength_);
}

bool SettingsEffectFaceThinning::operator==(const SettingsEffectFaceThinning& other) const
{
    return outline_ == other.outline_ && FuzzyEqual(strength_, other.strength_);
}

} // namespace Zantro::Proc
