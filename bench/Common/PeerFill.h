#pragma once

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <functional>

namespace Zantro::Bench {

// A peer's fill of a hole in `frame`, a BGRA picture: the crop the engine works in taken to BGR,
// filled by `fill` and put back through the hole.
using PeerFillBody = std::function<void(const cv::Mat& part, const cv::Mat& partHole, cv::Mat& out)>;

inline void PeerFillInto(cv::Mat& frame, const cv::Mat& hole, const cv::Rect& crop, const PeerFillBody& fill)
{
    const cv::Mat partHole = hole(crop);
    cv::Mat part, out, back;
    cv::cvtColor(frame(crop), part, cv::COLOR_BGRA2BGR);
    fill(part, partHole, out);
    cv::cvtColor(out, back, cv::COLOR_BGR2BGRA);
    back.copyTo(frame(crop), partHole);
}

// The same fill as the engine gives it back from a whole-picture job: in a copy of the frame.
inline cv::Mat PeerFill(const cv::Mat& bgra, const cv::Mat& hole, const cv::Rect& crop, const PeerFillBody& fill)
{
    cv::Mat result = bgra.clone();
    PeerFillInto(result, hole, crop, fill);
    return result;
}

} // namespace Zantro::Bench
