#pragma once

#include <opencv2/core/mat.hpp>

#include <array>

namespace Zantro::PictureCore::Internal {

// Darkens the colour channels at `colourOffsets` of `pixels` (8-bit, packed) as the canvas
// shows a selection in `mask` (8-bit, same size): marks (1 to INDEX_SELECT_FOUND) are selected
// whole, a soft mask by its value, and what is unselected to half. Other channels (alpha) stay.
void DimBySelection(cv::Mat pixels, const cv::Mat& mask, const std::array<int, 3>& colourOffsets);

} // namespace Zantro::PictureCore::Internal
