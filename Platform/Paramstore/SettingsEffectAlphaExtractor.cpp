/*
 * Gives the alpha extraction step its class id, copying and comparison. It has no parameters, so
 * equality is decided by the cast alone: an object of this class is equal, one of an unrelated
 * class throws std::bad_cast.
 */
#include "SettingsEffectAlphaExtractor.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectAlphaExtractor::CLASS_ID = "EFFECT_ALPHA_EXTRACTOR";

SettingsEffectAlphaExtractor::~SettingsEffectAlphaExtractor() = default;

const std::string& SettingsEffectAlphaExtractor::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectAlphaExtractor::Clone() const
{
    return new SettingsEffectAlphaExtractor(*this);
}

bool SettingsEffectAlphaExtractor::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

} // namespace Zantro::Proc
