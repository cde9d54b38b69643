#pragma once

// The colour converter's BT.601 sums in 16-bit fixed point, header-only, so that an effect that
// fuses a conversion into its own pass (another library) gets the converter's very bytes. Each
// row of the forward matrix sums exactly to its scale (luma) or to 0 (chroma), so grey stays grey
// and neutral chroma stays 128.

#include <cmath>
#include <cstdint>

namespace Zantro::Proc::ColorConvertFixedPoint {

constexpr int kShift = 16;
constexpr int kHalf = 1 << (kShift - 1);

struct ForwardCoeffs
{
    int yr, yg, yb, yOffset;
    int ur, ug, ub;
    int vr, vg, vb;
};

struct InverseCoeffs
{
    int y, yOffset;
    int rv, gu, gv, bu;
};

inline std::uint8_t Clamp(int v)
{
    return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

inline int Fixed(double v)
{
    return static_cast<int>(std::lround(v * (1 << kShift)));
}

inline ForwardCoeffs MakeForward(bool full)
{
    const double ys = full ? 1.0 : 219.0 / 255.0;
    const double cs = full ? 1.0 : 224.0 / 255.0;
    ForwardCoeffs c{};
    c.yr = Fixed(0.299 * ys);
    c.yg = Fixed(0.587 * ys);
    c.yb = Fixed(ys) - c.yr - c.yg;
    c.yOffset = full ? 0 : 16;
    c.ub = Fixed(0.5 * cs);
    c.ur = Fixed(-0.168736 * cs);
    c.ug = -c.ub - c.ur;
    c.vr = Fixed(0.5 * cs);
    c.vb = Fixed(-0.081312 * cs);
    c.vg = -c.vr - c.vb;
    return c;
}

inline InverseCoeffs MakeInverse(bool full)
{
    const double ys = full ? 1.0 : 255.0 / 219.0;
    const double cs = full ? 1.0 : 255.0 / 224.0;
    return InverseCoeffs{
        Fixed(ys), full ? 0 : 16, Fixed(1.402 * cs), Fixed(-0.344136 * cs), Fixed(-0.714136 * cs), Fixed(1.772 * cs)};
}

inline const ForwardCoeffs& Forward(bool full)
{
    static const ForwardCoeffs limited = MakeForward(false), fullRange = MakeForward(true);
    return full ? fullRange : limited;
}

inline const InverseCoeffs& Inverse(bool full)
{
    static const InverseCoeffs limited = MakeInverse(false), fullRange = MakeInverse(true);
    return full ? fullRange : limited;
}

inline std::uint8_t Luma(const ForwardCoeffs& c, int r, int g, int b)
{
    return static_cast<std::uint8_t>(c.yOffset + ((c.yr * r + c.yg * g + c.yb * b + kHalf) >> kShift));
}

// The chroma of a block of 2^shift pixels whose colours sum to r, g, b (shift at most 4).
inline std::uint8_t ChromaU(const ForwardCoeffs& c, int r, int g, int b, int shift = 0)
{
    const int bias = (128 << (kShift + shift)) + (kHalf << shift);
    return Clamp((c.ur * r + c.ug * g + c.ub * b + bias) >> (kShift + shift));
}

inline std::uint8_t ChromaV(const ForwardCoeffs& c, int r, int g, int b, int shift = 0)
{
    const int bias = (128 << (kShift + shift)) + (kHalf << shift);
    return Clamp((c.vr * r + c.vg * g + c.vb * b + bias) >> (kShift + shift));
}

} // namespace Zantro::Proc::ColorConvertFixedPoint
