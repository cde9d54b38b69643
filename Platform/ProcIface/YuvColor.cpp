/*
 * Computes BT.601 in doubles and rounds once, at the end.
 */
#include "YuvColor.h"

#include <algorithm>
#include <cmath>

namespace Zantro::Proc {

namespace {

std::uint8_t ToByte(double value)
{
    // Full-range pure red has v near 255.5, which can round to 256; unclamped, that would wrap to
    // 0.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

YuvSample RgbToYuv(std::uint8_t r, std::uint8_t g, std::uint8_t b, bool fullRange)
{
    const double y = 0.299 * r + 0.587 * g + 0.114 * b;
    const double u = (b - y) / 1.772;
    const double v = (r - y) / 1.402;
    if (fullRange)
        return YuvSample{ToByte(y), ToByte(128.0 + u), ToByte(128.0 + v)};
    // Pure blue: y 29.07 becomes 41, u 127.5 becomes 240.
    return YuvSample{ToByte(16.0 + y * 219.0 / 255.0), ToByte(128.0 + u * 224.0 / 255.0),
                     ToByte(128.0 + v * 224.0 / 255.0)};
}

} // namespace Zantro::Proc
