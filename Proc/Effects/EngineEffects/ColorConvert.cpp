/*
 * Converts frames between packed RGB, planar RGB, grey, palette and planar luma/chroma formats,
 * and lends effects a frame's pixels as packed RGB or BGR. ConvertFrame picks the route from the
 * source and target formats; some routes pass through a packed BGR or BGRA picture first. The row
 * loops with vector kernels let these do the first pixels of a row and return how many they did;
 * the scalar code goes on from there, so both must give the same bytes. Work is shared out by
 * rows, so a row body may write just the rows it owns. The Process functions edit a copy and
 * convert it back to the frame's format, palettes excepted.
 */
#include "ColorConvert.h"

#include "ColorConvertAvx2.h"
#include "PlaneMat.h"

#include <PixelKernels/ColorConvertFixedPoint.h>

#include <opencv2/core.hpp>
#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace Zantro::Proc::PlatformEffects {

namespace {

using namespace ColorConvertFixedPoint;

PackedLayout LayoutOf(const PixFmtDescription& d)
{
    // With all three offsets 0, a grey sample reads as r = g = b, so the packed loops take grey
    // sources without a case of their own. An alpha offset of -1 means none, and the loops then
    // use 255.
    if (!d.IsRgb())
        return PackedLayout{1, 0, 0, 0, -1};
    return PackedLayout{d.GetBytesPerPixel(0), d.GetRed().offset, d.GetGreen().offset, d.GetBlue().offset,
                        d.GetAlpha().offset};
}

// Bytes per pixel, then the byte offsets of red, green, blue and alpha: blue lies first in memory.
constexpr PackedLayout kBgra{4, 2, 1, 0, 3};

bool IsYuv(const PixFmtDescription& d)
{
    return IsLumaChroma(d);
}

bool IsPlanarRgb(const PixFmtDescription& d)
{
    return d.IsPlanar() && d.IsRgb();
}

constexpr PackedLayout kBgr{3, 2, 1, 0, -1};

// The colour planes of a planar RGB frame as one packed BGR matrix.
cv::Mat MergePlanarRgb(const IDataVideo& frame, const PixFmtDescription& d)
{
    // The format's description tells which plane holds which colour, so the channels come out in
    // the order blue, green, red whatever the order of the planes.
    const cv::Mat planes[] = {PlaneMat(frame.GetConstPlane(std::uint8_t(d.GetBlue().plane))),
                              PlaneMat(frame.GetConstPlane(std::uint8_t(d.GetGreen().plane))),
                              PlaneMat(frame.GetConstPlane(std::uint8_t(d.GetRed().plane)))};
    cv::Mat bgr;
    cv::merge(planes, 3, bgr);
    return bgr;
}

void SplitToPlanarRgb(const cv::Mat& bgr, IDataVideo& out, const PixFmtDescription& d)
{
    // These matrices are views on the frame's planes. cv::split keeps a destination whose size and
    // type already fit, so bgr must be 8-bit and of the frame's size; otherwise the colours would
    // land in new buffers and not in the frame.
    std::vector<cv::Mat> planes = {PlaneMat(out.GetPlane(std::uint8_t(d.GetBlue().plane))),
                                   PlaneMat(out.GetPlane(std::uint8_t(d.GetGreen().plane))),
                                   PlaneMat(out.GetPlane(std::uint8_t(d.GetRed().plane)))};
    cv::split(bgr, planes);
}

bool IsFullRange(const PixFmtDescription& d)
{
    return (d.GetFlags() & PixFmtDescription::FLAG_FULL_RANGE) != 0;
}

// Laying a pixel with alpha on the pad colour; the pad's own alpha scales how far.
struct Flatten
{
    // While this is false the loops pass colours through unchanged and the vector kernels may run.
    bool on = false;
    int r = 0, g = 0, b = 0, a = 0;

    void Apply(int& pr, int& pg, int& pb, int pa) const
    {
        // ea is the pixel's own share after the pad's alpha has been applied. An opaque pad (a =
        // 255) gives ea = pa; a pad with a = 0 gives 255 and leaves the pixel alone. For pa = 128
        // on an opaque black pad, ea is 128 and a level of 200 becomes (200 * 128 + 127) / 255 =
        // 100. Adding 127 rounds the division to the nearest value.
        const int ea = 255 - ((255 - pa) * a + 127) / 255;
        pr = (pr * ea + r * (255 - ea) + 127) / 255;
        pg = (pg * ea + g * (255 - ea) + 127) / 255;
        pb = (pb * ea + b * (255 - ea) + 127) / 255;
    }
};

int GreyOf(int r, int g, int b)
{
    // The weights add up to 1000, so r = g = b = v gives back exactly v. Pure red gives (299 * 255
    // + 500) / 1000 = 76.
    return (299 * r + 587 * g + 114 * b + 500) / 1000;
}

struct Geometry
{
    // The picture's size in pixels. Resampling needs it because a subsampled plane's size does not
    // tell whether its last column or row covers a whole block.
    int width;
    int height;
};

template <class Body>
void ForRows(int rows, const Body& body)
{
    // The body runs on several threads at once and in no fixed order, so it must not depend on
    // another row or write outside the rows that belong to y. Here y may be a pixel row or a
    // chroma row, as the caller chooses.
    cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range& range) {
        for (int y = range.start; y < range.end; ++y)
            body(y);
    });
}

// The AVX2 kernels where the processor has them and OpenCV's optimisations are on (the tests
// turn them off to hold the 128-bit kernels to the same bytes).
bool WideKernels()
{
    return cv::checkHardwareSupport(CV_CPU_AVX2);
}

#if CV_SIMD128
// Sixteen packed pixels split into their channels, and their colours widened to 16 bits, red,
// green, blue, each pixels 0 .. 7 then 8 .. 15.
template <int SB>
inline void LoadPixels(const std::uint8_t* s, PackedLayout sl, cv::v_uint8x16 (&channels)[4],
                       cv::v_uint16x8 (&rgb)[3][2])
{
    // Three-byte pixels leave channels[3] unset; it may not be read for them.
    if constexpr (SB == 3)
        cv::v_load_deinterleave(s, channels[0], channels[1], channels[2]);
    else
        cv::v_load_deinterleave(s, channels[0], channels[1], channels[2], channels[3]);
    // Picking the channels by offset here gives the kernels one colour order for all packed
    // layouts.
    cv::v_expand(channels[sl.r], rgb[0][0], rgb[0][1]);
    cv::v_expand(channels[sl.g], rgb[1][0], rgb[1][1]);
    cv::v_expand(channels[sl.b], rgb[2][0], rgb[2][1]);
}

