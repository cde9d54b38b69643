/*
 * Implements the radial blur settings so that the mode selects which fields matter, both for
 * emptiness and for equality. Fields the current mode does not use may differ freely.
 */
#include "SettingsEffectBlurRadial.h"

#include "Internal/Tolerance.h"
#include <Paramstore/SettingsCompare.h>

#include <algorithm>
#include <stdexcept>

namespace Zantro::Proc {

const std::string SettingsEffectBlurRadial::CLASS_ID = "EFFECT_BLUR_RADIAL";

const std::string& SettingsEffectBlurRadial::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectBlurRadial::Clone() const
{
    return new SettingsEffectBlurRadial(*this);
}

bool SettingsEffectBlurRadial::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectBlurRadial::IsEmpty() const
{
    // A trace with steps is not empty even at strength 0.0, the default.
    return mode_ == Trace ? trace_.empty() : Internal::IsNearZero(strength_);
}

bool SettingsEffectBlurRadial::operator==(const SettingsEffectBlurRadial& other) const
{
    // Must come first: the switch below picks the fields by one mode for both objects.
    if (mode_ != other.mode_) {
        return false;
    }
    switch (mode_) {
    case Radial:
        return FuzzyEqual(x_, other.x_) && FuzzyEqual(y_, other.y_) && FuzzyEqual(strength_, other.strength_) &&
               FuzzyEqual(angle_, other.angle_);
    // The centre is left out: x of 0.2 and 0.8 are equal here if strength and angle agree.
    case Directional:
        return FuzzyEqual(strength_, other.strength_) && FuzzyEqual(angle_, other.angle_);
    case Trace:
        // With both end iterators, lists of different length are unequal. Step order counts.
        return std::equal(trace_.begin(), trace_.end(), other.trace_.begin(), other.trace_.end(),
                          [](const TraceItem& a, const TraceItem& b) { return a.x == b.x && a.y == b.y; });
    }
    throw std::logic_error("Unknown mode");
}

} // namespace Zantro::Proc
