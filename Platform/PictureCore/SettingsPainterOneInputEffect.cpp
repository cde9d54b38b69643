/*
 * Clamps the rectangle painter's corner radius and applies the definition macro once to each area
 * painter; stroke kinds and indexing are decided by the header's inline overrides.
 */
#include "SettingsPainterOneInputEffect.h"

#include <algorithm>

namespace Zantro::PictureCore {

PICTURECORE_DEFINE_PAINTER(SettingsPainterOneInputEffectStub)
PICTURECORE_DEFINE_PAINTER(SettingsPainterOneInputEffectBrush)
PICTURECORE_DEFINE_PAINTER(SettingsPainterOneInputEffectEraser)
PICTURECORE_DEFINE_PAINTER(SettingsPainterOneInputEffectLasso)
PICTURECORE_DEFINE_PAINTER(SettingsPainterOneInputEffectPolygon)
PICTURECORE_DEFINE_PAINTER(SettingsPainterOneInputEffectRectangle)
PICTURECORE_DEFINE_PAINTER(SettingsPainterOneInputEffectWand)

void SettingsPainterOneInputEffectRectangle::SetRadius(int radius)
{
    // A radius of 130 is stored as 100, and -5 as 0.
    radius_ = std::clamp(radius, 0, 100);
}

} // namespace Zantro::PictureCore
