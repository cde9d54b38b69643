/*
 * Owns a PictureCore brush through a pointer, copies it by value and adapts its size to the zoom.
 */
#include "BrushSettings.h"

#include <PictureCore/SettingsBrush.h>

#include <algorithm>

namespace Zantro::Varnel {

BrushSettings::BrushSettings(int size, int smooth, int index) : brush_(std::make_unique<PictureCore::SettingsBrush>())
{
    // A negative argument keeps the brush's own default.
    if (size >= 0)
        brush_->SetSize(unsigned(size));
    if (smooth >= 0)
        brush_->SetSmooth(unsigned(smooth));
    if (index >= 0)
        brush_->SetIndex(index);
}

BrushSettings::BrushSettings(const BrushSettings& other)
    : IBasePaintBrushSettings(other), brush_(std::make_unique<PictureCore::SettingsBrush>(*other.brush_))
{}

BrushSettings& BrushSettings::operator=(const BrushSettings& other)
{
    *brush_ = *other.brush_;
    return *this;
}

BrushSettings::~BrushSettings() = default;

void BrushSettings::SetScale(double scale)
{
    // The divisor would be 0 below 0.5 %; NaN counts as such a zoom too.
    const unsigned int percent = scale >= 1.5 ? unsigned(std::min(scale, 1e9) + 0.5) : 1u;
    // The size shrinks as the zoom grows: 30 at 200 % becomes 15. The result replaces the stored
    // size, so a second call scales the already scaled value.
    brush_->SetSize(brush_->GetSize() * 100u / percent);
}

const PictureCore::SettingsBrush& BrushSettings::GetSettings() const
{
    return *brush_;
}

} // namespace Zantro::Varnel
