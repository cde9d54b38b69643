#pragma once

#include <opencv2/core/mat.hpp>

namespace Zantro {
class PixFmtDescription;
}

namespace Zantro::PictureCore::Internal {

// How the canvas shows a mask over the photo. The canvas's frame and the patches of a stroke
// drawn over it are shown by the one ShowMask, so that a stroke looks alike while drawn and
// once released.
enum class MaskLook
{
    // A selection: marks (1 to INDEX_SELECT_FOUND) select whole, a soft mask by its value, and
    // what is unselected is dimmed to half.
    DIMMED,
    // Background removal's marks: each pixel of a foreground or background mark halfway to that
    // mark's colour, every other pixel as it is.
    MARKS,
    // Background removal's soft selection: each colour times (1 - (255 - alpha) / 510), so that
    // the unselected is half dark.
    EDGE,
};

// Whether ShowMask reads frames of `d`: packed 8-bit RGB, with alpha or padding or neither.
bool ShowsMask(const PixFmtDescription& d);

// `pixels` (packed in `d`, which ShowsMask) as the canvas shows `mask` (8-bit, their size) over
// them with `look`, written into `shown` (`pixels` itself, or a matrix of their size and type).
// Only the colour bytes change; alpha and padding are copied. A whole frame is shown in bands.
void ShowMask(const cv::Mat& pixels, const cv::Mat& mask, const PixFmtDescription& d, MaskLook look, cv::Mat& shown);

} // namespace Zantro::PictureCore::Internal
