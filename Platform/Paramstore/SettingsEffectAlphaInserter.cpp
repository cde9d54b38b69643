/*
 * Gives the alpha insertion step its class id, copying and comparison. With no fields to compare,
 * IsEqualTo returns true whenever the cast succeeds and throws std::bad_cast for an unrelated
 * class.
 */
#include "SettingsEffectAlphaInserter.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectAlphaInserter::CLASS_ID = "EFFECT_ALPHA_INSERTER";

SettingsEffectAlphaInserter::~SettingsEffectAlphaInserter() = default;

const std::string& SettingsEffectAlphaInserter::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectAlphaInserter::Clone() const
{
    return new SettingsEffectAlphaInserter(*this);
}

bool SettingsEffectAlphaInserter::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
