#pragma once

#include <opencv2/core/mat.hpp>
#include <opencv2/imgproc.hpp>

namespace Zantro::Proc::PlatformEffects {

// `mask` grown by `radius` with a kernel of `shape`; nothing grows in from past its edges.
cv::Mat Grown(const cv::Mat& mask, int radius, cv::MorphShapes shape = cv::MORPH_RECT);

// `box` widened by `by` on each side, within a frame of `size`.
cv::Rect Widened(const cv::Rect& box, int by, cv::Size size);

} // namespace Zantro::Proc::PlatformEffects
