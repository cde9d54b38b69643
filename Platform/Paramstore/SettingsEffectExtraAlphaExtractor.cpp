/*
 * Implements the class id, copying and comparison for a setting whose only value is a pixel
 * format. The class does not override IsEmpty, so the base class decides that answer.
 */
#include "SettingsEffectExtraAlphaExtractor.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectExtraAlphaExtractor::CLASS_ID = "EFFECT_EXTRA_ALPHA_EXTRACTOR";

SettingsEffectExtraAlphaExtractor::SettingsEffectExtraAlphaExtractor(PixFmt format) : format_(format) {}

SettingsEffectExtraAlphaExtractor::~SettingsEffectExtraAlphaExtractor() = default;

const std::string& SettingsEffectExtraAlphaExtractor::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectExtraAlphaExtractor::Clone() const
{
    // Ownership of the copy passes to the caller.
    return new SettingsEffectExtraAlphaExtractor(*this);
}

bool SettingsEffectExtraAlphaExtractor::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
