/*
 * Implements identity, copying and comparison through the base class for the compose settings,
 * whose whole state is one operator value.
 */
#include "SettingsEffectCompose.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectCompose::CLASS_ID = "EFFECT_COMPOSE";

const std::string& SettingsEffectCompose::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectCompose::Clone() const
{
    return new SettingsEffectCompose(*this);
}

bool SettingsEffectCompose::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
