/*
 * Keeps the seed and the two mark counts that together fix the drawing, so equality needs all
 * three while emptiness needs only the counts.
 */
#include "SettingsEffectRetroArtefacts.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectRetroArtefacts::CLASS_ID = "$$Effect_Retro_Artefacts$$";

// The defaults are not empty: 12 scratches and 150 specks.
SettingsEffectRetroArtefacts::SettingsEffectRetroArtefacts() : seed_(1), scratches_(12), dust_(150) {}

SettingsEffectRetroArtefacts::~SettingsEffectRetroArtefacts() = default;

const std::string& SettingsEffectRetroArtefacts::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectRetroArtefacts::Clone() const
{
    return new SettingsEffectRetroArtefacts(*this);
}

bool SettingsEffectRetroArtefacts::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectRetroArtefacts::IsEmpty() const
{
    // Both counts must be 0 or less; 0 scratches with 10 specks still draws.
    return scratches_ <= 0 && dust_ <= 0;
}

bool SettingsEffectRetroArtefacts::operator==(const SettingsEffectRetroArtefacts& other) const
{
    // The seed counts even when both objects are empty.
    return seed_ == other.seed_ && scratches_ == other.scratches_ && dust_ == other.dust_;
}

} // namespace Zantro::Proc
