/*
 * Implements the class id, heap copy, base-class comparison and emptiness test of the guided
 * filter settings.
 */
#include "SettingsEffectGuidedFilter.h"

#include "Internal/Tolerance.h"
#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectGuidedFilter::CLASS_ID = "EFFECT_GUIDED_FILTER";

const std::string& SettingsEffectGuidedFilter::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectGuidedFilter::Clone() const
{
    return new SettingsEffectGuidedFilter(*this);
}

bool SettingsEffectGuidedFilter::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectGuidedFilter::IsEmpty() const
{
    // One of the three conditions is enough. Radius and depth are tested for exactly 0, so the
    // default depth of -1 does not count as empty.
    return radius_ == 0 || Internal::IsNearZero(epsilon_) || depth_ == 0;
}

} // namespace Zantro::Proc
