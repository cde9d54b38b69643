/*
 * Implements the class id, heap copy, emptiness test and field comparison of the inverse diffusion
 * settings.
 */
#include "SettingsEffectInverseDiffusion.h"

#include "Internal/Tolerance.h"

namespace Zantro::Proc {

const std::string SettingsEffectInverseDiffusion::CLASS_ID = "EFFECT_INVERSE_DIFFUSION";

const std::string& SettingsEffectInverseDiffusion::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectInverseDiffusion::Clone() const
{
    return new SettingsEffectInverseDiffusion(*this);
}

bool SettingsEffectInverseDiffusion::IsEmpty() const
{
    return Internal::IsNearZero(amplitude_);
}

bool SettingsEffectInverseDiffusion::operator==(const SettingsEffectInverseDiffusion& other) const
{
    if (algorithm_ != other.algorithm_ || !FuzzyEqual(amplitude_, other.amplitude_)) {
        return false;
    }
    // Both algorithms are equal by now, so testing one side is enough. With algorithm 0, edges of
    // 1.0 and 2.0 still compare equal; with another algorithm they make the settings differ.
    return algorithm_ == 0 ||
           (FuzzyEqual(edge_, other.edge_) && FuzzyEqual(alpha_, other.alpha_) && FuzzyEqual(sigma_, other.sigma_));
}

} // namespace Zantro::Proc
