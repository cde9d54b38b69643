/*
 * Implements settings without any fields: a clone is a separate object, yet it equals its source
 * and is empty like it.
 */
#include "SettingsEffectEmpty.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectEmpty::CLASS_ID = "EFFECT_EMPTY";

const std::string& SettingsEffectEmpty::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectEmpty::Clone() const
{
    // Allocates a new object even though there is nothing to copy, so the caller owns the result
    // as with the other settings.
    return new SettingsEffectEmpty(*this);
}

bool SettingsEffectEmpty::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectEmpty::IsEmpty() const
{
    return true;
}

} // namespace Zantro::Proc
