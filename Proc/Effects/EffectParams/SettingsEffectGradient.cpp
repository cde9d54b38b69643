/*
 * Supplies the class id, heap copy, comparison through the base class and emptiness test of the
 * gradient settings.
 */
#include "SettingsEffectGradient.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectGradient::CLASS_ID = "EFFECT_GRADIENT";

const std::string& SettingsEffectGradient::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectGradient::Clone() const
{
    return new SettingsEffectGradient(*this);
}

bool SettingsEffectGradient::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectGradient::IsEmpty() const
{
    // Only the number of stops matters: one stop at level 0 is already not empty.
    return gradient_.empty();
}

} // namespace Zantro::Proc
