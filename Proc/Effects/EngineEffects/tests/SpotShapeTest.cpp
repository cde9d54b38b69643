// Which selections a single piece from beside them heals: a click of a brush, a disc at any size
// up to the heal's limits, dragged a little, cut by the frame's edge; not an object the wand
// outlines, a rectangle, a stroke, nor a disc too large for one piece.

#include "../SpotShape.h"
#include "NameTagOutline.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Zantro::Proc::PlatformEffects;

namespace {

// Whether the selection, in the box of its pixels, is healed as a spot.
bool Routed(const cv::Mat& selected)
{
    return IsBrushSpot(selected, cv::boundingRect(selected));
}

cv::Mat Disc(cv::Size frame, cv::Point centre, int radius)
{
    cv::Mat m = cv::Mat::zeros(frame, CV_8U);
    cv::circle(m, centre, radius, cv::Scalar(255), cv::FILLED);
    return m;
}

// A disc of `radius` dragged by `by`: the brush's stroke from its click.
cv::Mat Dragged(cv::Size frame, cv::Point from, cv::Point by, int radius)
{
    cv::Mat m = cv::Mat::zeros(frame, CV_8U);
    cv::line(m, from, from + by, cv::Scalar(255), 2 * radius + 1);
    return m;
}

TEST(SpotShape, ABrushClickIsHealedAndAnObjectsOutlineIsFilled)
{
    const cv::Size photo(512, 512), camera(6000, 4000);
    const struct
    {
        const char* what;
        std::function<cv::Mat()> selection;
        bool spot;
    } cases[] = {
        {"a disc of radius 2",
         [&] {
             return Disc(photo, {200, 200}, 2);
         },
         true},
        {"a disc of radius 3",
         [&] {
             return Disc(photo, {200, 200}, 3);
         },
         true},
        {"a disc of radius 8",
         [&] {
             return Disc(photo, {200, 200}, 8);
         },
         true},
        {"a disc of radius 20",
         [&] {
             return Disc(photo, {200, 200}, 20);
         },
         true},
        {"a disc of radius 80",
         [&] {
             return Disc(photo, {250, 250}, 80);
         },
         true},
        {"a camera photo's disc of radius 165",
         [&] {
             return Disc(camera, {3000, 2000}, 165);
         },
         true},
        {"a camera photo's largest disc",
         [&] {
             return Disc(camera, {3000, 2000}, 499);
         },
         true},
        {"a disc dragged a little",
         [&] {
             return Dragged(photo, {200, 200}, {9, 5}, 30);
         },
         true},
        {"a disc dragged by its radius",
         [&] {
             return Dragged(photo, {200, 200}, {30, 0}, 30);
         },
         true},
        {"a camera photo's disc dragged across",
         [&] {
             return Dragged(camera, {3000, 2000}, {90, 90}, 300);
         },
         true},
        {"a camera photo's spot as the photo has it, squeezed",
         [&] {
             cv::Mat m = cv::Mat::zeros(photo, CV_8U);
             cv::ellipse(m, cv::Point(205, 118), cv::Size(11, 16), 0, 0, 360, cv::Scalar(255), cv::FILLED);
             return m;
         },
         true},
        {"a disc the frame's edge cuts",
         [&] {
             return Disc(photo, {200, 0}, 20);
         },
         true},
        {"a disc in the frame's corner",
         [&] {
             return Disc(photo, {511, 511}, 20);
         },
         true},
        // The wand's selection of the name tag, by its emblem, at 512 px and on a camera photo.
        {"the name tag at 512 px", [&] { return NameTag::OnThePhoto(photo); }, false},
        {"the name tag on a camera photo", [&] { return NameTag::OnTheEnlargement(camera); }, false},
        {"a rectangle",
         [&] {
             cv::Mat m = cv::Mat::zeros(photo, CV_8U);
             cv::rectangle(m, cv::Rect(278, 339, 54, 40), cv::Scalar(255), cv::FILLED);
             return m;
         },
         false},
        {"a diagonal stroke",
         [&] {
             return Dragged(photo, {120, 300}, {80, 170}, 12);
         },
         false},
        {"a long stroke",
         [&] {
             return Dragged(photo, {100, 200}, {200, 0}, 20);
         },
         false},
        {"a disc over a third of the frame",
         [&] {
             return Disc(photo, {256, 256}, 90);
         },
         false},
        {"a camera photo's disc too large for one piece",
         [&] {
             return Disc(camera, {3000, 2000}, 600);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Routed(c.selection()), c.spot);
    }
}

} // namespace