// GreyOf for 16 pixels at a time: the sums by pairs of 16-bit products (r and g, b and the
// rounding term), the division by 1000 in floating point, which is exact for sums this small.
// Returns how many pixels of the row it converted.
template <int SB>
int GreyRowSimd(const std::uint8_t* s, std::uint8_t* d, int width, PackedLayout sl)
{
    // After v_zip the lanes run r, g, r, g, so the low half of each 32-bit constant weighs red and
    // the high half green; v_dotprod multiplies and adds each pair.
    const cv::v_int16x8 rg = cv::v_reinterpret_as_s16(cv::v_setall_u32(299u | (587u << 16)));
    const cv::v_int16x8 bk = cv::v_reinterpret_as_s16(cv::v_setall_u32(114u | (1u << 16)));
    // Zipped with blue and weighted by 1, this adds the 500 of GreyOf to each pixel's sum.
    const cv::v_int16x8 rounding = cv::v_setall_s16(500);
    const cv::v_float32x4 thousand = cv::v_setall_f32(1000.0f);
    int x = 0;
    // A step is taken just when 16 whole pixels are left, so nothing is read or written past the
    // row; up to 15 pixels stay for the scalar loop.
    for (; x + 16 <= width; x += 16, s += 16 * SB) {
        cv::v_uint8x16 channels[4];
        cv::v_uint16x8 rgb[3][2];
        LoadPixels<SB>(s, sl, channels, rgb);
        cv::v_int16x8 grey[2];
        for (int half = 0; half < 2; ++half) {
            cv::v_int16x8 rgPairs[2], bPairs[2];
            cv::v_zip(cv::v_reinterpret_as_s16(rgb[0][half]), cv::v_reinterpret_as_s16(rgb[1][half]), rgPairs[0],
                      rgPairs[1]);
            cv::v_zip(cv::v_reinterpret_as_s16(rgb[2][half]), rounding, bPairs[0], bPairs[1]);
            cv::v_int32x4 levels[2];
            for (int i = 0; i < 2; ++i) {
                const cv::v_int32x4 sum = cv::v_dotprod(rgPairs[i], rg) + cv::v_dotprod(bPairs[i], bk);
                // The largest sum is 255 * 1000 + 500 = 255500, which a float holds exactly. A
                // quotient that is not whole lies at least 0.001 below the next integer, far more
                // than a float's step near 255, so cutting off the fraction equals GreyOf's
                // integer division.
                levels[i] = cv::v_trunc(cv::v_cvt_f32(sum) / thousand);
            }
            grey[half] = cv::v_pack(levels[0], levels[1]);
        }
        cv::v_store(d + x, cv::v_pack_u(grey[0], grey[1]));
    }
    return x;
}
#endif

// Packed or grey source to packed or grey target.
template <int SB, int DB>
void PackedToPacked(const cv::Mat& src, PackedLayout sl, cv::Mat& dst, PackedLayout dl, const Flatten& flatten)
{
    // The offsets 0 to 3 add up to 6, so what the three colours leave over is the place of the
    // fourth byte: 6 - 2 - 1 - 0 = 3 for BGRA, 6 - 1 - 2 - 3 = 0 for ARGB. It has a meaning for
    // four-byte targets alone.
    const int fourth = 6 - dl.r - dl.g - dl.b;
    const bool wide = WideKernels();
    ForRows(src.rows, [&](int y) {
        const std::uint8_t* s = src.ptr<std::uint8_t>(y);
        std::uint8_t* d = dst.ptr<std::uint8_t>(y);
        int x = 0;
#if CV_SIMD128
        // Just colour to grey has a vector kernel here. With flattening on, x stays 0 and the
        // scalar loop takes the whole row.
        if constexpr (DB == 1 && SB > 1) {
            if (!flatten.on)
                x = wide ? Avx2::Grey(s, d, src.cols, sl) : GreyRowSimd<SB>(s, d, src.cols, sl);
            s += SB * x;
            d += x;
        }
#endif
        for (; x < src.cols; ++x, s += SB, d += DB) {
            int r = s[sl.r], g = s[sl.g], b = s[sl.b];
            const int a = sl.a >= 0 ? s[sl.a] : 255;
            // Flattening comes before the grey sum, so a grey target gets the level of the colour
            // already laid on the pad.
            if (flatten.on)
                flatten.Apply(r, g, b, a);
            if constexpr (DB == 1) {
                d[0] = static_cast<std::uint8_t>(GreyOf(r, g, b));
            } else {
                d[dl.r] = static_cast<std::uint8_t>(r);
                d[dl.g] = static_cast<std::uint8_t>(g);
                d[dl.b] = static_cast<std::uint8_t>(b);
                // The fourth byte carries the source's alpha (255 if it has none) when the target
                // has alpha; in a target without alpha it is padding and is set to 255.
                if constexpr (DB == 4)
                    d[fourth] = static_cast<std::uint8_t>(dl.a >= 0 ? a : 255);
            }
        }
    });
}

// Turns the run-time pixel size into a template argument, so the inner loop has constant steps.
// ConvertPacked does the same for the source.
template <int SB>
void PackedToPackedTo(const cv::Mat& src, PackedLayout sl, cv::Mat& dst, PackedLayout dl, const Flatten& f)
{
    switch (dl.bpp) {
    case 1:
        return PackedToPacked<SB, 1>(src, sl, dst, dl, f);
    case 3:
        return PackedToPacked<SB, 3>(src, sl, dst, dl, f);
    default:
        return PackedToPacked<SB, 4>(src, sl, dst, dl, f);
    }
}

// The conversions that only move bytes, through OpenCV's vectorised channel shuffles: the
// same bytes as PackedToPacked. False for the others (flattening, grey from colour, a
// constant fourth byte behind a four-byte source).
bool ShufflePacked(const cv::Mat& src, PackedLayout sl, cv::Mat& dst, PackedLayout dl, const Flatten& f)
{
    if (f.on || dl.bpp == 1)
        return false;
    if (sl.bpp == 1) {
        // OpenCV writes the grey level to bytes 0 to 2 and 255 to byte 3. A target that has a
        // colour in byte 3, such as ARGB, goes to the scalar loop instead.
        if (dl.bpp == 4 && (dl.r == 3 || dl.g == 3 || dl.b == 3))
            return false;
        // The three colours are equal, so RGB or BGR order makes no difference. As in the other
        // cvtColor calls here, dst already has the right size and type, so OpenCV writes into the
        // frame's own memory.
        cv::cvtColor(src, dst, dl.bpp == 3 ? cv::COLOR_GRAY2RGB : cv::COLOR_GRAY2RGBA);
        return true;
    }
    const bool sameOrder = sl.r == dl.r && sl.g == dl.g && sl.b == dl.b;
    // cvtColor takes the colours to be in bytes 0 to 2 and the fourth byte last, so its codes fit
    // when that holds on both sides.
    const bool coloursFirst = sl.r < 3 && sl.g < 3 && sl.b < 3 && dl.r < 3 && dl.g < 3 && dl.b < 3;
    const bool swapped = coloursFirst && sl.r == dl.b && sl.b == dl.r && sl.g == dl.g;
    if (sl.bpp == 3 && dl.bpp == 3) {
        // If the order differs, red and blue are exchanged; this relies on green being the middle
        // byte in both layouts.
        if (sameOrder)
            src.copyTo(dst);
        else
            cv::cvtColor(src, dst, cv::COLOR_RGB2BGR);
        return true;
    }
    if (sl.bpp == 3 && coloursFirst && (sameOrder || swapped)) {
        // The fourth byte becomes 255, as for a source without alpha.
        cv::cvtColor(src, dst, sameOrder ? cv::COLOR_RGB2RGBA : cv::COLOR_RGB2BGRA);
        return true;
    }
    // The fourth byte, alpha or padding, is dropped as it is. A source that has to be laid on the
    // pad colour has already left at the top.
    if (dl.bpp == 3 && coloursFirst && (sameOrder || swapped)) {
        cv::cvtColor(src, dst, sameOrder ? cv::COLOR_RGBA2RGB : cv::COLOR_RGBA2BGR);
        return true;
    }
    if (sl.bpp == 3 || dl.bpp == 3)
        return false;
    // Four bytes to four: a permutation when the alpha travels.
    if (sl.a < 0 || dl.a < 0)
        return false;
    // Pairs of source and target channel. BGRA to ARGB gives 2-1, 1-2, 0-3, 3-0. Both alphas must
    // exist: mixChannels can copy a channel or fill it with zeros, but not with the 255 that
    // PackedToPacked writes.
    const int fromTo[] = {sl.r, dl.r, sl.g, dl.g, sl.b, dl.b, sl.a, dl.a};
    ForRowRanges(src.rows, [&](int y, int n) {
        const cv::Mat from = src.rowRange(y, y + n);
        cv::Mat to = dst.rowRange(y, y + n);
        cv::mixChannels(&from, 1, &to, 1, fromTo, 4);
    });
    return true;
}

