/*
 * Implements the class id, heap copy, base-class comparison and emptiness test of the morphology
 * settings.
 */
#include "SettingsEffectMorphology.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectMorphology::CLASS_ID = "EFFECT_MORPHOLOGY";

const std::string& SettingsEffectMorphology::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectMorphology::Clone() const
{
    return new SettingsEffectMorphology(*this);
}

bool SettingsEffectMorphology::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectMorphology::IsEmpty() const
{
    // Both tests are for exactly 0, so a negative iteration count is not empty. Kernel and kernel
    // size play no part.
    return iterations_ == 0 || operation_ == NoOperation;
}

} // namespace Zantro::Proc
