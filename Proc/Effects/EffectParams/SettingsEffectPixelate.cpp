/*
 * Implements the class id, heap copy, emptiness test and both comparisons of the pixelation
 * settings.
 */
#include "SettingsEffectPixelate.h"

#include "Internal/Tolerance.h"
#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectPixelate::CLASS_ID = "EFFECT_PIXELATE";

const std::string& SettingsEffectPixelate::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectPixelate::Clone() const
{
    return new SettingsEffectPixelate(*this);
}

bool SettingsEffectPixelate::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectPixelate::IsEmpty() const
{
    // The test is one-sided and strict: 0 and -3.0 are empty, while a strength of exactly 1e-5 is
    // not. A NaN strength is not empty, because the comparison is then false.
    return strength_ < 1e-5;
}

bool SettingsEffectPixelate::operator==(const SettingsEffectPixelate& other) const
{
    return Internal::IsStrictlyClose(strength_, other.strength_) && methodDownscale_ == other.methodDownscale_ &&
           methodUpscale_ == other.methodUpscale_;
}

} // namespace Zantro::Proc
