/*
 * Implements the virtual side of the threshold settings: class identifier, heap copy and
 * comparison through the base class.
 */
#include "SettingsEffectBlackWhite.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectBlackWhite::CLASS_ID = "EFFECT_BLACK_WHITE";

const std::string& SettingsEffectBlackWhite::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectBlackWhite::Clone() const
{
    return new SettingsEffectBlackWhite(*this);
}

bool SettingsEffectBlackWhite::IsEqualTo(const SettingsBase& other) const
{
    // Passes *this as its concrete type, not as SettingsBase.
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
