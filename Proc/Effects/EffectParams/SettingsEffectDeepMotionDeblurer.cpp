/*
 * Lets the motion deblurer settings be identified, copied and compared through a SettingsBase
 * reference.
 */
#include "SettingsEffectDeepMotionDeblurer.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectDeepMotionDeblurer::CLASS_ID = "EFFECT_DEEP_MOTION_DEBLURER";

const std::string& SettingsEffectDeepMotionDeblurer::GetClassId() const
{
    // Refers to a static string, so the reference does not depend on the lifetime of this object.
    return CLASS_ID;
}

SettingsBase* SettingsEffectDeepMotionDeblurer::Clone() const
{
    return new SettingsEffectDeepMotionDeblurer(*this);
}

bool SettingsEffectDeepMotionDeblurer::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
