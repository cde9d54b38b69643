/*
 * Converts between marking frames and outlines with OpenCV, working on plane 0 as 8-bit grey.
 * FindContours reduces the chosen marks to a black and white mask, smooths it if asked and traces
 * it; PaintContours goes the other way and draws outlines into a frame. Frame memory is wrapped,
 * not copied, so painting changes the frame directly, while tracing works on a mask of its own.
 */
#include "CoreUtil.h"

#include "Internal/RemoveBackgroundStage.h"

#include <ProcIface/IDataVideo.h>

#include <opencv2/imgproc.hpp>

#include <array>

namespace Zantro::PictureCore::CoreUtil {

namespace {

// A view of plane 0 of an 8-bit frame.
cv::Mat View(const Proc::IDataVideo& frame)
{
    const Proc::PlaneReadOnly plane = frame.GetConstPlane(0);
    const Conf::FrameInfo& info = frame.GetFrameInfo();
    // The matrix borrows the frame's pixels and must not outlive them. The pitch is passed as row
    // step because rows may be padded. The constructor takes a non-const pointer, so const is cast
    // away; callers here only read.
    return cv::Mat(int(info.height), int(info.width), CV_8U, const_cast<std::uint8_t*>(plane.GetData()),
                   std::size_t(plane.GetPitch()));
}

} // namespace

bool HoldsMarks(const Proc::IDataVideo& marks, const std::vector<std::uint8_t>& indexes, bool all)
{
    return Internal::RemoveBackgroundStage::HoldsMarks(View(marks), indexes, all);
}

std::vector<Contour> FindContours(const Proc::IDataVideo& marks, const std::vector<std::uint8_t>& indexes,
                                  int smoothing)
{
    const cv::Mat plane = View(marks);
    // Starts as all zeros; for the indexes 2 and 5 only entries 2 and 5 become 255. With no
    // indexes the mask stays black and no outline is found.
    std::array<std::uint8_t, 256> lookup{};
    for (std::uint8_t index : indexes)
        lookup[index] = 255;
    cv::Mat area;
    cv::LUT(plane, cv::Mat(1, 256, CV_8U, lookup.data()), area);
    if (smoothing > 0) {
        // An empty kernel size lets OpenCV derive it from sigma, which is 1.5 for a smoothing of
        // 3. The threshold then makes the blurred edge two-valued again: 127 turns to 0, 128 to
        // 255.
        cv::GaussianBlur(area, area, cv::Size(0, 0), smoothing / 2.0);
        cv::threshold(area, area, 127, 255, cv::THRESH_BINARY);
    }
    std::vector<std::vector<cv::Point>> found;
    // CCOMP yields hole outlines besides the outer ones, in one flat list. SIMPLE keeps just the
    // end points of straight runs, so an upright rectangle has four points.
    cv::findContours(area, found, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
    std::vector<Contour> contours;
    contours.reserve(found.size());
    for (const auto& outline : found) {
        Contour contour;
        contour.reserve(outline.size());
        for (const cv::Point& point : outline)
            contour.push_back({point.x, point.y});
        contours.push_back(std::move(contour));
    }
    return contours;
}

void PaintContours(const std::vector<Contour>& contours, Proc::IDataVideo& frame, bool fill)
{
    const Proc::PlaneWritable plane = frame.GetPlane(0);
    const Conf::FrameInfo& info = frame.GetFrameInfo();
    cv::Mat target(int(info.height), int(info.width), CV_8U, plane.GetData(), std::size_t(plane.GetPitch()));
    std::vector<std::vector<cv::Point>> outlines;
    outlines.reserve(contours.size());
    for (const Contour& contour : contours) {
        std::vector<cv::Point> outline;
        outline.reserve(contour.size());
        for (const auto& point : contour)
            outline.emplace_back(point.x, point.y);
        outlines.push_back(std::move(outline));
    }
    // All outlines go into one call, since the even-odd rule keeps a hole clear only when it is
    // filled together with its surrounding outline. Pixels outside the painted parts keep their
    // values.
    if (fill)
        cv::fillPoly(target, outlines, cv::Scalar(255));
    else
        cv::polylines(target, outlines, true, cv::Scalar(255));
}

} // namespace Zantro::PictureCore::CoreUtil
