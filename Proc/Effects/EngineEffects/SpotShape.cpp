#include "SpotShape.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace Zantro::Proc::PlatformEffects {

namespace {

// The largest side of a round selection that one piece from beside it fills (a blemish, a
// spot, a large one of a camera photo); larger or long ones (a wire, a mast) get the object fill,
// which carries the structure they cross on through them.
constexpr int kHealSide = 1000;
// How much of the ellipse in its box a selection covers at least, and at most how much more, to
// count as a spot: a disc covers it whole, a diagonal stroke about a third of it, a rectangle (a
// name tag) a quarter more.
constexpr double kSpotFullness = 0.85;
// A spot's larger side is at most this share of the frame's shorter one. A click of the blemish
// brush is filled on a piece of the frame at least three and a half times its disc's size; an
// object brushed over in a few strokes (a model beside the sitter, a rounded third of the photo)
// may cover its ellipse as a disc does, and one piece from beside it would bring in whatever lies
// there (her hair), where the object fill carries the wall around it on.
constexpr double kSpotShare = 1.0 / 3.0;
// How much of a spot and of the ellipse of its own second moments the other leaves out at most,
// as a share of the spot, besides the pixel its digital outline is off by (about one over the
// ellipse's smaller semi-axis). A disc, or one dragged by up to its radius, lies off it by 5 % at
// most; an object's outline, with its corners, straight sides and notches, by 13 % and more (a
// name tag as the wand selects it), though it may cover its box's ellipse as a disc does.
constexpr double kOffItsEllipse = 0.08;

// A spot narrower than this (the smaller semi-axis of its ellipse) has too few pixels across for
// its outline to tell a disc from an object's.
constexpr double kNarrowestTold = 5.0;

// Whether `inBox` (0 or 255, the selection within its box) is round as a brush's disc is.
bool RoundAsADisc(const cv::Mat& inBox)
{
    const cv::Moments m = cv::moments(inBox, true);
    const double xx = m.mu20 / m.m00, xy = m.mu11 / m.m00, yy = m.mu02 / m.m00;
    const double mean = (xx + yy) / 2, spread = std::sqrt(std::max(0.0, mean * mean - (xx * yy - xy * xy)));
    // An even ellipse of semi-axes a and b varies by a^2 / 4 and b^2 / 4 along them.
    const double major = 2.0 * std::sqrt(mean + spread), minor = 2.0 * std::sqrt(std::max(0.0, mean - spread));
    if (minor < kNarrowestTold)
        return true;
    const double angle = 0.5 * std::atan2(2.0 * xy, xx - yy) * 180.0 / CV_PI;
    // Room around the box for the ellipse of an outline that does not fill it.
    const int aside = std::max(inBox.cols, inBox.rows) / 4 + 1;
    cv::Mat spot, ellipse;
    cv::copyMakeBorder(inBox, spot, aside, aside, aside, aside, cv::BORDER_CONSTANT, cv::Scalar(0));
    ellipse = cv::Mat::zeros(spot.size(), CV_8U);
    constexpr int kShift = 4;
    constexpr double kSub = 1 << kShift;
    cv::ellipse(ellipse, cv::Point(cvRound((m.m10 / m.m00 + aside) * kSub), cvRound((m.m01 / m.m00 + aside) * kSub)),
                cv::Size(cvRound(major * kSub), cvRound(minor * kSub)), angle, 0, 360, cv::Scalar(255), cv::FILLED,
                cv::LINE_8, kShift);
    const double off = cv::countNonZero(spot ^ ellipse) / m.m00;
    return off <= kOffItsEllipse + 1.0 / minor;
}

} // namespace

bool IsBrushSpot(const cv::Mat& selected, const cv::Rect& box)
{
    const int longer = std::max(box.width, box.height), shorter = std::min(box.width, box.height);
    if (longer > kHealSide || longer > kSpotShare * std::min(selected.cols, selected.rows) || longer > 2 * shorter)
        return false;
    // The ellipse through the box's outer pixels' centres: a digital disc of any size covers it.
    const double ellipse = std::max(1.0, CV_PI / 4.0 * (box.width - 1) * (box.height - 1));
    const cv::Mat inBox = selected(box) != 0;
    const double covered = cv::countNonZero(inBox);
    if (covered < kSpotFullness * ellipse || covered > ellipse / kSpotFullness)
        return false;
    // A disc the frame's edge cuts is not round: its cover of the box's ellipse tells it.
    const bool cut = box.x == 0 || box.y == 0 || box.br().x == selected.cols || box.br().y == selected.rows;
    return cut || RoundAsADisc(inBox);
}

} // namespace Zantro::Proc::PlatformEffects
