/*
 * Lets the colorizer settings be identified, copied and compared through a SettingsBase reference.
 */
#include "SettingsEffectDeepColorizer.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectDeepColorizer::CLASS_ID = "EFFECT_DEEP_COLORIZER";

const std::string& SettingsEffectDeepColorizer::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDeepColorizer::Clone() const
{
    // Allocated with new and not kept here, so the caller owns the copy.
    return new SettingsEffectDeepColorizer(*this);
}

bool SettingsEffectDeepColorizer::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
