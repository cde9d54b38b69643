#include "StrokeRaster.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace Zantro::PictureCore::Internal::StrokeRaster {

namespace {

// v / 255 rounded, for v in 0 .. 255 * 255.
inline int Div255(int v)
{
    v += 128;
    return (v + (v >> 8)) >> 8;
}

inline int Combined(int old, int coverage, int value, Combine combine)
{
    switch (combine) {
    case Combine::Add:
        return std::max(old, Div255(coverage * value));
    case Combine::Subtract:
        return std::max(0, old - Div255(coverage * value));
    case Combine::Mark:
        return coverage >= 128 ? value : old;
    case Combine::Unmark:
        return coverage >= 128 ? 0 : old;
    }
    return old;
}

// Grows a box pixel by pixel; empty until the first pixel.
struct Box
{
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;

    void Add(int x, int y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    cv::Rect ToRect() const
    {
        return left > right ? cv::Rect() : cv::Rect(left, top, right - left + 1, bottom - top + 1);
    }
};

// Applies `combine` to the pixels of `mask` inside `area` (clipped) from the coverage rows of
// `coverage`, whose pixel (0, 0) lies at `origin` on the mask.
cv::Rect CombineArea(cv::Mat& mask, const cv::Mat& coverage, cv::Point origin, cv::Rect area, int value,
                     Combine combine)
{
    const cv::Rect clip = area & cv::Rect(0, 0, mask.cols, mask.rows);
    Box box;
    for (int y = clip.y; y < clip.y + clip.height; ++y) {
        std::uint8_t* m = mask.ptr<std::uint8_t>(y);
        const std::uint8_t* k = coverage.ptr<std::uint8_t>(y - origin.y) - origin.x;
        for (int x = clip.x; x < clip.x + clip.width; ++x) {
            const int old = m[x];
            const int updated = Combined(old, k[x], value, combine);
            if (updated != old) {
                m[x] = static_cast<std::uint8_t>(updated);
                box.Add(x, y);
            }
        }
    }
    return box.ToRect();
}

} // namespace

double StampSigma(unsigned int diameter, unsigned int smooth)
{
    return std::max(1u, diameter) * 0.5 * std::min(smooth, 100u) / 300.0;
}

cv::Mat MakeStamp(unsigned int diameter, unsigned int smooth)
{
    // Whole pixels around the centre pixel: an odd diameter covers exactly its width.
    const int radius = int(std::max(1u, diameter) / 2);
    const double sigma = StampSigma(diameter, smooth);
    const int reach = radius + int(std::ceil(3.0 * sigma)) + 1;
    cv::Mat stamp = cv::Mat::zeros(2 * reach + 1, 2 * reach + 1, CV_8U);
    cv::circle(stamp, cv::Point(reach, reach), radius, cv::Scalar(255), cv::FILLED, cv::LINE_8);
    if (sigma > 0.0)
        cv::GaussianBlur(stamp, stamp, cv::Size(0, 0), sigma);
    return stamp;
}

cv::Rect ApplyStamp(cv::Mat& mask, const cv::Mat& stamp, cv::Point centre, int value, Combine combine)
{
    const cv::Point origin(centre.x - stamp.cols / 2, centre.y - stamp.rows / 2);
    return CombineArea(mask, stamp, origin, cv::Rect(origin, stamp.size()), value, combine);
}

cv::Rect CloneStamp(cv::Mat& target, const cv::Mat& source, const cv::Mat& stamp, cv::Point centre, cv::Point offset,
                    int opacity)
{
    const cv::Point origin(centre.x - stamp.cols / 2, centre.y - stamp.rows / 2);
    const cv::Rect image(0, 0, target.cols, target.rows);
    // Only pixels whose source is inside the image: the rest of the disc keeps its pixels.
    const cv::Rect clip = cv::Rect(origin, stamp.size()) & image & (image + offset);
    const int channels = target.channels();
    Box box;
    for (int y = clip.y; y < clip.y + clip.height; ++y) {
        std::uint8_t* d = target.ptr<std::uint8_t>(y);
        const std::uint8_t* s = source.ptr<std::uint8_t>(y - offset.y);
        const std::uint8_t* k = stamp.ptr<std::uint8_t>(y - origin.y) - origin.x;
        for (int x = clip.x; x < clip.x + clip.width; ++x) {
            const int w = Div255(k[x] * opacity);
            if (w == 0)
                continue;
            bool changed = false;
            std::uint8_t* dp = d + x * channels;
            const std::uint8_t* sp = s + (x - offset.x) * channels;
            for (int c = 0; c < channels; ++c) {
                const int mixed = Div255(dp[c] * (255 - w) + sp[c] * w);
                changed = changed || mixed != dp[c];
                dp[c] = static_cast<std::uint8_t>(mixed);
            }
            if (changed)
                box.Add(x, y);
        }
    }
    return box.ToRect();
}

std::vector<cv::Point> StampCentres(cv::Point from, cv::Point to, double spacing, cv::Rect area)
{
    // In double: the difference and the count of two far points overflow an int.
    const double dx = double(to.x) - from.x;
    const double dy = double(to.y) - from.y;
    const double steps = std::max(1.0, std::ceil(std::hypot(dx, dy) / std::max(1.0, spacing)));
    // The share of the segment inside the area, [enter, leave] of 0..1.
    double enter = 0.0;
    double leave = 1.0;
    const auto clip = [&](double start, double delta, double low, double high) {
        if (delta == 0.0) {
            if (start < low || start > high)
                leave = -1.0;
            return;
        }
        const double a = (low - start) / delta;
        const double b = (high - start) / delta;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    };
    clip(from.x, dx, area.x, double(area.x) + area.width - 1);
    clip(from.y, dy, area.y, double(area.y) + area.height - 1);
    std::vector<cv::Point> centres;
    if (!area.empty() && enter <= leave) {
        const auto first = std::int64_t(std::max(1.0, std::ceil(enter * steps)));
        const auto last = std::int64_t(std::min(steps - 1.0, std::floor(leave * steps)));
        centres.reserve(std::size_t(std::max<std::int64_t>(0, last - first + 1)) + 1);
        for (std::int64_t i = first; i <= last; ++i) {
            const double t = double(i) / steps;
            centres.emplace_back(int(std::lround(from.x + dx * t)), int(std::lround(from.y + dy * t)));
        }
    }
    centres.push_back(to);
    return centres;
}

cv::Mat FillOutline(cv::Size size, const std::vector<cv::Point>& points, cv::Rect& area)
{
    cv::Mat coverage = cv::Mat::zeros(size, CV_8U);
    area = cv::Rect();
    if (points.size() < 3)
        return coverage;
    const std::vector<std::vector<cv::Point>> outlines{points};
    cv::fillPoly(coverage, outlines, cv::Scalar(255), cv::LINE_8);
    const cv::Rect box = cv::boundingRect(points);
    area = cv::Rect(box.x, box.y, box.width + 1, box.height + 1) & cv::Rect(cv::Point(0, 0), size);
    return coverage;
}

cv::Mat FillRoundedRectangle(cv::Size size, cv::Point first, cv::Point last, int radiusPercent, cv::Rect& area)
{
    cv::Mat coverage = cv::Mat::zeros(size, CV_8U);
    const int x0 = std::min(first.x, last.x);
    const int x1 = std::max(first.x, last.x);
    const int y0 = std::min(first.y, last.y);
    const int y1 = std::max(first.y, last.y);
    const int shorter = std::min(x1 - x0, y1 - y0);
    const int r = int(std::lround(std::clamp(radiusPercent, 0, 100) * shorter * 0.5 / 100.0));
    const cv::Scalar full(255);
    cv::rectangle(coverage, cv::Point(x0 + r, y0), cv::Point(x1 - r, y1), full, cv::FILLED, cv::LINE_8);
    cv::rectangle(coverage, cv::Point(x0, y0 + r), cv::Point(x1, y1 - r), full, cv::FILLED, cv::LINE_8);
    if (r > 0) {
        for (const cv::Point& corner : {cv::Point(x0 + r, y0 + r), cv::Point(x1 - r, y0 + r), cv::Point(x0 + r, y1 - r),
                                        cv::Point(x1 - r, y1 - r)})
            cv::circle(coverage, corner, r, full, cv::FILLED, cv::LINE_8);
    }
    area = cv::Rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1) & cv::Rect(cv::Point(0, 0), size);
    return coverage;
}

