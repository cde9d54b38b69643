/*
 * Wraps a single strength value, stored as given, which alone decides both equality and emptiness.
 */
#include "SettingsEffectRetroColors.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectRetroColors::CLASS_ID = "$$Effect_Retro_Colors$$";

// A default object is not empty, as 70 is above 0.
SettingsEffectRetroColors::SettingsEffectRetroColors() : strength_(70) {}

SettingsEffectRetroColors::~SettingsEffectRetroColors() = default;

const std::string& SettingsEffectRetroColors::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectRetroColors::Clone() const
{
    return new SettingsEffectRetroColors(*this);
}

bool SettingsEffectRetroColors::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectRetroColors::IsEmpty() const
{
    // Negative strengths count as empty too, yet -5 and 0 remain unequal because equality compares
    // the stored numbers.
    return strength_ <= 0;
}

bool SettingsEffectRetroColors::operator==(const SettingsEffectRetroColors& other) const
{
    return strength_ == other.strength_;
}

} // namespace Zantro::Proc