void ConvertPacked(const cv::Mat& src, PackedLayout sl, cv::Mat& dst, PackedLayout dl, const Flatten& f)
{
    // The shuffles are a shortcut and PackedToPacked takes what they decline, so dst must already
    // be allocated with dl.bpp channels: the scalar loop writes through row pointers and never
    // creates it.
    if (ShufflePacked(src, sl, dst, dl, f))
        return;
    switch (sl.bpp) {
    case 1:
        return PackedToPackedTo<1>(src, sl, dst, dl, f);
    case 3:
        return PackedToPackedTo<3>(src, sl, dst, dl, f);
    default:
        return PackedToPackedTo<4>(src, sl, dst, dl, f);
    }
}

// The planes of a planar luma/chroma frame (alpha empty when it has none).
struct YuvPlanes
{
    // Luma, the two chroma planes, then alpha, as views: writing to them fills the frame itself.
    std::array<cv::Mat, 4> planes;
    // Chroma shifts: one chroma sample covers 1 << sw by 1 << sh pixels. 4:2:0 has 1 and 1, 4:2:2
    // has 1 and 0, 4:4:4 has 0 and 0.
    int sw = 0;
    int sh = 0;
    bool full = false;
    bool alpha = false;
};

YuvPlanes PlanesOf(const IDataVideo& frame)
{
    // cv::Mat does not carry constness, so the planes returned for a const frame could be written
    // to by mistake; use them as a source alone.
    const PixFmtDescription& d = Describe(frame.GetPixFmt());
    YuvPlanes p;
    for (int i = 0; i < d.GetPlaneCount(); ++i)
        p.planes[i] = PlaneMat(frame.GetConstPlane(std::uint8_t(i)));
    p.sw = d.GetChromaShiftW();
    p.sh = d.GetChromaShiftH();
    p.full = IsFullRange(d);
    p.alpha = d.HasAlpha();
    return p;
}

YuvPlanes PlanesOf(IDataVideo& frame)
{
    const PixFmtDescription& d = Describe(frame.GetPixFmt());
    YuvPlanes p;
    // Taken through GetPlane, as these planes are the targets that PackedToYuv and YuvToYuv fill.
    for (int i = 0; i < d.GetPlaneCount(); ++i)
        p.planes[i] = PlaneMat(frame.GetPlane(std::uint8_t(i)));
    p.sw = d.GetChromaShiftW();
    p.sh = d.GetChromaShiftH();
    p.full = IsFullRange(d);
    p.alpha = d.HasAlpha();
    return p;
}

#if CV_SIMD128
// Sixteen bytes as four groups of four 32-bit lanes, and eight 16-bit lanes as two groups.
inline void Widen(const cv::v_uint16x8& v, cv::v_int32x4& low, cv::v_int32x4& high)
{
    // The values are widened without sign; they are small colour levels or sums of two rows (at
    // most 510), so reading them as signed changes nothing.
    cv::v_uint32x4 a, b;
    cv::v_expand(v, a, b);
    low = cv::v_reinterpret_as_s32(a);
    high = cv::v_reinterpret_as_s32(b);
}

template <int SHIFT>
inline cv::v_int32x4 Weigh(const cv::v_int32x4& r, const cv::v_int32x4& g, const cv::v_int32x4& b, int cr, int cg,
                           int cb, int bias)
{
    // One bias term carries both the rounding and any offset, so a weighted sum takes a single
    // shift. The shift is arithmetic and keeps the sign of a negative sum.
    return cv::v_shr<SHIFT>(r * cv::v_setall_s32(cr) + g * cv::v_setall_s32(cg) + b * cv::v_setall_s32(cb) +
                            cv::v_setall_s32(bias));
}

// The chroma of one group of four blocks whose colours sum to r, g, b, as Chroma does.
template <int SHIFT>
inline void ChromaOfBlocks(const ForwardCoeffs& c, const cv::v_int32x4& r, const cv::v_int32x4& g,
                           const cv::v_int32x4& b, cv::v_int32x4& u, cv::v_int32x4& v)
{
    // The colours are sums over 1 << SHIFT pixels, so the neutral 128 and the rounding half are
    // scaled by the same factor. One shift by kShift + SHIFT then averages the block and removes
    // the fixed-point scale together; a black block, with sums of 0, gives 128.
    constexpr int bias = (128 << (kShift + SHIFT)) + (kHalf << SHIFT);
    u = Weigh<kShift + SHIFT>(r, g, b, c.ur, c.ug, c.ub, bias);
    v = Weigh<kShift + SHIFT>(r, g, b, c.vr, c.vg, c.vb, bias);
}

// The sums of PackedToYuvImpl for one chroma row of whole blocks (SW, SH at most 1) without
// flattening, 16 pixels at a time in 32-bit lanes: the scalar formulas' very arithmetic, the
// saturating packs clamping as Clamp does. Returns how many pixels of each row it converted.
template <int SB, int SW, int SH>
int PackedToYuvRowsSimd(const cv::Mat& src, PackedLayout sl, YuvPlanes& dst, int cy, const ForwardCoeffs& c)
{
    // Chroma row cy owns the luma rows from cy << SH on. The caller makes sure that all 1 << SH of
    // them exist.
    const int y0 = cy << SH;
    std::uint8_t* pu = dst.planes[1].ptr<std::uint8_t>(cy);
    std::uint8_t* pv = dst.planes[2].ptr<std::uint8_t>(cy);
    int x = 0;
    for (; x + 16 <= src.cols; x += 16) {
        // The colours of the block's rows added up, in 16-bit lanes: pixels x .. x + 7, x + 8 .. x + 15.
        // (OpenCV's vector types are not zeroed by their default constructor.)
        const cv::v_uint16x8 zero = cv::v_setzero_u16();
        cv::v_uint16x8 sums[3][2] = {{zero, zero}, {zero, zero}, {zero, zero}};
        for (int row = 0; row < (1 << SH); ++row) {
            const int y = y0 + row;
            const std::uint8_t* s = src.ptr<std::uint8_t>(y) + SB * x;
            cv::v_uint8x16 channels[4];
            cv::v_uint16x8 rgb[3][2];
            LoadPixels<SB>(s, sl, channels, rgb);
            cv::v_int16x8 luma[2];
            for (int half = 0; half < 2; ++half) {
                cv::v_int32x4 r[2], g[2], b[2], l[2];
                Widen(rgb[0][half], r[0], r[1]);
                Widen(rgb[1][half], g[0], g[1]);
                Widen(rgb[2][half], b[0], b[1]);
                for (int i = 0; i < 2; ++i)
                    l[i] = Weigh<kShift>(r[i], g[i], b[i], c.yr, c.yg, c.yb, kHalf) + cv::v_setall_s32(c.yOffset);
                luma[half] = cv::v_pack(l[0], l[1]);
                for (int k = 0; k < 3; ++k)
                    sums[k][half] += rgb[k][half];
            }
            cv::v_store(dst.planes[0].ptr<std::uint8_t>(y) + x, cv::v_pack_u(luma[0], luma[1]));
            // A source without alpha fills the target's alpha with 255, as the scalar loop does.
            if (dst.alpha)
                cv::v_store(dst.planes[3].ptr<std::uint8_t>(y) + x, sl.a >= 0 ? channels[sl.a] : cv::v_setall_u8(255));
        }
        cv::v_int16x8 u[2], v[2];
        // Chroma at full width: each of the 16 pixels has its own sample, averaged over one row or
        // two.
        if constexpr (SW == 0) {
            for (int half = 0; half < 2; ++half) {
                cv::v_int32x4 r[2], g[2], b[2], uu[2], vv[2];
                Widen(sums[0][half], r[0], r[1]);
                Widen(sums[1][half], g[0], g[1]);
                Widen(sums[2][half], b[0], b[1]);
                for (int i = 0; i < 2; ++i)
                    ChromaOfBlocks<SH>(c, r[i], g[i], b[i], uu[i], vv[i]);
                u[half] = cv::v_pack(uu[0], uu[1]);
                v[half] = cv::v_pack(vv[0], vv[1]);
            }
            cv::v_store(pu + x, cv::v_pack_u(u[0], u[1]));
            cv::v_store(pv + x, cv::v_pack_u(v[0], v[1]));
        } else {
            // Neighbouring pixels pair up: a 32-bit lane holds both, its halves added.
            const cv::v_uint32x4 low = cv::v_setall_u32(0xFFFF);
            cv::v_int32x4 pairs[3][2], uu[2], vv[2];
            for (int k = 0; k < 3; ++k)
                for (int half = 0; half < 2; ++half) {
                    // The lane's low half holds the left pixel's sum and its high half the right
                    // one's: 300 and 400 become 700. The largest total, over a 2 x 2 block, is 4 *
                    // 255 = 1020.
                    const cv::v_uint32x4 w = cv::v_reinterpret_as_u32(sums[k][half]);
                    pairs[k][half] = cv::v_reinterpret_as_s32((w & low) + cv::v_shr<16>(w));
                }
            for (int half = 0; half < 2; ++half)
                ChromaOfBlocks<SW + SH>(c, pairs[0][half], pairs[1][half], pairs[2][half], uu[half], vv[half]);
            const cv::v_int16x8 u8 = cv::v_pack(uu[0], uu[1]), v8 = cv::v_pack(vv[0], vv[1]);
            // Sixteen pixels give eight chroma samples, written at x / 2. Packing u8 with itself
            // just fills the register; its low half is what gets stored.
            cv::v_store_low(pu + x / 2, cv::v_pack_u(u8, u8));
            cv::v_store_low(pv + x / 2, cv::v_pack_u(v8, v8));
        }
    }
    return x;
}

