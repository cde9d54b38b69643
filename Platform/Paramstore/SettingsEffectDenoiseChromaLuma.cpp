/*
 * Implements copying, comparison and the emptiness test for a pair of denoising strengths, both 0
 * at the start, so a new object is empty.
 */
#include "SettingsEffectDenoiseChromaLuma.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectDenoiseChromaLuma::CLASS_ID = "EFFECT_DENOISE_CHROMA_LUMA";

SettingsEffectDenoiseChromaLuma::SettingsEffectDenoiseChromaLuma() : lumaStrength_(0.0), chromaStrength_(0.0) {}

SettingsEffectDenoiseChromaLuma::~SettingsEffectDenoiseChromaLuma() = default;

const std::string& SettingsEffectDenoiseChromaLuma::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDenoiseChromaLuma::Clone() const
{
    return new SettingsEffectDenoiseChromaLuma(*this);
}

bool SettingsEffectDenoiseChromaLuma::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectDenoiseChromaLuma::IsEmpty() const
{
    // Both must be near 0: luma 0 with chroma 5 still counts as work to do.
    return FuzzyEqual(lumaStrength_, 0.0) && FuzzyEqual(chromaStrength_, 0.0);
}

bool SettingsEffectDenoiseChromaLuma::operator==(const SettingsEffectDenoiseChromaLuma& other) const
{
    // Equality within a tolerance does not chain: a can equal b and b equal c while a differs from
    // c.
    return FuzzyEqual(lumaStrength_, other.lumaStrength_) && FuzzyEqual(chromaStrength_, other.chromaStrength_);
}

} // namespace Zantro::Proc
