/*
 * Implements identity, copying, comparison and the emptiness test of the motion blur settings.
 */
#include "SettingsEffectBlurMotion.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectBlurMotion::CLASS_ID = "EFFECT_BLUR_MOTION";

const std::string& SettingsEffectBlurMotion::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectBlurMotion::Clone() const
{
    return new SettingsEffectBlurMotion(*this);
}

bool SettingsEffectBlurMotion::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectBlurMotion::IsEmpty() const
{
    // The radius is an integer, so the test is exact; a sigma of 0 does not count.
    return radius_ == 0;
}

} // namespace Zantro::Proc
