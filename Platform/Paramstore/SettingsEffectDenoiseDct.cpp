/*
 * Implements copying, comparison and the emptiness test for a single noise deviation, which starts
 * at 0 and so means no denoising.
 */
#include "SettingsEffectDenoiseDct.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectDenoiseDct::CLASS_ID = "EFFECT_DENOISE_DCT";

SettingsEffectDenoiseDct::SettingsEffectDenoiseDct() : sigma_(0.0) {}

SettingsEffectDenoiseDct::~SettingsEffectDenoiseDct() = default;

const std::string& SettingsEffectDenoiseDct::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDenoiseDct::Clone() const
{
    return new SettingsEffectDenoiseDct(*this);
}

bool SettingsEffectDenoiseDct::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectDenoiseDct::IsEmpty() const
{
    // A one-sided test, so a negative deviation such as -2 is empty as well, as is 1e-5 itself.
    return sigma_ <= 1e-5;
}

bool SettingsEffectDenoiseDct::operator==(const SettingsEffectDenoiseDct& other) const
{
    return FuzzyEqual(sigma_, other.sigma_);
}

} // namespace Zantro::Proc
