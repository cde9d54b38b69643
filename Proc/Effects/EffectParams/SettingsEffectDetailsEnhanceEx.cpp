/*
 * Supplies the class id, copying, comparison and emptiness test of the fractional detail settings.
 */
#include "SettingsEffectDetailsEnhanceEx.h"

#include "Internal/Tolerance.h"
#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

// Differs from the id of the whole-number variant, EFFECT_DETAILS, so the two are not
// interchangeable.
const std::string SettingsEffectDetailsEnhanceEx::CLASS_ID = "EFFECT_DETAILS_EX";

const std::string& SettingsEffectDetailsEnhanceEx::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDetailsEnhanceEx::Clone() const
{
    return new SettingsEffectDetailsEnhanceEx(*this);
}

bool SettingsEffectDetailsEnhanceEx::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectDetailsEnhanceEx::IsEmpty() const
{
    // The tolerance lets a strength left just off 0 by rounding count as empty.
    return Internal::IsNearZero(strength_);
}

} // namespace Zantro::Proc
