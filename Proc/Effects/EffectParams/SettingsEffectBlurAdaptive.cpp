/*
 * Implements identity, copying, comparison and the emptiness test of the adaptive blur settings.
 */
#include "SettingsEffectBlurAdaptive.h"

#include "Internal/Tolerance.h"
#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectBlurAdaptive::CLASS_ID = "EFFECT_BLUR_ADAPTIVE";

const std::string& SettingsEffectBlurAdaptive::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectBlurAdaptive::Clone() const
{
    return new SettingsEffectBlurAdaptive(*this);
}

bool SettingsEffectBlurAdaptive::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectBlurAdaptive::IsEmpty() const
{
    // Either value alone is enough: a radius of 0 with a sigma of 1 is empty. The tolerance
    // catches results of arithmetic that just miss 0.
    return Internal::IsNearZero(radius_) || Internal::IsNearZero(sigma_);
}

} // namespace Zantro::Proc
