/*
 * Bundles the settings of several effects into one object: the constructor presets the steps, and
 * copying and comparing then cover all of them together.
 */
#include "SettingsEffectSketch.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectSketch::CLASS_ID = "EFFECT_SKETCH";

// Only the values set here depart from the step classes' own defaults; callers can still change
// them through the step references.
SettingsEffectSketch::SettingsEffectSketch() : noise_(100, SettingsEffectNoiseVideo::Method(0))
{
    motion_.SetMode(SettingsEffectBlurRadial::Directional);
    motion_.SetStrength(0.1);
    motion_.SetAngle(135.0);
    charcoal_.SetRadius(3);
    charcoal_.SetSigma(3.0);
    compose_.SetOperator(SettingsEffectCompose::Operator(8));
}

const std::string& SettingsEffectSketch::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectSketch::Clone() const
{
    return new SettingsEffectSketch(*this);
}

bool SettingsEffectSketch::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectSketch::operator==(const SettingsEffectSketch& other) const
{
    // Evaluation stops at the first difference, so unequal colours or noise return false before
    // the motion comparison, which can throw, is reached.
    return color_ == other.color_ && noise_ == other.noise_ && motion_ == other.motion_ &&
           charcoal_ == other.charcoal_ && compose_ == other.compose_;
}

} // namespace Zantro::Proc