// The AVX2 kernel on the rows of one chroma row.
int PackedToYuvWide(const cv::Mat& src, PackedLayout sl, YuvPlanes& dst, int cy, const ForwardCoeffs& c)
{
    // Gathers the row pointers for one call of the kernel; entries that are not filled stay null.
    // A null alpha pointer stands for a target without alpha.
    Avx2::YuvRows rows{};
    for (int row = 0; row < (1 << dst.sh); ++row) {
        const int y = (cy << dst.sh) + row;
        rows.src[row] = src.ptr<std::uint8_t>(y);
        rows.luma[row] = dst.planes[0].ptr<std::uint8_t>(y);
        rows.alpha[row] = dst.alpha ? dst.planes[3].ptr<std::uint8_t>(y) : nullptr;
    }
    rows.u = dst.planes[1].ptr<std::uint8_t>(cy);
    rows.v = dst.planes[2].ptr<std::uint8_t>(cy);
    return Avx2::PackedToYuv(rows, sl, src.cols, dst.sw, dst.sh, c);
}

template <int SB>
int PackedToYuvSimd(const cv::Mat& src, PackedLayout sl, YuvPlanes& dst, int cy, const ForwardCoeffs& c)
{
    // The key is 0 for 4:4:4, 1 for 4:4:0, 2 for 4:2:2 and 3 for 4:2:0. It is unambiguous just
    // because the caller admits shifts of 0 and 1: sw = 0 with sh = 2 would also give 2. A result
    // of 0 leaves the whole row to the scalar loop.
    switch (dst.sw * 2 + dst.sh) {
    case 0:
        return PackedToYuvRowsSimd<SB, 0, 0>(src, sl, dst, cy, c);
    case 1:
        return PackedToYuvRowsSimd<SB, 0, 1>(src, sl, dst, cy, c);
    case 2:
        return PackedToYuvRowsSimd<SB, 1, 0>(src, sl, dst, cy, c);
    case 3:
        return PackedToYuvRowsSimd<SB, 1, 1>(src, sl, dst, cy, c);
    default:
        return 0;
    }
}
#endif

template <int SB>
void PackedToYuvImpl(const cv::Mat& src, PackedLayout sl, YuvPlanes& dst, const Flatten& flatten)
{
    // Each task handles one chroma row and the luma rows under it, so no two threads share a
    // target row. The vector kernel does the first pixels; then the scalar loop writes luma and
    // alpha and adds up the colours of each remaining block, and the loops at the end turn those
    // sums into chroma.
    const ForwardCoeffs& c = Forward(dst.full);
    const int width = src.cols;
    const int height = src.rows;
    const int chromaRows = dst.planes[1].rows;
    const int chromaCols = dst.planes[1].cols;
    const bool wide = WideKernels();
    ForRows(chromaRows, [&](int cy) {
        const int y0 = cy << dst.sh;
        // The last chroma row may cover fewer rows: with a height of 5 and sh = 1, chroma row 2
        // has just row 4.
        const int y1 = std::min(height, y0 + (1 << dst.sh));
        // Whole blocks go 16 pixels at a time; the rest of the row, and blocks cut by the
        // bottom edge, below.
        int first = 0;
#if CV_SIMD128
        // Grey sources, flattening, chroma shifts above 1 and blocks cut by the bottom edge leave
        // first at 0, since the kernels do not handle them.
        if (SB != 1 && !flatten.on && dst.sw <= 1 && dst.sh <= 1 && y1 - y0 == (1 << dst.sh))
            first = wide ? PackedToYuvWide(src, sl, dst, cy, c) : PackedToYuvSimd<SB>(src, sl, dst, cy, c);
#endif
        // The colour sums of the blocks left, from the first one the vector loop did not do.
        const int firstBlock = first >> dst.sw;
        // Three sums (red, green, blue) for each remaining block, starting at 0. The vector
        // belongs to this call, so threads do not share it.
        std::vector<int> sums(3 * std::size_t(chromaCols - firstBlock), 0);
        for (int y = y0; y < y1; ++y) {
            const std::uint8_t* s = src.ptr<std::uint8_t>(y) + SB * first;
            std::uint8_t* py = dst.planes[0].ptr<std::uint8_t>(y);
            std::uint8_t* pa = dst.alpha ? dst.planes[3].ptr<std::uint8_t>(y) : nullptr;
            for (int x = first; x < width; ++x, s += SB) {
                int r = s[sl.r], g = s[sl.g], b = s[sl.b];
                const int a = sl.a >= 0 ? s[sl.a] : 255;
                // Done before luma and sums, so both see the laid colour.
                if (flatten.on)
                    flatten.Apply(r, g, b, a);
                py[x] = Luma(c, r, g, b);
                if (pa != nullptr)
                    pa[x] = static_cast<std::uint8_t>(a);
                // The sums are indexed from firstBlock, not from the start of the row.
                int* sum = &sums[3 * std::size_t((x >> dst.sw) - firstBlock)];
                sum[0] += r;
                sum[1] += g;
                sum[2] += b;
            }
        }
        std::uint8_t* pu = dst.planes[1].ptr<std::uint8_t>(cy);
        std::uint8_t* pv = dst.planes[2].ptr<std::uint8_t>(cy);
        // Positive before the division: the bias outweighs any negative chroma sum. Whole
        // blocks divide by a power of two, a shift; they stay within 32 bits (at most 16
        // samples a block, each term below 2^23 a sample). Blocks cut by the edge divide.
        const int wholeRows = y1 - y0 == (1 << dst.sh);
        const int blockShift = dst.sw + dst.sh;
        // The number of blocks not cut by the right edge: width 5 with sw = 1 gives 2, and the
        // third column goes to the dividing loop. If the bottom edge cuts the row, that loop takes
        // all the blocks.
        const int wholeCols = wholeRows ? width >> dst.sw : 0;
        int cx = firstBlock;
        for (; cx < wholeCols; ++cx) {
            const int* sum = &sums[3 * std::size_t(cx - firstBlock)];
            pu[cx] = ChromaU(c, sum[0], sum[1], sum[2], blockShift);
            pv[cx] = ChromaV(c, sum[0], sum[1], sum[2], blockShift);
        }
        for (; cx < chromaCols; ++cx) {
            const int cols = std::min(width, (cx + 1) << dst.sw) - (cx << dst.sw);
            // The pixels the block really covers, so a cut block averages these alone and not a
            // full block. In a 5 x 5 picture at 4:2:0 the corner block has n = 1. The chroma plane
            // must not reach beyond the picture, or n would be 0 and the division would fail.
            const int n = cols * (y1 - y0);
            const int* sum = &sums[3 * std::size_t(cx - firstBlock)];
            // The neutral 128 and the rounding half once per pixel, matching the undivided sums;
            // the arithmetic is in 64 bits as n need not be a power of two.
            const std::int64_t bias = std::int64_t(128) * n * (1 << kShift) + std::int64_t(n) * kHalf;
            const std::int64_t denominator = std::int64_t(n) << kShift;
            pu[cx] = Clamp(
                int((std::int64_t(c.ur) * sum[0] + std::int64_t(c.ug) * sum[1] + std::int64_t(c.ub) * sum[2] + bias) /
                    denominator));
            pv[cx] = Clamp(
                int((std::int64_t(c.vr) * sum[0] + std::int64_t(c.vg) * sum[1] + std::int64_t(c.vb) * sum[2] + bias) /
                    denominator));
        }
    });
}

