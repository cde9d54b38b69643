/*
 * Supplies the class id, copying, comparison and emptiness test of the contour drawing settings.
 */
#include "SettingsEffectDrawContours.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectDrawContours::CLASS_ID = "EFFECT_DRAW_CONTOURS";

const std::string& SettingsEffectDrawContours::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectDrawContours::Clone() const
{
    // The contours are copied with the rest, and the caller owns the result.
    return new SettingsEffectDrawContours(*this);
}

bool SettingsEffectDrawContours::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectDrawContours::IsEmpty() const
{
    // Colour, thickness and offset do not matter here: without contours there is nothing to draw.
    return contours_.empty();
}

bool SettingsEffectDrawContours::operator==(const SettingsEffectDrawContours& other) const
{
    // Every drawing option counts, so the same contours shifted by a different offset are
    // different settings.
    return contours_ == other.contours_ && color_ == other.color_ && contourIndex_ == other.contourIndex_ &&
           thickness_ == other.thickness_ && lineType_ == other.lineType_ && offsetX_ == other.offsetX_ &&
           offsetY_ == other.offsetY_;
}

} // namespace Zantro::Proc
