/*
 * Helpers that dilate a mask and enlarge a rectangle.
 */
#include "MaskGrowth.h"

namespace Zantro::Proc::PlatformEffects {

cv::Mat Grown(const cv::Mat& mask, int radius, cv::MorphShapes shape)
{
    cv::Mat grown;
    cv::dilate(mask, grown, cv::getStructuringElement(shape, cv::Size(2 * radius + 1, 2 * radius + 1)));
    return grown;
}

cv::Rect Widened(const cv::Rect& box, int by, cv::Size size)
{
    // Widening x 2, width 10 by 5 gives x -3, width 20; the intersection trims it to x 0, width
    // 17.
    return cv::Rect(box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by) & cv::Rect(cv::Point(), size);
}

} // namespace Zantro::Proc::PlatformEffects
