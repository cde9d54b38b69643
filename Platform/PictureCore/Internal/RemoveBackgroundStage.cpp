#include "RemoveBackgroundStage.h"

#include <PictureCore/IPictureCoreBrush.h>

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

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

// Each side's colours in a histogram of 16 bins a channel.
constexpr int BIN_SHIFT = 4;
constexpr int BINS = 256 >> BIN_SHIFT;
// A colour neither side's marks come near is as likely on either.
constexpr double UNSEEN = 1e-5;
// The mean squared step of brightness between neighbours the contrast is scaled down to: however
// textured the photo, the cut then weighs an average step at 0.8 of an even one, and the change
// between the sides' colours decides where it runs.
constexpr double MEAN_STEP = 16.0;

int BinOf(const cv::Vec4b& p)
{
    return ((p[0] >> BIN_SHIFT) * BINS + (p[1] >> BIN_SHIFT)) * BINS + (p[2] >> BIN_SHIFT);
}

// The histogram blurred by [1 4 6 4 1] / 16 along each channel's bins: a colour near the marked
// ones counts as one of them, and a blend of both sides' colours falls between them.
void Blur(std::vector<double>& histogram)
{
    static constexpr double TAPS[] = {1.0 / 16, 4.0 / 16, 6.0 / 16, 4.0 / 16, 1.0 / 16};
    std::vector<double> blurred(histogram.size());
    for (const int stride : {BINS * BINS, BINS, 1}) {
        for (int i = 0; i < int(histogram.size()); ++i) {
            const int at = (i / stride) % BINS;
            double sum = 0.0;
            for (int k = -2; k <= 2; ++k)
                if (at + k >= 0 && at + k < BINS)
                    sum += TAPS[k + 2] * histogram[std::size_t(i + k * stride)];
            blurred[std::size_t(i)] = sum;
        }
        histogram.swap(blurred);
    }
}

// The share of a colour among the marks of `side`, by bin.
std::vector<double> ColoursOf(const cv::Mat& pixels, const cv::Mat& marks, std::uint8_t side)
{
    std::vector<double> histogram(std::size_t(BINS * BINS * BINS), 0.0);
    double count = 0.0;
    for (int y = 0; y < pixels.rows; ++y) {
        const cv::Vec4b* p = pixels.ptr<cv::Vec4b>(y);
        const std::uint8_t* m = marks.ptr<std::uint8_t>(y);
        for (int x = 0; x < pixels.cols; ++x) {
            if (m[x] == side) {
                histogram[std::size_t(BinOf(p[x]))] += 1.0;
                count += 1.0;
            }
        }
    }
    Blur(histogram);
    if (count > 0.0)
        for (double& share : histogram)
            share /= count;
    return histogram;
}

} // namespace

