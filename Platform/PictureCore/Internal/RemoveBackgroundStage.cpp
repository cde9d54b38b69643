#include "RemoveBackgroundStage.h"

#include <PictureCore/IPictureCoreBrush.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace Zantro::PictureCore::Internal::RemoveBackgroundStage {

namespace {

constexpr std::uint8_t FOREGROUND = IPictureCoreBrush::INDEX_SELECT_FOREGROUND;
constexpr std::uint8_t BACKGROUND = IPictureCoreBrush::INDEX_SELECT_BACKGROUND;
constexpr std::uint8_t FOUND = IPictureCoreBrush::INDEX_SELECT_FOUND;

} // namespace

bool HasIndex(const cv::Mat& marks, std::uint8_t index)
{
    for (int y = 0; y < marks.rows; ++y) {
        const std::uint8_t* row = marks.ptr<std::uint8_t>(y);
        if (std::find(row, row + marks.cols, index) != row + marks.cols)
            return true;
    }
    return false;
}

cv::Mat SegmentationMarks(const cv::Mat& marks)
{
    cv::Mat out(marks.size(), CV_8U);
    for (int y = 0; y < marks.rows; ++y) {
        const std::uint8_t* in = marks.ptr<std::uint8_t>(y);
        std::uint8_t* o = out.ptr<std::uint8_t>(y);
        for (int x = 0; x < marks.cols; ++x)
            o[x] = in[x] == FOREGROUND || in[x] == BACKGROUND ? in[x] : 0;
    }
    return out;
}

void MergeFound(cv::Mat& marks, const cv::Mat& found)
{
    for (int y = 0; y < marks.rows; ++y) {
        std::uint8_t* m = marks.ptr<std::uint8_t>(y);
        const std::uint8_t* f = found.ptr<std::uint8_t>(y);
        for (int x = 0; x < marks.cols; ++x) {
            if (m[x] != FOREGROUND && m[x] != BACKGROUND)
                m[x] = f[x] != 0 ? FOUND : 0;
        }
    }
}

cv::Mat HardSelection(const cv::Mat& marks)
{
    cv::Mat out(marks.size(), CV_8U);
    for (int y = 0; y < marks.rows; ++y) {
        const std::uint8_t* in = marks.ptr<std::uint8_t>(y);
        std::uint8_t* o = out.ptr<std::uint8_t>(y);
        for (int x = 0; x < marks.cols; ++x)
            o[x] = in[x] == FOREGROUND || in[x] == FOUND ? 255 : 0;
    }
    return out;
}

cv::Mat TrimapBand(const cv::Mat& hard, int radius)
{
    const cv::Mat disc = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * radius + 1, 2 * radius + 1),
                                                   cv::Point(radius, radius));
    cv::Mat inner;
    cv::Mat outer;
    cv::erode(hard, inner, disc, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    cv::dilate(hard, outer, disc, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    cv::Mat trimap(hard.size(), CV_8U, cv::Scalar(0));
    trimap.setTo(128, outer);
    trimap.setTo(255, inner);
    return trimap;
}

int BandRadius(const cv::Size& size)
{
    return std::max(6, std::max(size.width, size.height) / 80);
}

cv::Mat TrimapOfStroke(const cv::Mat& alpha, const cv::Mat& painted)
{
    cv::Mat trimap(alpha.size(), CV_8U);
    for (int y = 0; y < alpha.rows; ++y) {
        const std::uint8_t* a = alpha.ptr<std::uint8_t>(y);
        const std::uint8_t* p = painted.ptr<std::uint8_t>(y);
        std::uint8_t* t = trimap.ptr<std::uint8_t>(y);
        for (int x = 0; x < alpha.cols; ++x)
            // The soft selection may hold the refine mark's value itself: only changed pixels
            // were painted.
            t[x] = p[x] == IPictureCoreBrush::INDEX_SELECT_REFINE_EDGE && a[x] != p[x] ? 128 : (a[x] >= 128 ? 255 : 0);
    }
    return trimap;
}

void DrawLassos(cv::Mat& marks, const std::vector<LassoInfoDetails::Lasso>& lassos)
{
    for (const auto& lasso : lassos) {
        if (lasso.points.size() < 3)
            continue;
        std::vector<cv::Point> outline;
        outline.reserve(lasso.points.size());
        for (const auto& point : lasso.points)
            outline.emplace_back(point.x, point.y);
        cv::fillPoly(marks, std::vector<std::vector<cv::Point>>{outline}, cv::Scalar(lasso.minus ? 0 : FOUND));
    }
}

cv::Rect Bounds(const cv::Mat& plane)
{
    std::vector<cv::Point> points;
    cv::findNonZero(plane, points);
    return points.empty() ? cv::Rect() : cv::boundingRect(points);
}

} // namespace Zantro::PictureCore::Internal::RemoveBackgroundStage
