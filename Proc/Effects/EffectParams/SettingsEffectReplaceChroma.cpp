/*
 * Lets code that holds only a SettingsBase identify, copy, compare and test colour-replacement
 * settings for having no effect.
 */
#include "SettingsEffectReplaceChroma.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectReplaceChroma::CLASS_ID = "EFFECT_REPLACE_CHROMA";

const std::string& SettingsEffectReplaceChroma::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectReplaceChroma::Clone() const
{
    return new SettingsEffectReplaceChroma(*this);
}

bool SettingsEffectReplaceChroma::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectReplaceChroma::IsEmpty() const
{
    // An exact test suffices for an integer strength: 1 is already not empty, and neither is the
    // default of 255.
    return strength_ == 0;
}

bool SettingsEffectReplaceChroma::operator==(const SettingsEffectReplaceChroma& other) const
{
    // All fields are compared whatever the flags say, so two settings with useBaseColor_ false
    // still differ when their baseColor_ differs. Only the two thresholds, being doubles, go
    // through FuzzyEqual.
    return replaceColor_ == other.replaceColor_ && baseColor_ == other.baseColor_ && strength_ == other.strength_ &&
           minValue_ == other.minValue_ && maxValue_ == other.maxValue_ &&
           FuzzyEqual(minThreshold_, other.minThreshold_) && FuzzyEqual(maxThreshold_, other.maxThreshold_) &&
           useBaseColor_ == other.useBaseColor_ && keepLuma_ == other.keepLuma_ && correctLuma_ == other.correctLuma_ &&
           basePointX_ == other.basePointX_ && basePointY_ == other.basePointY_;
}

} // namespace Zantro::Proc