void PackedToYuv(const cv::Mat& src, PackedLayout sl, YuvPlanes& dst, const Flatten& f)
{
    switch (sl.bpp) {
    case 1:
        return PackedToYuvImpl<1>(src, sl, dst, f);
    case 3:
        return PackedToYuvImpl<3>(src, sl, dst, f);
    default:
        return PackedToYuvImpl<4>(src, sl, dst, f);
    }
}

#if CV_SIMD128
// The same sums as the scalar loop of YuvToPackedImpl, 16 pixels at a time in 32-bit lanes:
// the arithmetic shift and the saturating packs clamp as Clamp does. Handles chroma at full
// and at half width; returns how many pixels of the row it converted.
template <int DB>
int YuvToPackedRowSimd(const std::uint8_t* py, const std::uint8_t* pu, const std::uint8_t* pv, const std::uint8_t* pa,
                       std::uint8_t* d, int width, int sw, const InverseCoeffs& c, PackedLayout dl, int fourth)
{
    // Chroma narrower than half width is left to the scalar loop. The vertical shift does not
    // matter here, as the caller has already picked the chroma row.
    if (sw > 1)
        return 0;
    const cv::v_int32x4 cy = cv::v_setall_s32(c.y), rv = cv::v_setall_s32(c.rv), gu = cv::v_setall_s32(c.gu),
                        gv = cv::v_setall_s32(c.gv), bu = cv::v_setall_s32(c.bu), half = cv::v_setall_s32(kHalf);
    const cv::v_int16x8 yOffset = cv::v_setall_s16(std::int16_t(c.yOffset)), neutral = cv::v_setall_s16(128);
    // Eight pixels: their colours as 16-bit lanes.
    const auto eight = [&](const cv::v_uint16x8& y16, const cv::v_uint16x8& u16, const cv::v_uint16x8& v16,
                           cv::v_int16x8& r, cv::v_int16x8& g, cv::v_int16x8& b) {
        cv::v_int32x4 y0, y1, u0, u1, v0, v1;
        // The subtraction is done in signed 16-bit lanes, so negative differences survive the
        // widening to 32 bits.
        cv::v_expand(cv::v_reinterpret_as_s16(y16) - yOffset, y0, y1);
        cv::v_expand(cv::v_reinterpret_as_s16(u16) - neutral, u0, u1);
        cv::v_expand(cv::v_reinterpret_as_s16(v16) - neutral, v0, v1);
        // The luma term and the rounding half are the same for the three colours, so they are
        // computed once.
        y0 = cy * y0 + half;
        y1 = cy * y1 + half;
        r = cv::v_pack((y0 + rv * v0) >> kShift, (y1 + rv * v1) >> kShift);
        g = cv::v_pack((y0 + gu * u0 + gv * v0) >> kShift, (y1 + gu * u1 + gv * v1) >> kShift);
        b = cv::v_pack((y0 + bu * u0) >> kShift, (y1 + bu * u1) >> kShift);
    };
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        cv::v_uint8x16 u8, v8;
        if (sw == 0) {
            u8 = cv::v_load(pu + x);
            v8 = cv::v_load(pv + x);
        } else {
            // Each chroma sample serves two pixels.
            cv::v_uint8x16 unused;
            const cv::v_uint8x16 u = cv::v_load_low(pu + x / 2), v = cv::v_load_low(pv + x / 2);
            // Zipping a vector with itself doubles each sample: u0 u0 u1 u1 and so on. The first
            // result covers the 16 pixels; the second is not needed.
            cv::v_zip(u, u, u8, unused);
            cv::v_zip(v, v, v8, unused);
        }
        cv::v_uint16x8 y16[2], u16[2], v16[2];
        cv::v_expand(cv::v_load(py + x), y16[0], y16[1]);
        cv::v_expand(u8, u16[0], u16[1]);
        cv::v_expand(v8, v16[0], v16[1]);
        cv::v_int16x8 r[2], g[2], b[2];
        eight(y16[0], u16[0], v16[0], r[0], g[0], b[0]);
        eight(y16[1], u16[1], v16[1], r[1], g[1], b[1]);
        cv::v_uint8x16 channels[4];
        // Placing each colour at its byte offset lets the interleaved store write any channel
        // order.
        channels[dl.r] = cv::v_pack_u(r[0], r[1]);
        channels[dl.g] = cv::v_pack_u(g[0], g[1]);
        channels[dl.b] = cv::v_pack_u(b[0], b[1]);
        if constexpr (DB == 4) {
            channels[fourth] = dl.a >= 0 && pa != nullptr ? cv::v_load(pa + x) : cv::v_setall_u8(255);
            cv::v_store_interleave(d + 4 * x, channels[0], channels[1], channels[2], channels[3]);
        } else {
            cv::v_store_interleave(d + 3 * x, channels[0], channels[1], channels[2]);
        }
    }
    return x;
}
#endif

