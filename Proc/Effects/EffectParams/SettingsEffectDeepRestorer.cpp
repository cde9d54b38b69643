/*
 * Lets the restorer settings be identified, copied and compared through a SettingsBase reference.
 */
#include "SettingsEffectDeepRestorer.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectDeepRestorer::CLASS_ID = "EFFECT_DEEP_RESTORER";

const std::string& SettingsEffectDeepRestorer::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDeepRestorer::Clone() const
{
    // The copy is a separate heap object that the caller must release.
    return new SettingsEffectDeepRestorer(*this);
}

bool SettingsEffectDeepRestorer::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
