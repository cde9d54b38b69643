/*
 * Lets the denoiser settings be identified, copied and compared through a SettingsBase reference.
 */
#include "SettingsEffectDeepDenoiser.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectDeepDenoiser::CLASS_ID = "EFFECT_DEEP_DENOISER";

const std::string& SettingsEffectDeepDenoiser::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDeepDenoiser::Clone() const
{
    // Copies the inherited channels and size limits along with the model path; the caller owns the
    // result.
    return new SettingsEffectDeepDenoiser(*this);
}

bool SettingsEffectDeepDenoiser::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