template <int DB>
void YuvToPackedImpl(const YuvPlanes& src, cv::Mat& dst, PackedLayout dl)
{
    const InverseCoeffs& c = Inverse(src.full);
    // The place of the fourth byte, as in PackedToPacked; used by four-byte targets alone.
    const int fourth = 6 - dl.r - dl.g - dl.b;
    const bool wide = WideKernels();
    ForRows(dst.rows, [&](int y) {
        const std::uint8_t* py = src.planes[0].ptr<std::uint8_t>(y);
        // Chroma is repeated, not interpolated: with sh = 1, rows 4 and 5 both read chroma row 2.
        const std::uint8_t* pu = src.planes[1].ptr<std::uint8_t>(y >> src.sh);
        const std::uint8_t* pv = src.planes[2].ptr<std::uint8_t>(y >> src.sh);
        const std::uint8_t* pa = src.alpha ? src.planes[3].ptr<std::uint8_t>(y) : nullptr;
        std::uint8_t* row = dst.ptr<std::uint8_t>(y);
        int x = 0;
#if CV_SIMD128
        x = wide ? Avx2::YuvToPacked(py, pu, pv, pa, row, dst.cols, src.sw, c, dl)
                 : YuvToPackedRowSimd<DB>(py, pu, pv, pa, row, dst.cols, src.sw, c, dl, fourth);
#endif
        for (std::uint8_t* d = row + DB * x; x < dst.cols; ++x, d += DB) {
            const int yy = c.y * (py[x] - c.yOffset) + kHalf;
            const int u = pu[x >> src.sw] - 128;
            const int v = pv[x >> src.sw] - 128;
            // The result needs the clamp because a luma/chroma triple can lie outside the RGB cube
            // and give levels below 0 or above 255.
            d[dl.r] = Clamp((yy + c.rv * v) >> kShift);
            d[dl.g] = Clamp((yy + c.gu * u + c.gv * v) >> kShift);
            d[dl.b] = Clamp((yy + c.bu * u) >> kShift);
            if constexpr (DB == 4)
                d[fourth] = static_cast<std::uint8_t>(dl.a >= 0 && pa != nullptr ? pa[x] : 255);
        }
    });
}

void YuvToPacked(const YuvPlanes& src, cv::Mat& dst, PackedLayout dl)
{
    // Expects a target of three or four bytes per pixel; grey targets go through YuvToGrey.
    if (dl.bpp == 3)
        YuvToPackedImpl<3>(src, dst, dl);
    else
        YuvToPackedImpl<4>(src, dst, dl);
}

// Level tables between the limited and full ranges (identity when both agree).
cv::Mat RangeTable(bool fromFull, bool toFull, bool chroma)
{
    cv::Mat table(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i) {
        double v = i;
        // Limited luma runs from 16 to 235 (219 steps), limited chroma from 16 to 240 (224 steps)
        // around 128. To full range, luma 16 becomes 0 and 235 becomes 255, while 250 would be
        // about 272 and is clamped. To limited range, chroma 0 becomes 15.56, rounded to 16.
        if (fromFull != toFull) {
            const double span = chroma ? 224.0 : 219.0;
            if (chroma)
                v = toFull ? 128.0 + (i - 128) * 255.0 / span : 128.0 + (i - 128) * span / 255.0;
            else
                v = toFull ? (i - 16) * 255.0 / span : 16.0 + i * span / 255.0;
        }
        table.at<std::uint8_t>(i) = Clamp(int(std::lround(v)));
    }
    return table;
}

void MapPlane(const cv::Mat& src, cv::Mat& dst, const cv::Mat& table, bool identity)
{
    // When the ranges agree the table would change nothing, so a plain copy replaces the lookup.
    if (identity)
        src.copyTo(dst);
    else
        cv::LUT(src, table, dst);
}

// One chroma plane to another subsampling: each target sample averages the source samples
// under the pixels it covers.
void ResampleChroma(const cv::Mat& src, int ssw, int ssh, cv::Mat& dst, int tsw, int tsh, Geometry g)
{
    ForRows(dst.rows, [&](int cy) {
        const int y0 = cy << tsh, y1 = std::min(g.height, (cy + 1) << tsh);
        std::uint8_t* d = dst.ptr<std::uint8_t>(cy);
        for (int cx = 0; cx < dst.cols; ++cx) {
            const int x0 = cx << tsw, x1 = std::min(g.width, (cx + 1) << tsw);
            // Adds the source sample under each covered pixel, so a source sample counts as often
            // as it has pixels in the block. From 4:4:4 to 4:2:0 this averages four samples; from
            // 4:2:0 to 4:4:4 n is 1 and the sample is repeated.
            int sum = 0;
            for (int y = y0; y < y1; ++y) {
                const std::uint8_t* s = src.ptr<std::uint8_t>(y >> ssh);
                for (int x = x0; x < x1; ++x)
                    sum += s[x >> ssw];
            }
            const int n = (y1 - y0) * (x1 - x0);
            // Adding n / 2 rounds to nearest: samples 10, 11, 11, 11 give (43 + 2) / 4 = 11. At
            // the right and bottom edges n counts just the pixels inside the picture.
            d[cx] = static_cast<std::uint8_t>((sum + n / 2) / n);
        }
    });
}

void YuvToYuv(const YuvPlanes& src, YuvPlanes& dst, Geometry g)
{
    const bool sameRange = src.full == dst.full;
    // Luma has one sample per pixel in both formats, so it needs at most a change of range.
    MapPlane(src.planes[0], dst.planes[0], RangeTable(src.full, dst.full, false), sameRange);
    const cv::Mat chromaTable = RangeTable(src.full, dst.full, true);
    for (int p = 1; p <= 2; ++p) {
        if (src.sw == dst.sw && src.sh == dst.sh) {
            MapPlane(src.planes[p], dst.planes[p], chromaTable, sameRange);
        } else {
            ResampleChroma(src.planes[p], src.sw, src.sh, dst.planes[p], dst.sw, dst.sh, g);
            // The resampled plane still holds levels of the source's range; the table maps them in
            // place, which works as each output depends on its own input alone.
            if (!sameRange)
                cv::LUT(dst.planes[p], chromaTable, dst.planes[p]);
        }
    }
    // A target without alpha simply loses the source's; a visible pad colour is handled in
    // ConvertFrame before this point.
    if (dst.alpha) {
        if (src.alpha)
            src.planes[3].copyTo(dst.planes[3]);
        else
            dst.planes[3].setTo(255);
    }
}

void YuvToGrey(const YuvPlanes& src, cv::Mat& dst)
{
    // Grey counts as full range, so limited luma is stretched and full-range luma is copied.
    // Chroma is not read.
    MapPlane(src.planes[0], dst, RangeTable(src.full, true, false), src.full);
}

cv::Mat ExpandPalette(const IDataVideo& frame)
{
    const cv::Mat index = PlaneMat(frame.GetConstPlane(0));
    // Plane 1 is read as a run of four-byte entries in BGRA order. An index byte can be as high as
    // 255 and is not checked, so the plane must hold 256 entries.
    const PlaneReadOnly palette = frame.GetConstPlane(1);
    cv::Mat bgra(index.rows, index.cols, CV_8UC4);
    ForRows(index.rows, [&](int y) {
        const std::uint8_t* s = index.ptr<std::uint8_t>(y);
        std::uint8_t* d = bgra.ptr<std::uint8_t>(y);
        for (int x = 0; x < index.cols; ++x, d += 4)
            std::copy_n(palette.GetData() + 4 * s[x], 4, d);
    });
    return bgra;
}

cv::Mat PackedTarget(IDataVideo& out, PackedLayout dl)
{
    return PlaneMat(out.GetPlane(0), dl.bpp);
}

// A palette frame straight into a packed or grey target: the 256 entries are converted once,
// as their pixels would be, and each index picks its converted entry.
void PaletteToPacked(const IDataVideo& frame, IDataVideo& out, const Flatten& flatten)
{
    const PackedLayout dl = LayoutOf(Describe(out.GetPixFmt()));
    // As a single row, the palette passes through ConvertPacked like a small picture, so channel
    // order, grey and flattening follow the same rules as for real pixels.
    const cv::Mat entries = PlaneMat(frame.GetConstPlane(1), 4).reshape(4, 1);
    cv::Mat colours(1, entries.cols, CV_8UC(dl.bpp));
    ConvertPacked(entries, kBgra, colours, dl, flatten);
    const cv::Mat index = PlaneMat(frame.GetConstPlane(0));
    cv::Mat dst = PackedTarget(out, dl);
    const std::uint8_t* table = colours.ptr<std::uint8_t>(0);
    // PixelsFromTable writes three or four bytes a pixel, so grey has its own loop.
    if (dl.bpp == 1) {
        ForRows(index.rows, [&](int y) {
            const std::uint8_t* s = index.ptr<std::uint8_t>(y);
            std::uint8_t* d = dst.ptr<std::uint8_t>(y);
            for (int x = 0; x < index.cols; ++x)
                d[x] = table[s[x]];
        });
        return;
    }
    // Each word holds an entry's bytes in memory order. For three-byte targets the fourth byte
    // stays 0 and is the spare one that PixelsFromTable overwrites or leaves out.
    std::vector<std::uint32_t> words(std::size_t(colours.cols), 0);
    for (int i = 0; i < colours.cols; ++i)
        std::memcpy(&words[std::size_t(i)], table + dl.bpp * i, std::size_t(dl.bpp));
    PixelsFromTable(index, words.data(), 0, dst);
}

