/*
 * Supplies the colours and frame values of the background removal brushes and limits the outline
 * smoothing. The common base is abstract because GetMarkIndex() is pure there, so the definition
 * macro is applied to the concrete painters only.
 */
#include "SettingsPainterSelRemoveBackground.h"

#include "IPictureCoreBrush.h"

#include <algorithm>

namespace Zantro::PictureCore {

PICTURECORE_DEFINE_PAINTER(SettingsPainterSelBrushForegroundRemoveBackground)
PICTURECORE_DEFINE_PAINTER(SettingsPainterSelBrushBackgroundRemoveBackground)
PICTURECORE_DEFINE_PAINTER(SettingsPainterSelEraserRemoveBackground)
PICTURECORE_DEFINE_PAINTER(SettingsPainterSelBrushRefineRemoveBackground)
PICTURECORE_DEFINE_PAINTER(SettingsPainterSelSmoothRemoveBackgroundSelect)
PICTURECORE_DEFINE_PAINTER(SettingsPainterSelSmoothRemoveBackgroundErase)

// Green for what stays, red for what goes.
const Color SettingsPainterSelBrushForegroundRemoveBackground::MARK_COLOUR(64, 200, 96, 255);
const Color SettingsPainterSelBrushBackgroundRemoveBackground::MARK_COLOUR(230, 70, 70, 255);

void SettingsPainterSelCommonRemoveBackground::SetSmoothBoundary(int value)
{
    smoothBoundary_ = std::clamp(value, 0, SMOOTH_BOUNDARY_MAX);
}

// Defined here because the index constants come from IPictureCoreBrush.h, which the header does
// not include.
std::uint8_t SettingsPainterSelBrushForegroundRemoveBackground::GetMarkIndex() const
{
    return IPictureCoreBrush::INDEX_SELECT_FOREGROUND;
}

std::uint8_t SettingsPainterSelBrushBackgroundRemoveBackground::GetMarkIndex() const
{
    return IPictureCoreBrush::INDEX_SELECT_BACKGROUND;
}

std::uint8_t SettingsPainterSelBrushRefineRemoveBackground::GetMarkIndex() const
{
    // This is the one edge-stage painter that writes a marking index; the two soft brushes return
    // 255.
    return IPictureCoreBrush::INDEX_SELECT_REFINE_EDGE;
}

} // namespace Zantro::PictureCore
