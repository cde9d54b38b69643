#pragma once

#include <opencv2/core/mat.hpp>

namespace Zantro::PictureCore::Internal {

// `fore` (BGRA, straight alpha) laid over `back` (BGRA, straight alpha) with its centre at
// `centre`, scaled to `size`; what falls outside `back` is cut off.
void ComposeOver(cv::Mat& back, const cv::Mat& fore, cv::Point2d centre, cv::Size size);

} // namespace Zantro::PictureCore::Internal
