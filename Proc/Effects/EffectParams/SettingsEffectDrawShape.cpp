/*
 * Implements identity, copying and comparison for the shape settings; IsEqualTo() serves callers
 * that hold only a SettingsBase, operator== those that know the class.
 */
#include "SettingsEffectDrawShape.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectDrawShape::CLASS_ID = "EFFECT_DRAW_SHAPE";

const std::string& SettingsEffectDrawShape::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDrawShape::Clone() const
{
    return new SettingsEffectDrawShape(*this);
}

bool SettingsEffectDrawShape::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectDrawShape::operator==(const SettingsEffectDrawShape& other) const
{
    // The three angles go through FuzzyEqual because they are doubles; the integer fields must
    // match exactly. Nothing reduces the angles to one turn first, so 0 and 360 are passed on as
    // two different numbers.
    return type_ == other.type_ && color_ == other.color_ && centerPoint_ == other.centerPoint_ &&
           thickness_ == other.thickness_ && FuzzyEqual(angle_, other.angle_) &&
           FuzzyEqual(startAngle_, other.startAngle_) && FuzzyEqual(endAngle_, other.endAngle_) &&
           width_ == other.width_ && height_ == other.height_;
}

} // namespace Zantro::Proc