bool HoldsMarks(const cv::Mat& marks, const std::vector<std::uint8_t>& indexes, bool all)
{
    if (indexes.empty())
        return false;
    std::vector<bool> seen(indexes.size(), false);
    std::size_t left = indexes.size();
    for (int y = 0; y < marks.rows; ++y) {
        const std::uint8_t* row = marks.ptr(y);
        for (std::size_t i = 0; i < indexes.size(); ++i) {
            if (seen[i] || !std::memchr(row, indexes[i], std::size_t(marks.cols)))
                continue;
            if (!all)
                return true;
            seen[i] = true;
            if (--left == 0)
                return true;
        }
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

cv::Mat ReducedMarks(const cv::Mat& marks, const cv::Size& size)
{
    // Both kinds side by side in one two-channel plane, which one area reduction takes alike.
    cv::Mat kinds(marks.size(), CV_8UC2);
    cv::parallel_for_(cv::Range(0, marks.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const std::uint8_t* m = marks.ptr<std::uint8_t>(y);
            std::uint8_t* k = kinds.ptr<std::uint8_t>(y);
            int x = 0;
#if CV_SIMD128
            const cv::v_uint8x16 fore = cv::v_setall_u8(FOREGROUND), back = cv::v_setall_u8(BACKGROUND);
            for (; x + 16 <= marks.cols; x += 16) {
                const cv::v_uint8x16 v = cv::v_load(m + x);
                cv::v_store_interleave(k + 2 * x, v == fore, v == back);
            }
#endif
            for (; x < marks.cols; ++x) {
                k[2 * x] = m[x] == FOREGROUND ? 255 : 0;
                k[2 * x + 1] = m[x] == BACKGROUND ? 255 : 0;
            }
        }
    });
    cv::Mat reduced;
    cv::resize(kinds, reduced, size, 0, 0, cv::INTER_AREA);
    cv::Mat out(size, CV_8U);
    for (int y = 0; y < size.height; ++y) {
        const std::uint8_t* r = reduced.ptr<std::uint8_t>(y);
        std::uint8_t* o = out.ptr<std::uint8_t>(y);
        for (int x = 0; x < size.width; ++x)
            o[x] = r[2 * x] ? FOREGROUND : (r[2 * x + 1] ? BACKGROUND : 0);
    }
    return out;
}

void MergeFound(const cv::Mat& marks, const cv::Mat& found, cv::Mat& out)
{
    out.create(marks.size(), CV_8U);
    cv::parallel_for_(cv::Range(0, marks.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const std::uint8_t* m = marks.ptr<std::uint8_t>(y);
            const std::uint8_t* f = found.ptr<std::uint8_t>(y);
            std::uint8_t* o = out.ptr<std::uint8_t>(y);
            int x = 0;
#if CV_SIMD128
            const cv::v_uint8x16 fore = cv::v_setall_u8(FOREGROUND), back = cv::v_setall_u8(BACKGROUND);
            const cv::v_uint8x16 half = cv::v_setall_u8(128), put = cv::v_setall_u8(FOUND);
            for (; x + 16 <= marks.cols; x += 16) {
                const cv::v_uint8x16 v = cv::v_load(m + x);
                const cv::v_uint8x16 user = (v == fore) | (v == back);
                cv::v_store(o + x, cv::v_select(user, v, (cv::v_load(f + x) >= half) & put));
            }
#endif
            for (; x < marks.cols; ++x)
                o[x] = IsMark(m[x]) ? m[x] : (f[x] >= 128 ? FOUND : 0);
        }
    });
}

