/*
 * Implements copying, comparison and the emptiness test for a coloured glow, which starts in the
 * top-left corner with alpha 70.
 */
#include "SettingsEffectLightLeaks.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectLightLeaks::CLASS_ID = "EffectLightLeaks";

SettingsEffectLightLeaks::SettingsEffectLightLeaks()
    : color_(Color(255, 120, 40)), posX_(0.0), posY_(0.0), radius_(0.6), alpha_(70)
{}

SettingsEffectLightLeaks::~SettingsEffectLightLeaks() = default;

const std::string& SettingsEffectLightLeaks::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectLightLeaks::Clone() const
{
    return new SettingsEffectLightLeaks(*this);
}

bool SettingsEffectLightLeaks::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectLightLeaks::IsEmpty() const
{
    // Only the alpha decides; a radius of 0 does not make the setting empty.
    return alpha_ <= 0;
}

bool SettingsEffectLightLeaks::operator==(const SettingsEffectLightLeaks& other) const
{
    // The doubles are compared exactly, so a radius of 0.6 differs from one computed as 0.1 * 6.
    return color_ == other.color_ && posX_ == other.posX_ && posY_ == other.posY_ && radius_ == other.radius_ &&
           alpha_ == other.alpha_;
}

} // namespace Zantro::Proc
