/*
 * Implements the class id, heap copy, base-class comparison and emptiness test of the grey
 * conversion settings.
 */
#include "SettingsEffectGrayscale.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectGrayscale::CLASS_ID = "EFFECT_GRAYSCALE";

const std::string& SettingsEffectGrayscale::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectGrayscale::Clone() const
{
    return new SettingsEffectGrayscale(*this);
}

bool SettingsEffectGrayscale::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectGrayscale::IsEmpty() const
{
    // A nonzero method without a name in the enum is not empty either.
    return method_ == NoConversion;
}

} // namespace Zantro::Proc
