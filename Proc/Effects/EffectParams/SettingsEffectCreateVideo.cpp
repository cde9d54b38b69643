/*
 * Implements identity, copying, comparison and the emptiness test of the new-frame settings.
 */
#include "SettingsEffectCreateVideo.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectCreateVideo::CLASS_ID = "EFFECT_CREATE_VIDEO";

const std::string& SettingsEffectCreateVideo::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectCreateVideo::Clone() const
{
    return new SettingsEffectCreateVideo(*this);
}

bool SettingsEffectCreateVideo::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectCreateVideo::IsEmpty() const
{
    // Both sizes must be 0: a width of 0 with a height of 480 is not empty.
    return width_ == 0 && height_ == 0;
}

} // namespace Zantro::Proc
