/*
 * Supplies the class id, copying and comparison of the horizon aligner's settings.
 */
#include "SettingsEffectDeepAligner.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectDeepAligner::CLASS_ID = "EFFECT_DEEP_ALIGNER";

const std::string& SettingsEffectDeepAligner::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDeepAligner::Clone() const
{
    // The angle and horizon flag are copied too, so a clone starts with the results already
    // stored.
    return new SettingsEffectDeepAligner(*this);
}

bool SettingsEffectDeepAligner::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
