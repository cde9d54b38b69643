/*
 * Stores a brush radius and a level divisor unchecked, and leaves it to IsEmpty to sort out values
 * that cannot paint.
 */
#include "SettingsEffectOilPaint.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectOilPaint::CLASS_ID = "EFFECT_OIL_PAINT";

// Radius 0 makes a default object empty until a positive radius is set.
SettingsEffectOilPaint::SettingsEffectOilPaint() : radius_(0), dynRatio_(1) {}

SettingsEffectOilPaint::~SettingsEffectOilPaint() = default;

const std::string& SettingsEffectOilPaint::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectOilPaint::Clone() const
{
    return new SettingsEffectOilPaint(*this);
}

bool SettingsEffectOilPaint::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectOilPaint::IsEmpty() const
{
    // Either value alone is enough: radius 5 with ratio 0 is empty.
    return radius_ <= 0 || dynRatio_ <= 0;
}

bool SettingsEffectOilPaint::operator==(const SettingsEffectOilPaint& other) const
{
    return radius_ == other.radius_ && dynRatio_ == other.dynRatio_;
}

} // namespace Zantro::Proc
