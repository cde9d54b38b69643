#pragma once

#include <Interfaces/IPaintTool.h>

namespace Zantro::Varnel {
class AbstractSliderWidget;
}

namespace Zantro::Varnel::VarnelBackgroundRemove {

// The brush of a marking mode, read from the panel's sliders at each call; without a
// smoothness slider the brush is hard.
IPaintTool::BrushSettingsSource MarkingBrush(AbstractSliderWidget* size, AbstractSliderWidget* smooth, int index);
// The selection painters stroke with the contour smoothing of `smoothContours`.
IPaintTool::PainterConfigurator SelectionPainter(AbstractSliderWidget* smoothContours);
// The edge-mask painters show their mask as a white tint; `eraser` tells which of the two the
// mode's painter must be (taking from or adding to the soft selection).
IPaintTool::PainterConfigurator MaskPainter(bool eraser);

} // namespace Zantro::Varnel::VarnelBackgroundRemove
