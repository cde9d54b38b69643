/*
 * Implements copying, comparison and the emptiness test for a wavelet depth and two strengths.
 */
#include "SettingsEffectDenoiseOvercompleteWavelet.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectDenoiseOvercompleteWavelet::CLASS_ID = "EFFECT_DENOISE_OVERCOMPLETE_WAVELET";

// The depth starts usable at 8 but the strengths at 0, so a new object stays empty until a
// strength is set.
SettingsEffectDenoiseOvercompleteWavelet::SettingsEffectDenoiseOvercompleteWavelet()
    : depth_(8), lumaStrength_(0.0), chromaStrength_(0.0)
{}

SettingsEffectDenoiseOvercompleteWavelet::~SettingsEffectDenoiseOvercompleteWavelet() = default;

const std::string& SettingsEffectDenoiseOvercompleteWavelet::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDenoiseOvercompleteWavelet::Clone() const
{
    return new SettingsEffectDenoiseOvercompleteWavelet(*this);
}

bool SettingsEffectDenoiseOvercompleteWavelet::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectDenoiseOvercompleteWavelet::IsEmpty() const
{
    // Either condition suffices: depth 0 with luma 40 is empty, and so is depth 8 with both
    // strengths 0.
    return depth_ <= 0 || (FuzzyEqual(lumaStrength_, 0.0) && FuzzyEqual(chromaStrength_, 0.0));
}

bool SettingsEffectDenoiseOvercompleteWavelet::operator==(const SettingsEffectDenoiseOvercompleteWavelet& other) const
{
    // The depth must match exactly; only the strengths are compared within a tolerance.
    return depth_ == other.depth_ && FuzzyEqual(lumaStrength_, other.lumaStrength_) &&
           FuzzyEqual(chromaStrength_, other.chromaStrength_);
}

} // namespace Zantro::Proc
