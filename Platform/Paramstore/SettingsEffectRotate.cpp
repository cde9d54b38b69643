/*
 * Stores an angle and a size mode; angles are compared with a tolerance through FuzzyEqual, both
 * with each other and with 0.
 */
#include "SettingsEffectRotate.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectRotate::CLASS_ID = "EFFECT_ROTATE";

SettingsEffectRotate::SettingsEffectRotate(double angle, OutputSizeMode mode) : angle_(angle), mode_(mode) {}

SettingsEffectRotate::~SettingsEffectRotate() = default;

const std::string& SettingsEffectRotate::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectRotate::Clone() const
{
    return new SettingsEffectRotate(*this);
}

bool SettingsEffectRotate::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectRotate::IsEmpty() const
{
    // The angle is not reduced to one turn, so 360 is not empty although it brings the frame back
    // to its start.
    return FuzzyEqual(angle_, 0.0);
}

bool SettingsEffectRotate::operator==(const SettingsEffectRotate& other) const
{
    return FuzzyEqual(angle_, other.angle_) && mode_ == other.mode_;
}

} // namespace Zantro::Proc
