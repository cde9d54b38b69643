#pragma once

#include <opencv2/core/mat.hpp>

namespace Zantro::Proc::PlatformEffects {

// Smooths the samples of `src` (8 bits, any channel count) into `dst` (same size and type) where
// they vary little within `radius` pixels and keeps them where they vary much, each channel
// guided by itself (a guided filter): skin texture, fine lines and noise flatten, while contours
// such as eyes, lips and hair keep their edge and bring no halo. Variation of a standard deviation
// well below `contrast` levels is smoothed, well above it kept. The coefficients are found on a
// reduced copy and applied at full size, so the cost does not grow with the radius.
void SurfaceBlur(const cv::Mat& src, cv::Mat& dst, double radius, double contrast);

} // namespace Zantro::Proc::PlatformEffects
