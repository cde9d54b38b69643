/*
 * Implements the class id, heap copy, base-class comparison and emptiness test of settings that
 * consist of a single colour count.
 */
#include "SettingsEffectGradientPosterize.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectGradientPosterize::CLASS_ID = "EFFECT_GRADIENT_POSTERIZE";

const std::string& SettingsEffectGradientPosterize::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectGradientPosterize::Clone() const
{
    return new SettingsEffectGradientPosterize(*this);
}

bool SettingsEffectGradientPosterize::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectGradientPosterize::IsEmpty() const
{
    // A count of 1 is not empty; only exactly 0 is.
    return colorCount_ == 0;
}

} // namespace Zantro::Proc
