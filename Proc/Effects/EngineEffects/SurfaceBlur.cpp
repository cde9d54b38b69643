/*
 * Smooths 8-bit samples but keeps strong edges, by describing the result around each pixel as a *
 * src + b. SurfaceBlur shrinks the source, derives a and b there from the box means of BoxMean,
 * and enlarges them with the positions and weights of Taps. Only the coefficients are
 * interpolated; they are applied to the full-size source, so edges stay sharp.
 */
#include "SurfaceBlur.h"

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zantro::Proc::PlatformEffects {

namespace {

// Where a row or column of the full size falls between two of the reduced size (centres
// aligned, as cv::resize's bilinear mode): the lower index and the weight of the upper.
struct Tap
{
    int low;
    int high;
    float weight;
};

std::vector<Tap> Taps(int full, int reduced)
{
    std::vector<Tap> taps(static_cast<std::size_t>(full));
    const double scale = double(reduced) / full;
    for (int i = 0; i < full; ++i) {
        // Enlarging 2 samples to 4 gives the positions -0.25, 0.25, 0.75 and 1.25, clamped to 0,
        // 0.25, 0.75 and 1, so the borders repeat the outer samples.
        const double at = std::clamp((i + 0.5) * scale - 0.5, 0.0, double(reduced - 1));
        const int low = int(at);
        taps[std::size_t(i)] = {low, std::min(low + 1, reduced - 1), float(at - low)};
    }
    return taps;
}

cv::Mat BoxMean(const cv::Mat& m, int side)
{
    cv::Mat out;
    cv::boxFilter(m, out, CV_32F, cv::Size(side, side), cv::Point(-1, -1), true, cv::BORDER_REFLECT);
    return out;
}

} // namespace

void SurfaceBlur(const cv::Mat& src, cv::Mat& dst, double radius, double contrast)
{
    CV_Assert(src.depth() == CV_8U);
    if (src.empty() || radius < 0.5) {
        src.copyTo(dst);
        return;
    }
    // About four reduced samples to the radius: enough for the window, little to compute.
    const double factor = std::max(1.0, radius / 4.0);
    const cv::Size reduced(std::max(1, int(std::lround(src.cols / factor))),
                           std::max(1, int(std::lround(src.rows / factor))));
    cv::Mat p;
    if (reduced == src.size())
        src.convertTo(p, CV_32F);
    else {
        cv::resize(src, p, reduced, 0, 0, cv::INTER_AREA);
        p.convertTo(p, CV_32F);
    }
    // Odd, so that the window has a centre, and at least 3. A radius of 20 gives a factor of 5:
    // 1000 columns shrink to 200, and the window is 2 * 4 + 1 = 9 samples wide.
    const int side = 2 * std::max(1, int(std::lround(radius * reduced.width / src.cols))) + 1;
    const cv::Mat mean = BoxMean(p, side);
    // The mean of the squares less the square of the mean, for each channel apart.
    const cv::Mat variance = BoxMean(p.mul(p), side) - mean.mul(mean);
    cv::Mat a;
    // With a contrast of 10, a variance of 900 gives a = 900 / 1000 = 0.9 (mostly kept), one of 25
    // gives 25 / 125 = 0.2 (mostly smoothed).
    cv::divide(variance, variance + cv::Scalar::all(contrast * contrast), a);
    // Makes up for what a takes away: a sample equal to the window's mean maps to itself.
    const cv::Mat b = mean - a.mul(mean);
    const cv::Mat meanA = BoxMean(a, side), meanB = BoxMean(b, side);

    // dst = a * src + b, with a and b enlarged bilinearly row by row.
    const int channels = src.channels();
    const std::vector<Tap> columns = Taps(src.cols, reduced.width), rows = Taps(src.rows, reduced.height);
    // Written in place of dst unless dst is src itself.
    cv::Mat out = dst.data == src.data ? cv::Mat() : dst;
    out.create(src.size(), src.type());
    // Each range has its own row buffers and writes its own rows of out; the rest is only read.
    cv::parallel_for_(cv::Range(0, src.rows), [&](const cv::Range& range) {
        const std::size_t width = std::size_t(reduced.width * channels);
        std::vector<float> rowA(width), rowB(width);
        for (int y = range.start; y < range.end; ++y) {
            const Tap& ty = rows[std::size_t(y)];
            const float* a0 = meanA.ptr<float>(ty.low);
            const float* a1 = meanA.ptr<float>(ty.high);
            const float* b0 = meanB.ptr<float>(ty.low);
            const float* b1 = meanB.ptr<float>(ty.high);
            // The vertical blend is done once per row at the reduced width, which leaves a
            // horizontal blend for each full-size pixel.
            for (std::size_t i = 0; i < width; ++i) {
                rowA[i] = a0[i] + (a1[i] - a0[i]) * ty.weight;
                rowB[i] = b0[i] + (b1[i] - b0[i]) * ty.weight;
            }
            const std::uint8_t* s = src.ptr<std::uint8_t>(y);
            std::uint8_t* d = out.ptr<std::uint8_t>(y);
            for (int x = 0; x < src.cols; ++x) {
                const Tap& tx = columns[std::size_t(x)];
                const float* la = &rowA[std::size_t(tx.low * channels)];
                const float* ha = &rowA[std::size_t(tx.high * channels)];
                const float* lb = &rowB[std::size_t(tx.low * channels)];
                const float* hb = &rowB[std::size_t(tx.high * channels)];
                for (int c = 0; c < channels; ++c, ++s, ++d) {
                    const float ca = la[c] + (ha[c] - la[c]) * tx.weight;
                    const float cb = lb[c] + (hb[c] - lb[c]) * tx.weight;
                    *d = cv::saturate_cast<std::uint8_t>(ca * *s + cb);
                }
            }
        }
    });
    // When dst was src or did not fit, create made a new buffer, which dst has to take over.
    if (out.data != dst.data)
        dst = out;
}

} // namespace Zantro::Proc::PlatformEffects
