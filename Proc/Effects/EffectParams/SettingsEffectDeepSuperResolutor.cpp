/*
 * Lets the super-resolution settings be identified, copied and compared through a SettingsBase
 * reference.
 */
#include "SettingsEffectDeepSuperResolutor.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectDeepSuperResolutor::CLASS_ID = "EFFECT_DEEP_SUPER_RESOLUTOR";

const std::string& SettingsEffectDeepSuperResolutor::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDeepSuperResolutor::Clone() const
{
    // The caller owns the copy, and later changes to either object do not reach the other's
    // settings.
    return new SettingsEffectDeepSuperResolutor(*this);
}

bool SettingsEffectDeepSuperResolutor::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
