/*
 * Supplies the class id, copying, comparison and emptiness test of the detail settings.
 */
#include "SettingsEffectDetailsEnhance.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

// The id is shorter than the class name, so search for this string, not for one built from the
// name.
const std::string SettingsEffectDetailsEnhance::CLASS_ID = "EFFECT_DETAILS";

const std::string& SettingsEffectDetailsEnhance::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDetailsEnhance::Clone() const
{
    return new SettingsEffectDetailsEnhance(*this);
}

bool SettingsEffectDetailsEnhance::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectDetailsEnhance::IsEmpty() const
{
    // A negative strength is not empty.
    return strength_ == 0;
}

} // namespace Zantro::Proc
