#include "RemoveBackgroundStage.h"

#include <PictureCore/IPictureCoreBrush.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace Zantro::PictureCore::Internal::RemoveBackgroundStage {

namespace {

constexpr std::uint8_t FOREGROUND = IPictureCoreBrush::INDEX_SELECT_FOREGROUND;
constexpr std::uint8_t BACKGROUND = IPictureCoreBrush::INDEX_SELECT_BACKGROUND;
constexpr std::uint8_t FOUND = IPictureCoreBrush::INDEX_SELECT_FOUND;

bool IsMark(int value)
{
    return value == FOREGROUND || value == BACKGROUND;
}

// A lookup table of `map` over every mark value, for cv::LUT.
template <class Map>
cv::Mat Table(const Map& map)
{
    cv::Mat table(1, 256, CV_8U);
    for (int v = 0; v < 256; ++v)
        table.at<std::uint8_t>(v) = static_cast<std::uint8_t>(map(v));
    return table;
}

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
    static const cv::Mat table = Table([](int v) { return IsMark(v) ? v : 0; });
    cv::Mat out;
    cv::LUT(marks, table, out);
    return out;
}

void MergeFound(cv::Mat& marks, const cv::Mat& found)
{
    static const cv::Mat unmarked = Table([](int v) { return IsMark(v) ? 0 : 255; });
    cv::Mat open;
    cv::LUT(marks, unmarked, open);
    cv::Mat put;
    cv::compare(found, 0, put, cv::CMP_NE);
    cv::bitwise_and(put, cv::Scalar(FOUND), put);
    put.copyTo(marks, open);
}

cv::Mat HardSelection(const cv::Mat& marks)
{
    static const cv::Mat table = Table([](int v) { return v == FOREGROUND || v == FOUND ? 255 : 0; });
    cv::Mat out;
    cv::LUT(marks, table, out);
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