cv::Mat ColourOf(const cv::Mat& pixels)
{
    if (pixels.channels() == 3)
        return pixels;
    cv::Mat colour;
    cv::cvtColor(pixels, colour, cv::COLOR_BGRA2BGR);
    return colour;
}

cv::Mat WandRegion(const cv::Mat& colour, cv::Point seed, int distance,
                   const SettingsPainterSelWand::Morphology& morphology, cv::Rect& area)
{
    cv::Mat fill = cv::Mat::zeros(colour.rows + 2, colour.cols + 2, CV_8U);
    cv::Mat region = fill(cv::Rect(1, 1, colour.cols, colour.rows));
    area = cv::Rect();
    if (!cv::Rect(0, 0, colour.cols, colour.rows).contains(seed))
        return region;
    const cv::Scalar range = cv::Scalar::all(std::max(0, distance));
    // The image is only read: the fill goes to the mask alone.
    cv::floodFill(colour, fill, seed, cv::Scalar(), &area, range, range,
                  4 | cv::FLOODFILL_FIXED_RANGE | cv::FLOODFILL_MASK_ONLY | (255 << 8));
    const int operation = morphology.operation;
    if (operation >= 1 && operation <= 4 && morphology.iterations > 0) {
        const int k = std::max(0, morphology.kernelSize);
        const int shape = std::clamp(morphology.kernel, 0, 2);
        const cv::Mat kernel = cv::getStructuringElement(shape, cv::Size(2 * k + 1, 2 * k + 1));
        // Only the region's surroundings can change, by at most the kernel's reach per pass.
        const int reach = (k + 1) * morphology.iterations;
        area = cv::Rect(area.x - reach, area.y - reach, area.width + 2 * reach, area.height + 2 * reach) &
               cv::Rect(0, 0, colour.cols, colour.rows);
        cv::Mat part = region(area);
        cv::morphologyEx(part.clone(), part, operation - 1, kernel, cv::Point(-1, -1), morphology.iterations);
    }
    return region;
}

