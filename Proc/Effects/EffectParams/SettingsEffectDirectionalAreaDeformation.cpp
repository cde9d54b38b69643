/*
 * Supplies the class id, copying, equality and emptiness test of a single push stroke.
 */
#include "SettingsEffectDirectionalAreaDeformation.h"

#include "Internal/Tolerance.h"

namespace Zantro::Proc {

const std::string SettingsEffectDirectionalAreaDeformation::CLASS_ID = "EFFECT_DIRECTIONAL_AREA_DEFORMATION";

const std::string& SettingsEffectDirectionalAreaDeformation::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDirectionalAreaDeformation::Clone() const
{
    return new SettingsEffectDirectionalAreaDeformation(*this);
}

bool SettingsEffectDirectionalAreaDeformation::IsEmpty() const
{
    // Strength alone decides: a stroke with its points and size set is still empty at strength 0.
    return Internal::IsNearZero(strength_);
}

bool SettingsEffectDirectionalAreaDeformation::operator==(const SettingsEffectDirectionalAreaDeformation& other) const
{
    // Strength is fractional and gets a tolerance; coordinates and size are integers and must
    // match exactly, so moving an end from 10 to 11 makes the strokes differ.
    return FuzzyEqual(strength_, other.strength_) && fromX_ == other.fromX_ && fromY_ == other.fromY_ &&
           toX_ == other.toX_ && toY_ == other.toY_ && size_ == other.size_;
}

} // namespace Zantro::Proc
