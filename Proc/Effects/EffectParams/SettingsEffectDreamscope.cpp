/*
 * Implements identity, copying, comparison and the emptiness test for the style-transfer settings.
 */
#include "SettingsEffectDreamscope.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectDreamscope::CLASS_ID = "EFFECT_DREAMSCOPE";

const std::string& SettingsEffectDreamscope::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDreamscope::Clone() const
{
    return new SettingsEffectDreamscope(*this);
}

bool SettingsEffectDreamscope::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectDreamscope::IsEmpty() const
{
    // The name is tested rather than the full path, which is never empty: a default object already
    // yields "/.t7". Such an object is empty through its missing name, although its working size
    // is 768.
    return modelName_.empty() || workingSize_ == 0;
}

bool SettingsEffectDreamscope::operator==(const SettingsEffectDreamscope& other) const
{
    // The joined paths are compared, not their parts. Path "a/b" with name "c" equals path "a"
    // with name "b/c", as both give "a/b/c.t7" with the default suffix.
    return GetFullPath() == other.GetFullPath() && model64Bit_ == other.model64Bit_ &&
           workingSize_ == other.workingSize_;
}

} // namespace Zantro::Proc
