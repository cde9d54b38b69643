#pragma once

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <functional>

namespace Zantro::Bench {

// A peer's fill of a hole as the engine gives it back: the BGRA frame copied (a new picture), the
// crop the engine works in taken to BGR, filled by `fill` and put back into the copy through the
// hole.
inline cv::Mat PeerFill(const cv::Mat& bgra, const cv::Mat& hole, const cv::Rect& crop,
                        const std::function<void(const cv::Mat& part, const cv::Mat& partHole, cv::Mat& out)>& fill)
{
    cv::Mat result = bgra.clone();
    const cv::Mat partHole = hole(crop);
    cv::Mat part, out, back;
    cv::cvtColor(result(crop), part, cv::COLOR_BGRA2BGR);
    fill(part, partHole, out);
    cv::cvtColor(out, back, cv::COLOR_BGR2BGRA);
    back.copyTo(result(crop), partHole);
    return result;
}

} // namespace Zantro::Bench