// Fills out from a packed (or grey) source.
void FromPacked(const cv::Mat& src, PackedLayout sl, IDataVideo& out, const Flatten& flatten)
{
    const PixFmtDescription& td = Describe(out.GetPixFmt());
    if (IsYuv(td)) {
        YuvPlanes planes = PlanesOf(out);
        PackedToYuv(src, sl, planes, flatten);
    } else {
        // A planar RGB target must not get here, as it would be treated as one packed plane;
        // ConvertFrame deals with it first.
        const PackedLayout dl = LayoutOf(td);
        cv::Mat dst = PackedTarget(out, dl);
        ConvertPacked(src, sl, dst, dl, flatten);
    }
}

int FamilyOf(const PixFmtDescription& d)
{
    // The numbers carry no order; ChooseTarget just compares them for equality.
    if (IsYuv(d))
        return 0;
    return d.IsRgb() ? 1 : 2;
}

bool CarriesAlpha(const PixFmtDescription& d)
{
    // Palette entries are BGRA, so a palette frame counts as having alpha.
    return d.HasAlpha() || IsPalette(d);
}

bool IsColour(const PixFmtDescription& d)
{
    return IsYuv(d) || d.IsRgb();
}

} // namespace

// Returns PIX_FMT_NONE when the list holds no usable format.
PixFmt ChooseTarget(PixFmt source, const std::vector<PixFmt>& formats, bool bestMatch)
{
    const PixFmtDescription* sd = PixFmtDescription::Find(source);
    PixFmt best = PIX_FMT_NONE;
    int bestScore = -1;
    for (PixFmt candidate : formats) {
        const PixFmtDescription* cd = PixFmtDescription::Find(candidate);
        // Formats without a description are skipped, and palettes too, even if the source is one,
        // because ConvertFrame refuses them as targets.
        if (cd == nullptr || IsPalette(*cd))
            continue;
        // Without bestMatch the order of the list decides: the first usable format wins.
        if (!bestMatch)
            return candidate;
        if (candidate == source)
            return candidate;
        if (sd == nullptr) {
            // Nothing is known about the source, so there is nothing to score; the first usable
            // candidate is kept.
            if (best == PIX_FMT_NONE)
                best = candidate;
            continue;
        }
        // The weights 4, 2 and 1 rank the losses: keeping alpha outweighs keeping colour and
        // family together, and keeping colour outweighs the family. For a BGRA source, BGR24
        // scores 0 + 2 + 1 = 3 and YUVA420P 4 + 2 + 0 = 6, so the latter is chosen.
        const int score = (!CarriesAlpha(*sd) || cd->HasAlpha() ? 4 : 0) + (!IsColour(*sd) || IsColour(*cd) ? 2 : 0) +
                          (FamilyOf(*sd) == FamilyOf(*cd) ? 1 : 0);
        // The strict comparison keeps the earlier candidate on a tie; starting from -1 lets a
        // candidate with score 0 be chosen.
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

boost::intrusive_ptr<IDataVideo> ConvertFrame(const IDataVideo& source, PixFmt target, const Color& pad,
                                              const IFactoryDataVideo& frames)
{
    const PixFmtDescription& sd = Describe(source.GetPixFmt());
    const PixFmtDescription& td = Describe(target);
    if (IsPalette(td))
        Fail("Cannot convert a frame to the palette format");
    const Conf::FrameInfo& info = source.GetFrameInfo();
    // Every sample of every plane is written below.
    const boost::intrusive_ptr<IDataVideo> out = frames.CreateFrameToOverwrite(target, info);
    Flatten flatten;
    // The pad matters just when alpha would be lost. A pad with alpha 0 switches flattening off:
    // the colours are kept as stored and the alpha is dropped.
    flatten.on = CarriesAlpha(sd) && !td.HasAlpha() && pad.a > 0;
    flatten.r = pad.r;
    flatten.g = pad.g;
    flatten.b = pad.b;
    flatten.a = pad.a;
    const Geometry g{int(info.width), int(info.height)};

    // This test comes first because the later branches write either luma/chroma planes or a single
    // packed plane. The inner call goes one level deep, as BGR24 is not planar, and it gets the
    // pad, so flattening is done there.
    if (IsPlanarRgb(td)) {
        // Through packed BGR, which every source reaches.
        const auto bgr =
            source.GetPixFmt() == PIX_FMT_BGR24 ? nullptr : ConvertFrame(source, PIX_FMT_BGR24, pad, frames);
        SplitToPlanarRgb(PlaneMat((bgr ? *bgr : source).GetConstPlane(0), 3), *out, td);
    } else if (IsPlanarRgb(sd)) {
        FromPacked(MergePlanarRgb(source, sd), kBgr, *out, flatten);
    } else if (IsPalette(sd)) {
        // Subsampled chroma averages the colours of neighbouring pixels, so the picture is
        // expanded first; for packed and grey targets converting the entries is enough.
        if (IsYuv(td))
            FromPacked(ExpandPalette(source), kBgra, *out, flatten);
        else
            PaletteToPacked(source, *out, flatten);
    } else if (IsYuv(sd)) {
        const YuvPlanes src = PlanesOf(source);
        if (flatten.on) {
            // Laying alpha on a colour is done on RGB samples.
            cv::Mat bgra(g.height, g.width, CV_8UC4);
            YuvToPacked(src, bgra, kBgra);
            FromPacked(bgra, kBgra, *out, flatten);
        } else if (IsYuv(td)) {
            YuvPlanes dst = PlanesOf(*out);
            YuvToYuv(src, dst, g);
        } else if (!td.IsRgb()) {
            cv::Mat dst = PlaneMat(out->GetPlane(0));
            YuvToGrey(src, dst);
        } else {
            const PackedLayout dl = LayoutOf(td);
            cv::Mat dst = PackedTarget(*out, dl);
            YuvToPacked(src, dst, dl);
        }
    } else {
        // What is left are packed and grey sources; a grey one has offsets of 0 and one byte per
        // pixel.
        const PackedLayout sl = LayoutOf(sd);
        FromPacked(PlaneMat(source.GetConstPlane(0), sl.bpp), sl, *out, flatten);
    }
    return out;
}

boost::intrusive_ptr<const IDataVideo> InFormat(const boost::intrusive_ptr<const IDataVideo>& source, PixFmt format,
                                                const IFactoryDataVideo& frames)
{
    // A frame already in the format is returned itself, not copied, so the result is const and may
    // be shared with the caller's source.
    if (source->GetPixFmt() == format)
        return source;
    return ConvertFrame(*source, format, kDropAlpha, frames);
}

boost::intrusive_ptr<const IDataVideo> WithoutPalette(const boost::intrusive_ptr<const IDataVideo>& source,
                                                      const IFactoryDataVideo& frames)
{
    // BGRA keeps the alpha of the palette entries.
    return IsPalette(Describe(source->GetPixFmt())) ? InFormat(source, PIX_FMT_BGRA, frames) : source;
}

boost::intrusive_ptr<IDataVideo> ProcessInRgb(const IDataVideo& frame, const IFactoryDataVideo& frames,
                                              const std::function<void(cv::Mat& pixels, RgbOrder order)>& op)
{
    const PixFmtDescription& d = Describe(frame.GetPixFmt());
    // 0 stands for a frame that is not packed RGB and so cannot be edited in its own layout.
    const int bpp = d.IsRgb() && !d.IsPlanar() ? d.GetBytesPerPixel(0) : 0;
    // A padding byte would come back as 255 from the conversions; kept in place it would not.
    if (bpp == 3 || (bpp == 4 && d.HasAlpha())) {
        // The deep copy leaves the source untouched, and no conversion is needed: op works in the
        // frame's own byte order, which the offsets tell it.
        const boost::intrusive_ptr<IDataVideo> copy = frame.Clone(IDataVideo::CLONE_DEEP);
        cv::Mat pixels = PlaneMat(copy->GetPlane(0), bpp);
        op(pixels, RgbOrder{d.GetRed().offset, d.GetGreen().offset, d.GetBlue().offset});
        return copy;
    }
    // Here the pixels are BGR or BGRA whatever the frame's format, so op has to place its channels
    // by the order it is given.
    return ProcessInBgr(frame, frames, [&](cv::Mat& bgr) { op(bgr, RgbOrder{2, 1, 0}); });
}

boost::intrusive_ptr<IDataVideo> ProcessInBgr(const IDataVideo& frame, const IFactoryDataVideo& frames,
                                              const std::function<void(cv::Mat& bgr)>& op)
{
    const PixFmt format = frame.GetPixFmt();
    const bool alpha = CarriesAlpha(Describe(format));
    // op gets four channels when the source carries alpha and three when not, and must cope with
    // both.
    const PixFmt work = alpha ? PIX_FMT_BGRA : PIX_FMT_BGR24;
    const boost::intrusive_ptr<IDataVideo> copy =
        format == work ? frame.Clone(IDataVideo::CLONE_DEEP) : ConvertFrame(frame, work, kDropAlpha, frames);
    cv::Mat bgr = PlaneMat(copy->GetPlane(0), alpha ? 4 : 3);
    // bgr is a view on the copy. op must write into that memory: were it to give bgr a new buffer,
    // the result would be lost, as the copy is what is returned.
    op(bgr);
    // Palette frames stay BGRA, since there is no conversion back to a palette; callers must
    // expect the format to change.
    if (format == work || IsPalette(Describe(format)))
        return copy;
    return ConvertFrame(*copy, format, kDropAlpha, frames);
}

boost::intrusive_ptr<IDataVideo> ProcessColoursInBgr(const IDataVideo& frame, const IFactoryDataVideo& frames,
                                                     const std::function<void(cv::Mat& bgr)>& op)
{
    return ProcessInBgr(frame, frames, [&](cv::Mat& pixels) {
        if (pixels.channels() == 3) {
            // With three channels op works directly on the frame's memory and must keep size and
            // type, as in ProcessInBgr.
            op(pixels);
            return;
        }
        cv::Mat bgr, alpha;
        // The colours and the alpha are separate copies, so op never sees the alpha and can use
        // filters that accept three channels but not four.
        cv::cvtColor(pixels, bgr, cv::COLOR_BGRA2BGR);
        cv::extractChannel(pixels, alpha, 3);
        op(bgr);
        const cv::Mat parts[] = {bgr, alpha};
        // mixChannels numbers the channels across both matrices: 0 to 2 are bgr, 3 is alpha. This
        // writes the colours back and restores the alpha unchanged; op must leave bgr 8-bit and of
        // the same size.
        const int pairs[] = {0, 0, 1, 1, 2, 2, 3, 3};
        cv::mixChannels(parts, 2, &pixels, 1, pairs, 4);
    });
}

void GreyLevels(const cv::Mat& pixels, RgbOrder order, cv::Mat& grey)
{
    // An alpha offset of -1 and the default Flatten leave any fourth byte out of the sum, so the
    // levels are those of GreyOf. grey must already be allocated at the size of pixels.
    ConvertPacked(pixels, PackedLayout{int(pixels.elemSize()), order.r, order.g, order.b, -1}, grey,
                  PackedLayout{1, 0, 0, 0, -1}, Flatten{});
}

void PixelsFromTable(const cv::Mat& index, const std::uint32_t* words, std::uint32_t keep, cv::Mat& pixels)
{
    // words needs an entry for each value found in index. keep is a mask of the bits to preserve
    // in the old pixel and takes effect for four-byte pixels alone; with three bytes the pixel is
    // replaced.
    const int bpp = int(pixels.elemSize());
    ForRows(index.rows, [&](int y) {
        const std::uint8_t* s = index.ptr<std::uint8_t>(y);
        std::uint8_t* d = pixels.ptr<std::uint8_t>(y);
        const int cols = index.cols;
        if (bpp == 3) {
            // Each pixel is one four-byte store, the next pixel writing over the spare byte; the
            // last pixel of a row takes its three bytes alone.
            int x = 0;
            // The pixels must go from left to right. In a row of four, the stores begin at bytes
            // 0, 3 and 6, and each one's spare byte is then overwritten by the next pixel.
            for (; x + 1 < cols; ++x, d += 3)
                std::memcpy(d, &words[s[x]], 4);
            // A four-byte store here would run one byte past the row, possibly into the next one,
            // which another thread may be writing.
            if (x < cols)
                std::memcpy(d, &words[s[x]], 3);
        } else if (keep == 0) {
            for (int x = 0; x < cols; ++x, d += 4)
                std::memcpy(d, &words[s[x]], 4);
        } else {
            for (int x = 0; x < cols; ++x, d += 4) {
                std::uint32_t pixel;
                std::memcpy(&pixel, d, 4);
                // The new word is combined by OR, so its bits under keep must be 0 or they would
                // mix with the preserved ones.
                pixel = (pixel & keep) | words[s[x]];
                std::memcpy(d, &pixel, 4);
            }
        }
    });
}

void ReducePlane(const cv::Mat& full, int sw, int sh, cv::Mat& reduced)
{
    // Shifts of 0 mark the source as having one sample per pixel, so each target sample is the
    // rounded mean of the pixels it covers. reduced must already have its final size, as its rows
    // and columns drive the loops.
    ResampleChroma(full, 0, 0, reduced, sw, sh, Geometry{full.cols, full.rows});
}

PixFmt AlphaFormOf(PixFmt format)
{
    switch (format) {
    case PIX_FMT_RGB24:
    case PIX_FMT_RGB0:
        return PIX_FMT_RGBA;
    case PIX_FMT_0RGB:
        return PIX_FMT_ARGB;
    case PIX_FMT_0BGR:
        return PIX_FMT_ABGR;
    case PIX_FMT_YUV420P:
    case PIX_FMT_YUVJ420P:
        return PIX_FMT_YUVA420P;
    // These have more chroma samples than 4:2:0, so they go to the 4:4:4 form with alpha, which
    // loses no chroma resolution.
    case PIX_FMT_YUV422P:
    case PIX_FMT_YUVJ422P:
    case PIX_FMT_YUV440P:
    case PIX_FMT_YUV444P:
    case PIX_FMT_YUVJ444P:
        return PIX_FMT_YUVA444P;
    default:
        // A format that has alpha is its own answer; one without it that is not listed, such as
        // BGR24, becomes BGRA.
        return Describe(format).HasAlpha() ? format : PIX_FMT_BGRA;
    }
}

} // namespace Zantro::Proc::PlatformEffects
