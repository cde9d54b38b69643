/*
 * Implements the class id, heap copy, emptiness test and both comparisons of the settings for
 * reducing luminance in a rectangle.
 */
#include "SettingsEffectReduceLocalLuma.h"

#include "Internal/Tolerance.h"
#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectReduceLocalLuma::CLASS_ID = "EFFECT_REDUCE_LOCAL_LUMA";

const std::string& SettingsEffectReduceLocalLuma::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectReduceLocalLuma::Clone() const
{
    return new SettingsEffectReduceLocalLuma(*this);
}

bool SettingsEffectReduceLocalLuma::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectReduceLocalLuma::IsEmpty() const
{
    // A rectangle of width 0 is therefore not empty as long as its strength is clearly nonzero.
    return Internal::IsNearZero(strength_);
}

bool SettingsEffectReduceLocalLuma::operator==(const SettingsEffectReduceLocalLuma& other) const
{
    // The rectangle must match exactly, and only the strength is compared with FuzzyEqual, as it
    // is floating point.
    return x_ == other.x_ && y_ == other.y_ && width_ == other.width_ && height_ == other.height_ &&
           FuzzyEqual(strength_, other.strength_);
}

} // namespace Zantro::Proc
