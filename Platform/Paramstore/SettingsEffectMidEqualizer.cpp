/*
 * Gives settings without any data their class id, a Clone that allocates a new object on the heap,
 * and a comparison that goes through EqualAsSameClass.
 */
#include "SettingsEffectMidEqualizer.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectMidEqualizer::CLASS_ID = "EFFECT_MID_EQUALIZER";

SettingsEffectMidEqualizer::~SettingsEffectMidEqualizer() = default;

const std::string& SettingsEffectMidEqualizer::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectMidEqualizer::Clone() const
{
    return new SettingsEffectMidEqualizer(*this);
}

bool SettingsEffectMidEqualizer::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
