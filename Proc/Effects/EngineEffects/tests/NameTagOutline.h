#pragma once

// The name tag on the astronaut's chest as the wand selects it, clicked on its emblem: on the
// photo itself and on the photo enlarged to 6000 x 4000 and saved as a JPEG.

#include <opencv2/imgproc.hpp>

#include <vector>

namespace NameTag {

inline cv::Mat Selection(cv::Size frame, cv::Point at, std::vector<cv::Point> outline)
{
    for (cv::Point& p : outline)
        p += at;
    cv::Mat m = cv::Mat::zeros(frame, CV_8U);
    cv::fillPoly(m, std::vector<std::vector<cv::Point>>{outline}, cv::Scalar(255));
    return m;
}

// On the photo: its box's corner lies at (276, 337).
inline cv::Mat OnThePhoto(cv::Size frame, cv::Point at = {276, 337})
{
    return Selection(frame, at,
                     {{0, 2},
                      {0, 10},
                      {2, 12},
                      {2, 25},
                      {4, 34},
                      {7, 38},
                      {32, 41},
                      {35, 44},
                      {42, 40},
                      {54, 25},
                      {52, 9},
                      {48, 6},
                      {24, 4},
                      {4, 0}});
}

// On the enlargement: its box's corner lies at (3257, 2656).
inline cv::Mat OnTheEnlargement(cv::Size frame, cv::Point at = {3257, 2656})
{
    return Selection(frame, at, {{0, 89},    {37, 246},  {68, 273},  {321, 279}, {385, 289}, {395, 303}, {428, 311},
                                 {462, 275}, {443, 242}, {467, 226}, {508, 228}, {545, 212}, {573, 211}, {614, 177},
                                 {592, 54},  {572, 35},  {530, 25},  {191, 0},   {167, 22},  {187, 53},  {99, 60},
                                 {63, 106},  {50, 83},   {30, 71},   {9, 75}});
}

} // namespace NameTag
