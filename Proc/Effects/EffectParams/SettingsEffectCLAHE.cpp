/*
 * Implements identity, copying, comparison and the emptiness test of the equalisation settings.
 */
#include "SettingsEffectCLAHE.h"

#include "Internal/Tolerance.h"
#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectCLAHE::CLASS_ID = "EFFECT_CLAHE";

const std::string& SettingsEffectCLAHE::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectCLAHE::Clone() const
{
    return new SettingsEffectCLAHE(*this);
}

bool SettingsEffectCLAHE::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectCLAHE::IsEmpty() const
{
    // Uses a tolerance instead of == 0, so a limit computed to almost 0 also counts as none.
    return Internal::IsNearZero(clipLimit_);
}

} // namespace Zantro::Proc
