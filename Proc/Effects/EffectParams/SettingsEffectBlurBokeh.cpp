/*
 * Implements identity, copying, comparison and the emptiness test of the bokeh blur settings,
 * which contain another settings object.
 */
#include "SettingsEffectBlurBokeh.h"

#include "Internal/Tolerance.h"
#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectBlurBokeh::CLASS_ID = "EFFECT_BLUR_BOKEH";

const std::string& SettingsEffectBlurBokeh::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectBlurBokeh::Clone() const
{
    return new SettingsEffectBlurBokeh(*this);
}

bool SettingsEffectBlurBokeh::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectBlurBokeh::IsEmpty() const
{
    // Access is checked against the static type, so the call through the base uses the access of
    // SettingsBase::IsEmpty and still runs the override of the picture's class.
    const SettingsBase& bokeh = bokeh_;
    return bokeh.IsEmpty() || Internal::IsNearZero(size_) || Internal::IsNearZero(strength_);
}

bool SettingsEffectBlurBokeh::operator==(const SettingsEffectBlurBokeh& other) const
{
    // Every field takes part, so two empty objects can still be unequal.
    return bokeh_ == other.bokeh_ && FuzzyEqual(size_, other.size_) &&
           FuzzyEqual(bokehThreshold_, other.bokehThreshold_) && FuzzyEqual(bokehGain_, other.bokehGain_) &&
           FuzzyEqual(imageThreshold_, other.imageThreshold_) && FuzzyEqual(imageGain_, other.imageGain_) &&
           FuzzyEqual(strength_, other.strength_) && FuzzyEqual(threshold_, other.threshold_);
}

} // namespace Zantro::Proc
