/*
 * Keeps a noise amount and a method as given, without checking either; Clone and equality cover
 * both, while emptiness looks at the amount alone.
 */
#include "SettingsEffectNoiseVideo.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectNoiseVideo::CLASS_ID = "EFFECT_NOISE_VIDEO";

SettingsEffectNoiseVideo::SettingsEffectNoiseVideo(int amount, Method method) : amount_(amount), method_(method) {}

SettingsEffectNoiseVideo::~SettingsEffectNoiseVideo() = default;

const std::string& SettingsEffectNoiseVideo::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectNoiseVideo::Clone() const
{
    return new SettingsEffectNoiseVideo(*this);
}

bool SettingsEffectNoiseVideo::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectNoiseVideo::IsEmpty() const
{
    // Only exactly 0 is empty: an amount of -5 still counts as an effect.
    return amount_ == 0;
}

bool SettingsEffectNoiseVideo::operator==(const SettingsEffectNoiseVideo& other) const
{
    // Two empty settings with different methods are unequal.
    return amount_ == other.amount_ && method_ == other.method_;
}

} // namespace Zantro::Proc
