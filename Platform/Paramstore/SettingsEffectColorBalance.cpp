#include "SettingsEffectColorBalance.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectColorBalance::CLASS_ID = "EFFECT_COLOR_BALANCE";

SettingsEffectColorBalance::SettingsEffectColorBalance(int brightness, int contrast, int hue, int gamma)
    : brightness_(brightness), contrast_(contrast), hue_(hue), gamma_(gamma)
{}

SettingsEffectColorBalance::~SettingsEffectColorBalance() = default;

const std::string& SettingsEffectColorBalance::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectColorBalance::Clone() const
{
    return new SettingsEffectColorBalance(*this);
}

bool SettingsEffectColorBalance::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectColorBalance::IsEmpty() const
{
    return brightness_ == 0 && contrast_ == 0 && hue_ % 360 == 0 && gamma_ == 0;
}

bool SettingsEffectColorBalance::operator==(const SettingsEffectColorBalance& other) const
{
    return brightness_ == other.brightness_ && contrast_ == other.contrast_ && hue_ == other.hue_ &&
           gamma_ == other.gamma_;
}

} // namespace Zantro::Proc
