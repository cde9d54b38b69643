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

// On the enlargement, as the wand takes it with a click on its blue and one right of its left
// wing: the frame's outer rim stays at its top left, and a part of the helmet's rim below its
// right end comes with it. Its box's corner lies at (3253, 2639).
inline cv::Mat ByTwoClicksOnTheEnlargement(cv::Size frame, cv::Point at = {3253, 2639})
{
    return Selection(frame, at, {{6, 18},    {0, 76},    {4, 135},   {25, 219},  {33, 236},  {37, 260},  {47, 280},
                                 {57, 290},  {68, 295},  {114, 302}, {163, 304}, {215, 312}, {268, 313}, {306, 320},
                                 {355, 321}, {356, 324}, {308, 370}, {303, 381}, {304, 391}, {312, 405}, {328, 414},
                                 {335, 423}, {347, 428}, {393, 415}, {448, 380}, {457, 367}, {497, 337}, {506, 311},
                                 {525, 296}, {530, 285}, {548, 271}, {580, 232}, {614, 206}, {620, 194}, {604, 130},
                                 {599, 77},  {582, 55},  {567, 49},  {470, 34},  {407, 33},  {359, 25},  {273, 23},
                                 {246, 17},  {202, 16},  {169, 9},   {132, 9},   {69, 0},    {23, 0},    {12, 6}});
}

} // namespace NameTag
