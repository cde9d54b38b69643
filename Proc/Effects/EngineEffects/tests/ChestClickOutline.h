#pragma once

// The astronaut's suit as the wand takes it with a click on the chest above the mission badge, on
// the photo itself (512 x 512): the chest, the sleeve and the suit down to the frame's lower edge,
// around the mission badge, which it leaves as an island, and a sliver by the lower sleeve.

#include <opencv2/imgproc.hpp>

#include <vector>

namespace ChestClick {

// The outline of what the click takes.
inline std::vector<cv::Point> Outline()
{
    return {{109, 205}, {104, 224}, {91, 230},  {82, 230},  {76, 233},  {57, 256},  {55, 265},  {41, 286},  {39, 296},
            {43, 304},  {58, 305},  {59, 311},  {56, 320},  {50, 325},  {51, 342},  {46, 352},  {47, 369},  {43, 383},
            {23, 378},  {18, 391},  {18, 415},  {22, 429},  {21, 464},  {29, 500},  {36, 504},  {39, 511},  {64, 511},
            {71, 503},  {74, 508},  {85, 506},  {80, 511},  {97, 511},  {104, 504}, {112, 502}, {132, 488}, {147, 481},
            {156, 481}, {158, 478}, {153, 467}, {155, 465}, {173, 464}, {183, 469}, {193, 481}, {195, 499}, {190, 511},
            {224, 511}, {226, 483}, {231, 473}, {225, 468}, {228, 466}, {232, 469}, {243, 463}, {244, 457}, {239, 438},
            {239, 425}, {234, 423}, {215, 428}, {212, 423}, {219, 409}, {237, 388}, {241, 386}, {242, 338}, {238, 334},
            {239, 327}, {236, 324}, {241, 320}, {241, 317}, {235, 309}, {201, 295}, {182, 281}, {172, 277}, {166, 270},
            {152, 261}, {148, 261}, {141, 254}, {138, 256}, {138, 260}, {132, 256}, {131, 250}, {122, 239}, {113, 217},
            {113, 207}};
}

// What it leaves inside that outline: the badge, and the sliver.
inline std::vector<std::vector<cv::Point>> Islands()
{
    return {{{157, 350},
             {185, 351},
             {203, 365},
             {207, 375},
             {207, 399},
             {203, 407},
             {193, 417},
             {178, 424},
             {162, 423},
             {150, 418},
             {139, 406},
             {135, 397},
             {135, 373},
             {138, 366},
             {149, 354}},
            {{57, 454}, {54, 460}, {47, 466}, {40, 483}, {33, 487}, {33, 475}, {39, 463}, {48, 456}}};
}

// The selection: the outline less its islands.
inline cv::Mat Selection(cv::Size frame)
{
    cv::Mat m = cv::Mat::zeros(frame, CV_8U);
    cv::fillPoly(m, std::vector<std::vector<cv::Point>>{Outline()}, cv::Scalar(255));
    cv::fillPoly(m, Islands(), cv::Scalar(0));
    return m;
}

// The island of the badge alone.
inline cv::Mat Badge(cv::Size frame)
{
    cv::Mat m = cv::Mat::zeros(frame, CV_8U);
    cv::fillPoly(m, std::vector<std::vector<cv::Point>>{Islands().front()}, cv::Scalar(255));
    return m;
}

} // namespace ChestClick