cv::Mat CutGuide(const cv::Mat& pixels, const cv::Mat& marks)
{
    const std::vector<double> fore = ColoursOf(pixels, marks, FOREGROUND);
    const std::vector<double> back = ColoursOf(pixels, marks, BACKGROUND);
    std::vector<std::uint8_t> likelier(fore.size());
    for (std::size_t i = 0; i < fore.size(); ++i)
        likelier[i] = cv::saturate_cast<std::uint8_t>(255.0 * (fore[i] + UNSEEN) / (fore[i] + back[i] + 2 * UNSEEN));
    cv::Mat side(pixels.size(), CV_8U);
    for (int y = 0; y < pixels.rows; ++y) {
        const cv::Vec4b* p = pixels.ptr<cv::Vec4b>(y);
        std::uint8_t* s = side.ptr<std::uint8_t>(y);
        for (int x = 0; x < pixels.cols; ++x)
            s[x] = likelier[std::size_t(BinOf(p[x]))];
    }
    // Single pixels of the other side's colours (noise, a whisker) are no way through.
    cv::GaussianBlur(side, side, cv::Size(0, 0), 1.0);

    cv::Mat grey;
    cv::cvtColor(pixels, grey, cv::COLOR_BGRA2GRAY);
    cv::Mat steps;
    double sum = 0.0;
    double count = 0.0;
    if (grey.cols > 1) {
        cv::subtract(grey.colRange(1, grey.cols), grey.colRange(0, grey.cols - 1), steps, cv::noArray(), CV_32F);
        sum += steps.dot(steps);
        count += double(steps.total());
    }
    if (grey.rows > 1) {
        cv::subtract(grey.rowRange(1, grey.rows), grey.rowRange(0, grey.rows - 1), steps, cv::noArray(), CV_32F);
        sum += steps.dot(steps);
        count += double(steps.total());
    }
    const double meanStep = count > 0.0 ? sum / count : 0.0;
    const double gain = meanStep > MEAN_STEP ? std::sqrt(MEAN_STEP / meanStep) : 1.0;
    const double middle = cv::mean(grey)[0];
    cv::Mat brightness;
    grey.convertTo(brightness, CV_8U, gain, 128.0 - gain * middle);

    cv::Mat alpha;
    cv::extractChannel(pixels, alpha, 3);
    cv::Mat guide;
    cv::merge(std::vector<cv::Mat>{side, brightness, brightness, alpha}, guide);
    return guide;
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

cv::Mat ReducedSelection(const cv::Mat& hard, const cv::Size& size)
{
    cv::Mat reduced;
    cv::resize(hard, reduced, size, 0, 0, cv::INTER_AREA);
    cv::threshold(reduced, reduced, 127, 255, cv::THRESH_BINARY);
    return reduced;
}

void MergeReducedBand(const cv::Mat& trimap, const cv::Mat& matted, cv::Mat& out)
{
    cv::Mat band;
    cv::resize(trimap == 128, band, out.size(), 0, 0, cv::INTER_LINEAR);
    cv::Mat alpha;
    cv::resize(matted, alpha, out.size(), 0, 0, cv::INTER_LINEAR);
    alpha.copyTo(out, band);
}

int BandRadius(const cv::Size& size)
{
    return std::max(6, std::max(size.width, size.height) / 120);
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

namespace {

// The outline cut to `box` (Sutherland-Hodgman: a convex box keeps the inside of any outline).
// A damaged record's point billions of pixels away would otherwise make the fill walk its edges
// for seconds.
std::vector<cv::Point> ClippedTo(const std::vector<cv::Point2d>& outline, const cv::Rect2d& box)
{
    std::vector<cv::Point2d> points = outline, kept;
    const auto cut = [&](auto inside, auto cross) {
        kept.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const cv::Point2d& a = points[i];
            const cv::Point2d& b = points[(i + 1) % points.size()];
            if (inside(a))
                kept.push_back(a);
            if (inside(a) != inside(b))
                kept.push_back(cross(a, b));
        }
        points.swap(kept);
    };
    const auto atX = [](double x) {
        return [x](const cv::Point2d& a, const cv::Point2d& b) {
            return cv::Point2d(x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
        };
    };
    const auto atY = [](double y) {
        return [y](const cv::Point2d& a, const cv::Point2d& b) {
            return cv::Point2d(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y);
        };
    };
    const double left = box.x, top = box.y, right = box.x + box.width, bottom = box.y + box.height;
    cut([&](const cv::Point2d& p) { return p.x >= left; }, atX(left));
    cut([&](const cv::Point2d& p) { return p.x <= right; }, atX(right));
    cut([&](const cv::Point2d& p) { return p.y >= top; }, atY(top));
    cut([&](const cv::Point2d& p) { return p.y <= bottom; }, atY(bottom));
    std::vector<cv::Point> clipped;
    clipped.reserve(points.size());
    for (const cv::Point2d& p : points)
        clipped.emplace_back(cvRound(p.x), cvRound(p.y));
    return clipped;
}

} // namespace

void DrawLassos(cv::Mat& marks, const std::vector<LassoInfoDetails::Lasso>& lassos)
{
    // Outlines within a margin of 64 times the plane's size are drawn as they are; farther ones
    // are cut at the margin, where rounding the cut points moves the edges over the plane by a
    // small fraction of a pixel.
    const double margin = 64.0 * std::max(marks.cols, marks.rows);
    const cv::Rect2d box(-margin, -margin, marks.cols + 2 * margin, marks.rows + 2 * margin);
    for (const auto& lasso : lassos) {
        if (lasso.points.size() < 3)
            continue;
        std::vector<cv::Point> outline;
        outline.reserve(lasso.points.size());
        bool far = false;
        for (const auto& point : lasso.points) {
            outline.emplace_back(point.x, point.y);
            far = far || !box.contains(cv::Point2d(point.x, point.y));
        }
        if (far) {
            outline = ClippedTo(std::vector<cv::Point2d>(outline.begin(), outline.end()), box);
            if (outline.size() < 3)
                continue;
        }
        cv::fillPoly(marks, std::vector<std::vector<cv::Point>>{outline}, cv::Scalar(lasso.minus ? 0 : FOUND));
    }
}

cv::Rect Bounds(const cv::Mat& plane)
{
    // The box of a grey image's non-zero pixels, without listing them.
    return cv::boundingRect(plane);
}

} // namespace Zantro::PictureCore::Internal::RemoveBackgroundStage
