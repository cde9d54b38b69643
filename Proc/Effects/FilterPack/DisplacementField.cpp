/*
 * Adds brush strokes to a per-pixel displacement field. AddStroke clips the stroke's bounding box
 * to the field, measures each pixel's distance to the segment in brush radii, derives a push from
 * it and merges that with the offset already stored. Reset must have given the field a size first,
 * since an empty field rejects every stroke.
 */
#include "DisplacementField.h"

#include <opencv2/core/utility.hpp>

#include <algorithm>
#include <cmath>

namespace Zantro::Proc {

namespace {

constexpr double kAmplitude = 0.2;
constexpr float kCore = 0.25f;
constexpr float kFade = 0.75f;
// The distance given to pixels of a stroke without direction: beyond every brush.
constexpr float kNoEffect = 10;
constexpr float kTolerance = 1e-5f;

} // namespace

void DisplacementField::Reset(std::uint32_t width, std::uint32_t height)
{
    width_ = width;
    height_ = height;
    pairs_.assign(std::size_t(width) * height, {0.0f, 0.0f});
}

DisplacementField::Rect DisplacementField::AddStroke(int fromX, int fromY, int toX, int toY, int size, double strength)
{
    const int w = int(width_), h = int(height_);
    if (size <= 0)
        return {};
    const int half = size / 2;
    Rect r;
    r.x0 = std::max(0, std::min(fromX, toX) - half);
    r.y0 = std::max(0, std::min(fromY, toY) - half);
    if (r.x0 >= w || r.y0 >= h)
        return {};
    // Both ends are widened so that the box spans size pixels around a point: size 5 at x = 10 has
    // half = 2 and covers 8 to 12, with x1 = 13.
    r.x1 = std::min(w, std::max(fromX, toX) - half + size);
    r.y1 = std::min(h, std::max(fromY, toY) - half + size);
    if (r.x0 >= r.x1 || r.y0 >= r.y1)
        return {};

    const long long ddx = (long long)(toX)-fromX, ddy = (long long)(toY)-fromY;
    const float length = float(std::sqrt(double(ddx * ddx + ddy * ddy)));
    // A stroke of length 0 makes these NaN. Every comparison on j then fails, the distance becomes
    // kNoEffect and no pixel changes.
    float dirX = float(ddx) / length;
    float dirY = float(ddy) / length;
    const float radius = float(size) * 0.5f;
    const float g = (float(ddx) * dirX + float(ddy) * dirY) / radius;
    // Size 50 at strength 100 gives 50 * 0.2 = 10 pixels.
    float amp = float(double(size) * kAmplitude * strength / 100);
    // The combination below needs a push of positive length: a negative one pushes backwards.
    if (amp < 0) {
        amp = -amp;
        dirX = -dirX;
        dirY = -dirY;
    }
    // Taken from the stroke and not from dirX and dirY, which may have been flipped: the distances
    // must follow the drawn segment even when the push goes backwards.
    const float sx = float(ddx) / length, sy = float(ddy) / length;
    // Pixels are independent: rows are shared among threads.
    cv::parallel_for_(cv::Range(r.y0, r.y1), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            for (int x = r.x0; x < r.x1; ++x) {
                const float px = float(x - fromX), py = float(y - fromY);
                const float j = (px * sx + py * sy) / radius;
                const float k = (py * sx - px * sy) / radius;
                float d;
                if (j >= 0 && j <= g)
                    d = std::abs(k);
                else if (j < 0)
                    d = float(std::sqrt(double(j) * j + double(k) * k));
                else if (j > g)
                    d = float(std::sqrt(double(j - g) * (j - g) + double(k) * k));
                else
                    d = kNoEffect;
                if (!(d < 1))
                    continue;
                float a = amp;
                if (d >= kCore) {
                    const double t = (d - kCore) / kFade;
                    // Falls smoothly from 1 to 0: d = 0.25 gives t = 0 and the full push, d =
                    // 0.625 gives t = 0.5 and half of it.
                    a = float(amp * (2 * t * t * t - 3 * t * t + 1));
                }
                std::pair<float, float>& pair = Pair(std::uint32_t(x), std::uint32_t(y));
                const float p = float(std::sqrt(double(pair.first) * pair.first + double(pair.second) * pair.second));
                if (p < kTolerance) {
                    pair = {a * dirX, a * dirY};
                } else {
                    // Scales the sum so that it is no longer than the larger part: 10 and 10 in
                    // one direction give 20 * 0.5 = 10, while opposite they give 0.
                    const float q = std::max(p, a) / (p + a);
                    pair = {(pair.first + a * dirX) * q, (pair.second + a * dirY) * q};
                }
            }
        }
    });
    return r;
}

} // namespace Zantro::Proc