void Feather(cv::Mat& coverage, cv::Rect& area, double sigma)
{
    if (sigma <= 0.0 || area.empty())
        return;
    const int reach = int(std::ceil(4.0 * sigma)) + 1;
    area = cv::Rect(area.x - reach, area.y - reach, area.width + 2 * reach, area.height + 2 * reach) &
           cv::Rect(0, 0, coverage.cols, coverage.rows);
    cv::Mat part = coverage(area);
    cv::GaussianBlur(part.clone(), part, cv::Size(0, 0), sigma);
}

double FillSigma(unsigned int smooth)
{
    return std::min(smooth, 100u) / 10.0;
}

cv::Rect Merge(cv::Mat& mask, const cv::Mat& coverage, cv::Rect area, int value, Combine combine)
{
    if (area.empty())
        return {};
    return CombineArea(mask, coverage, cv::Point(0, 0), area, value, combine);
}

cv::Rect MergeIntoEmpty(cv::Mat& mask, cv::Mat& coverage, cv::Rect area, int value, Combine combine)
{
    mask = coverage;
    const cv::Rect clip = area & cv::Rect(0, 0, coverage.cols, coverage.rows);
    if (clip.empty())
        return {};
    // Each coverage value combined with an old value of 0, looked up instead of worked out.
    cv::Mat table(1, 256, CV_8U);
    for (int c = 0; c < 256; ++c)
        table.at<std::uint8_t>(c) = static_cast<std::uint8_t>(Combined(0, c, value, combine));
    cv::Mat part = coverage(clip);
    cv::LUT(part, table, part);
    const cv::Rect changed = cv::boundingRect(part);
    return changed.empty() ? cv::Rect() : changed + clip.tl();
}

} // namespace Zantro::PictureCore::Internal::StrokeRaster
