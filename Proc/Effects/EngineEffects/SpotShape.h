#pragma once

#include <opencv2/core/mat.hpp>

namespace Zantro::Proc::PlatformEffects {

// Whether a selection (non-zero in `selected`, the whole frame's; `box` the box of its pixels) is
// a spot as a click of a brush marks it, which one piece from beside it heals, rather than an
// object or a stroke, which the object fill carries the surroundings on through.
bool IsBrushSpot(const cv::Mat& selected, const cv::Rect& box);

} // namespace Zantro::Proc::PlatformEffects
