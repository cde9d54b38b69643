/*
 * Implements the class id, heap copy and both comparisons of the inpaint settings.
 */
#include "SettingsEffectInpaint.h"

#include "Internal/Tolerance.h"
#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectInpaint::CLASS_ID = "EFFECT_INPAINT";

const std::string& SettingsEffectInpaint::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectInpaint::Clone() const
{
    return new SettingsEffectInpaint(*this);
}

bool SettingsEffectInpaint::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectInpaint::operator==(const SettingsEffectInpaint& other) const
{
    // Closeness does not carry over: a may equal b and b equal c while a and c differ, so this
    // equality cannot serve for grouping or lookup keys.
    return Internal::IsStrictlyClose(lookupSize_, other.lookupSize_) && patchSize_ == other.patchSize_;
}

} // namespace Zantro::Proc
