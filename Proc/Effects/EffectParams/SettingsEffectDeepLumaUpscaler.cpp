/*
 * Lets the luminance upscaler settings be identified, copied and compared through a SettingsBase
 * reference.
 */
#include "SettingsEffectDeepLumaUpscaler.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectDeepLumaUpscaler::CLASS_ID = "EFFECT_DEEP_LUMA_UPSCALER";

const std::string& SettingsEffectDeepLumaUpscaler::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDeepLumaUpscaler::Clone() const
{
    // Channels and size limits come along in the copy, although comparison leaves them out; the
    // caller owns it.
    return new SettingsEffectDeepLumaUpscaler(*this);
}

bool SettingsEffectDeepLumaUpscaler::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
