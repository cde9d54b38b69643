/*
 * Implements the class id, copying, comparison and emptiness test of a crop rectangle kept as a
 * corner and a size.
 */
#include "SettingsEffectCrop.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsEffectCrop::CLASS_ID = "EFFECT_CROP";

SettingsEffectCrop::SettingsEffectCrop(std::uint32_t x, std::uint32_t y, std::uint32_t width, std::uint32_t height)
    : x_(x), y_(y), width_(width), height_(height)
{}

SettingsEffectCrop::~SettingsEffectCrop() = default;

const std::string& SettingsEffectCrop::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectCrop::Clone() const
{
    return new SettingsEffectCrop(*this);
}

bool SettingsEffectCrop::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectCrop::IsEmpty() const
{
    // One zero side is enough: 100 by 0 is empty wherever its corner lies.
    return width_ == 0 || height_ == 0;
}

bool SettingsEffectCrop::operator==(const SettingsEffectCrop& other) const
{
    // Compares the corner too, so two empty crops at different positions are unequal.
    return x_ == other.x_ && y_ == other.y_ && width_ == other.width_ && height_ == other.height_;
}

} // namespace Zantro::Proc
