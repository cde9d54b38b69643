/*
 * Limits the settings of the selection painters and turns the wand's sensitivity into a colour
 * tolerance.
 */
#include "SettingsPainterSel.h"

#include <algorithm>

namespace Zantro::PictureCore {

PICTURECORE_DEFINE_PAINTER(SettingsPainterSelBrushNonIndexed)
PICTURECORE_DEFINE_PAINTER(SettingsPainterSelBrush)
PICTURECORE_DEFINE_PAINTER(SettingsPainterSelEraser)
PICTURECORE_DEFINE_PAINTER(SettingsPainterSelLasso)
PICTURECORE_DEFINE_PAINTER(SettingsPainterSelPolygon)
PICTURECORE_DEFINE_PAINTER(SettingsPainterSelWand)

void SettingsPainterSelBrushNonIndexed::SetOpacityPct(int percent)
{
    opacityPct_ = std::clamp(percent, 0, 100);
}

void SettingsPainterSelWand::SetSensitivity(int sensitivity)
{
    sensitivity_ = std::clamp(sensitivity, SENSITIVITY_MIN, SENSITIVITY_MAX);
}

int SettingsPainterSelWand::GetColorDistance() const
{
    // Lab units: the widest takes in the shading of a surface, the narrowest only its own tone.
    constexpr int widest = 28;
    constexpr int narrowest = 3;
    const int span = SENSITIVITY_MAX - SENSITIVITY_MIN;
    // Adding span / 2 rounds the integer division to the nearest unit instead of down. At
    // sensitivity 50 this gives (25 * 40 + 45) / 90 = 11, so the distance is 28 - 11 = 17.
    return widest - ((widest - narrowest) * (sensitivity_ - SENSITIVITY_MIN) + span / 2) / span;
}

} // namespace Zantro::PictureCore
