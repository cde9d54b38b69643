/*
 * Lets the enhancer settings be identified, copied and compared through a SettingsBase reference.
 */
#include "SettingsEffectDeepEnhancer.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectDeepEnhancer::CLASS_ID = "EFFECT_DEEP_ENHANCER";

const std::string& SettingsEffectDeepEnhancer::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDeepEnhancer::Clone() const
{
    // Naming the exact class here keeps the clone an enhancer with its own class id; the caller
    // owns it.
    return new SettingsEffectDeepEnhancer(*this);
}

bool SettingsEffectDeepEnhancer::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
