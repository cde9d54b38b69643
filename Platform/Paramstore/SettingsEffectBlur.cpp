/*
 * Stores the parameters of a blur and decides when it has work to do and when two blurs count as
 * the same.
 */
#include "SettingsEffectBlur.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectBlur::CLASS_ID = "EFFECT_BLUR";

// Both deviations start at 0, so a new object is empty until one of them is set above 0.
SettingsEffectBlur::SettingsEffectBlur(Algorithm algorithm)
    : algorithm_(algorithm), devX_(0.0), devY_(0.0), kernelLength_(3), planesMask_(0xFFFFFFFFu), scaleType_(SCALE_NONE),
      scaleX_(1.0), scaleY_(1.0)
{}

SettingsEffectBlur::~SettingsEffectBlur() = default;

const std::string& SettingsEffectBlur::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectBlur::Clone() const
{
    return new SettingsEffectBlur(*this);
}

bool SettingsEffectBlur::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectBlur::IsEmpty() const
{
    // Written as negated comparisons so that NaN, like zero and negative values, counts as no
    // blur. DevX 0 with DevY 2 is not empty.
    return !(devX_ > 0.0) && !(devY_ > 0.0);
}

bool SettingsEffectBlur::operator==(const SettingsEffectBlur& other) const
{
    // Deviations and scales match within 1e-5, so 2.0 equals 2.000005; the other fields must match
    // exactly.
    return algorithm_ == other.algorithm_ && FuzzyEqual(devX_, other.devX_) && FuzzyEqual(devY_, other.devY_) &&
           kernelLength_ == other.kernelLength_ && planesMask_ == other.planesMask_ && scaleType_ == other.scaleType_ &&
           FuzzyEqual(scaleX_, other.scaleX_) && FuzzyEqual(scaleY_, other.scaleY_);
}

} // namespace Zantro::Proc
