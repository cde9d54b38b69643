/*
 * Converts rows of packed pixels to planar luma and chroma, back again, and to grey, sixteen
 * pixels a step in 256-bit integer registers. The three functions at the end choose a template by
 * bytes per pixel, and for the forward direction by subsampling too. Each kernel spreads the
 * colour bytes into wider lanes, weighs them in fixed point, shifts the scale out and packs the
 * results to bytes. The return value is the number of pixels done from the left, a multiple of 16
 * and possibly 0; the caller has to finish the row from there. Nothing here tests the processor,
 * so AVX2 support must be established before a call.
 */
#include "ColorConvertAvx2.h"

#include <immintrin.h>

// Everything here is compiled for AVX2: the helpers stay file-local (and the shared headers'
// inline functions unused), so no AVX2 copy of a function the 128-bit path calls can reach the
// linker.

namespace Zantro::Proc::PlatformEffects::Avx2 {

namespace {

using ColorConvertFixedPoint::ForwardCoeffs;
using ColorConvertFixedPoint::InverseCoeffs;
using ColorConvertFixedPoint::kHalf;
using ColorConvertFixedPoint::kShift;

__m256i Set(int v)
{
    return _mm256_set1_epi32(v);
}

// Eight packed pixels, four in each 128-bit lane. Three-byte pixels are read as bytes 0 .. 15
// and 8 .. 23, so no load passes the eighth pixel.
template <int SB>
__m256i LoadEight(const std::uint8_t* s)
{
    // A 32-byte load would run 8 bytes past eight three-byte pixels, which take 24. The two
    // 16-byte loads overlap instead: the upper lane starts at byte 8, so pixel 4, at byte 12, lies
    // at offset 4 of that lane.
    if constexpr (SB == 3)
        return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s))),
                                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8)), 1);
    else
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
}

// The byte shuffle that takes, from eight pixels as LoadEight gives them, the bytes at offsets
// first and second (-1: none) of each pixel into bytes 0 and 2 of its 32-bit lane, the other
// bytes zero.
template <int SB>
__m256i SpreadMask(int first, int second = -1)
{
    // The aligned load at the end faults unless this array starts on a 32-byte boundary.
    alignas(32) std::int8_t mask[32];
    for (int lane = 0; lane < 2; ++lane)
        for (int i = 0; i < 4; ++i) {
            // Shuffle indices count from the start of their own 128-bit lane. With three-byte
            // pixels the upper lane begins 4 bytes before pixel 4, so pixel 5 is found at 4 + 3 =
            // 7; with four-byte pixels both lanes begin on a pixel.
            const int pixel = (SB == 3 && lane == 1 ? 4 : 0) + SB * i;
            std::int8_t* m = mask + 16 * lane + 4 * i;
            // Only second may be -1. A negative first would select a byte of the preceding pixel,
            // so callers check the offset beforehand.
            m[0] = std::int8_t(pixel + first);
            m[1] = -1;
            m[2] = std::int8_t(second < 0 ? -1 : pixel + second);
            m[3] = -1;
        }
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(mask));
}

// Sixteen bytes from two groups of eight 32-bit lanes, saturated as the 128-bit kernels' packs
// do (to 16 bits signed, then to 8 bits unsigned).
__m128i PackBytes(__m256i low, __m256i high)
{
    // The 256-bit pack works within each lane and leaves the quarters as low 0-3, high 0-3, low
    // 4-7, high 4-7. 0xD8 swaps the middle two, which restores pixel order.
    const __m256i words = _mm256_permute4x64_epi64(_mm256_packs_epi32(low, high), 0xD8);
    return _mm_packus_epi16(_mm256_castsi256_si128(words), _mm256_extracti128_si256(words, 1));
}

// The weighted sum of three channels plus a bias, which carries the rounding term and, for chroma,
// the offset. The products keep their low 32 bits only, so the whole sum must fit a signed 32-bit
// lane.
__m256i Weigh(__m256i r, __m256i g, __m256i b, __m256i cr, __m256i cg, __m256i cb, __m256i bias)
{
    return _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(r, cr), _mm256_mullo_epi32(g, cg)),
                            _mm256_add_epi32(_mm256_mullo_epi32(b, cb), bias));
}

// Handles one band of 1 << SH rows: luma and alpha are written for each row, while chroma is
// computed once from colours summed over blocks of 2^SW x 2^SH pixels. Weighing the sums instead
// of averaging first means that chroma is rounded only once.
template <int SB, int SW, int SH>
int PackedToYuvT(const YuvRows& rows, PackedLayout sl, int width, const ForwardCoeffs& c)
{
    const __m256i mr = SpreadMask<SB>(sl.r), mg = SpreadMask<SB>(sl.g), mb = SpreadMask<SB>(sl.b);
    // Without a source alpha byte this mask is a mere placeholder: what it shuffles out is not
    // stored, as the alpha rows are then filled with 255.
    const __m256i ma = sl.a >= 0 ? SpreadMask<SB>(sl.a) : _mm256_setzero_si256();
    const __m256i yr = Set(c.yr), yg = Set(c.yg), yb = Set(c.yb), half = Set(kHalf), yOffset = Set(c.yOffset);
    const __m256i ur = Set(c.ur), ug = Set(c.ug), ub = Set(c.ub), vr = Set(c.vr), vg = Set(c.vg), vb = Set(c.vb);
    constexpr int chromaShift = kShift + SW + SH;
    // Block sums are 2^(SW + SH) times a single pixel's scale, so the shift, the neutral level 128
    // and the rounding half all grow with them. For 2 x 2 blocks the shift is kShift + 2 and the
    // half is 4 * kHalf.
    const __m256i bias = Set((128 << chromaShift) + (kHalf << (SW + SH)));
    // The block sums of hadd come as blocks 0, 1, 4, 5 | 2, 3, 6, 7.
    const __m256i blockOrder = _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7);
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        // The colours of the block's rows added up: pixels x .. x + 7, x + 8 .. x + 15.
        __m256i sums[3][2];
        for (auto& channel : sums)
            channel[0] = channel[1] = _mm256_setzero_si256();
        for (int row = 0; row < (1 << SH); ++row) {
            const std::uint8_t* s = rows.src[row] + SB * x;
            __m256i luma[2], alpha[2];
            for (int h = 0; h < 2; ++h) {
                const __m256i pixels = LoadEight<SB>(s + 8 * SB * h);
                const __m256i r = _mm256_shuffle_epi8(pixels, mr), g = _mm256_shuffle_epi8(pixels, mg),
                              b = _mm256_shuffle_epi8(pixels, mb);
                luma[h] = _mm256_add_epi32(_mm256_srai_epi32(Weigh(r, g, b, yr, yg, yb, half), kShift), yOffset);
                alpha[h] = _mm256_shuffle_epi8(pixels, ma);
                sums[0][h] = _mm256_add_epi32(sums[0][h], r);
                sums[1][h] = _mm256_add_epi32(sums[1][h], g);
                sums[2][h] = _mm256_add_epi32(sums[2][h], b);
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(rows.luma[row] + x), PackBytes(luma[0], luma[1]));
            // The alpha plane is optional, row by row. A source without alpha gives opaque pixels.
            if (rows.alpha[row] != nullptr)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(rows.alpha[row] + x),
                                 sl.a >= 0 ? PackBytes(alpha[0], alpha[1]) : _mm_set1_epi8(-1));
        }
        if constexpr (SW == 0) {
            __m256i u[2], v[2];
            for (int h = 0; h < 2; ++h) {
                u[h] = _mm256_srai_epi32(Weigh(sums[0][h], sums[1][h], sums[2][h], ur, ug, ub, bias), chromaShift);
                v[h] = _mm256_srai_epi32(Weigh(sums[0][h], sums[1][h], sums[2][h], vr, vg, vb, bias), chromaShift);
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(rows.u + x), PackBytes(u[0], u[1]));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(rows.v + x), PackBytes(v[0], v[1]));
        } else {
            // Adds horizontal neighbours, the rows having been added already: with SH = 1 each
            // lane now holds the sum of four pixels, at most 1020.
            const __m256i r = _mm256_hadd_epi32(sums[0][0], sums[0][1]), g = _mm256_hadd_epi32(sums[1][0], sums[1][1]),
                          b = _mm256_hadd_epi32(sums[2][0], sums[2][1]);
            const __m256i u = _mm256_srai_epi32(Weigh(r, g, b, ur, ug, ub, bias), chromaShift);
            const __m256i v = _mm256_srai_epi32(Weigh(r, g, b, vr, vg, vb, bias), chromaShift);
            const __m128i uv =
                PackBytes(_mm256_permutevar8x32_epi32(u, blockOrder), _mm256_permutevar8x32_epi32(v, blockOrder));
            // Sixteen pixels make eight samples a plane, hence x / 2. U and V were packed
            // together, U in the low eight bytes and V in the high eight.
            _mm_storel_epi64(reinterpret_cast<__m128i*>(rows.u + x / 2), uv);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(rows.v + x / 2), _mm_srli_si128(uv, 8));
        }
    }
    return x;
}

template <int SB>
int PackedToYuvOf(const YuvRows& rows, PackedLayout sl, int width, int sw, int sh, const ForwardCoeffs& c)
{
    // Numbers the pairs of 0 and 1, so sw = 1 with sh = 1 is case 3. A horizontal shift of 2 gives
    // 4 or more and ends in the default, where 0 reports that no pixel was written.
    switch (sw * 2 + sh) {
    case 0:
        return PackedToYuvT<SB, 0, 0>(rows, sl, width, c);
    case 1:
        return PackedToYuvT<SB, 0, 1>(rows, sl, width, c);
    case 2:
        return PackedToYuvT<SB, 1, 0>(rows, sl, width, c);
    case 3:
        return PackedToYuvT<SB, 1, 1>(rows, sl, width, c);
    default:
        return 0;
    }
}

// Eight pixels' colours, each in the low byte of a 32-bit lane, as packed pixels of four bytes.
__m256i Interleave(__m256i r, __m256i g, __m256i b, PackedLayout dl)
{
    // A byte offset in memory is a shift of 8 bits per byte in a little-endian lane: offset 2
    // shifts by 16. The inputs must already lie in 0 .. 255, or their upper bits would be ORed
    // into neighbouring bytes.
    return _mm256_or_si256(_mm256_or_si256(_mm256_sll_epi32(r, _mm_cvtsi32_si128(8 * dl.r)),
                                           _mm256_sll_epi32(g, _mm_cvtsi32_si128(8 * dl.g))),
                           _mm256_sll_epi32(b, _mm_cvtsi32_si128(8 * dl.b)));
}

template <int DB>
int YuvToPackedT(const std::uint8_t* py, const std::uint8_t* pu, const std::uint8_t* pv, const std::uint8_t* pa,
                 std::uint8_t* d, int width, int sw, const InverseCoeffs& c, PackedLayout dl)
{
    const __m256i cy = Set(c.y), rv = Set(c.rv), gu = Set(c.gu), gv = Set(c.gv), bu = Set(c.bu), half = Set(kHalf);
    const __m256i yOffset = Set(c.yOffset), neutral = Set(128), zero = _mm256_setzero_si256(), top = Set(255);
    // The offsets 0 .. 3 add up to 6, so this is the byte the colours leave free, be it alpha or
    // padding. For three-byte output the colours take 0 .. 2 and it is 3, the byte that dropFourth
    // removes.
    const int fourth = 6 - dl.r - dl.g - dl.b;
    // Without an alpha byte in the target or an alpha plane in the source, the fourth byte becomes
    // 255, padding included.
    const bool alphaOut = DB == 4 && dl.a >= 0 && pa != nullptr;
    const __m128i fourthShift = _mm_cvtsi32_si128(8 * fourth);
    const __m256i opaque = _mm256_sll_epi32(top, fourthShift);
    // Four-byte pixels to three: bytes 0 .. 11 of each lane, then the lanes' 12 bytes side by side.
    const __m256i dropFourth = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2, 4, 5,
                                                6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i joinLanes = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7);
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        const __m128i y8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(py + x));
        __m128i u8, v8;
        if (sw == 0) {
            u8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pu + x));
            v8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pv + x));
        } else {
            // Each chroma sample serves two pixels.
            const __m128i u = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pu + x / 2));
            const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pv + x / 2));
            u8 = _mm_unpacklo_epi8(u, u);
            v8 = _mm_unpacklo_epi8(v, v);
        }
        const __m128i a8 = alphaOut ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(pa + x)) : _mm_setzero_si128();
        for (int h = 0; h < 2; ++h) {
            const auto eight = [h](__m128i bytes) {
                return _mm256_cvtepu8_epi32(h ? _mm_srli_si128(bytes, 8) : bytes);
            };
            // The luma term with its rounding half is common to all three colours, so it is
            // computed once. The bytes were widened to 32 bits first because the differences can
            // be negative.
            const __m256i yy = _mm256_add_epi32(_mm256_mullo_epi32(cy, _mm256_sub_epi32(eight(y8), yOffset)), half);
            const __m256i u = _mm256_sub_epi32(eight(u8), neutral), v = _mm256_sub_epi32(eight(v8), neutral);
            const auto level = [&](__m256i sum) {
                // Clamping is required here because Interleave does no saturation: a level of 260
                // would otherwise set a bit in the next byte.
                return _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(sum, kShift), zero), top);
            };
            const __m256i r = level(_mm256_add_epi32(yy, _mm256_mullo_epi32(rv, v)));
            const __m256i g =
                level(_mm256_add_epi32(_mm256_add_epi32(yy, _mm256_mullo_epi32(gu, u)), _mm256_mullo_epi32(gv, v)));
            const __m256i b = level(_mm256_add_epi32(yy, _mm256_mullo_epi32(bu, u)));
            __m256i pixels = Interleave(r, g, b, dl);
            if constexpr (DB == 4) {
                pixels = _mm256_or_si256(pixels, alphaOut ? _mm256_sll_epi32(eight(a8), fourthShift) : opaque);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 4 * (x + 8 * h)), pixels);
            } else {
                pixels = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(pixels, dropFourth), joinLanes);
                std::uint8_t* out = d + 3 * (x + 8 * h);
                // Stores 16 + 8 = 24 bytes, exactly eight pixels, so nothing beyond the last
                // converted pixel is overwritten.
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(pixels));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 16), _mm256_extracti128_si256(pixels, 1));
            }
        }
    }
    return x;
}

template <int SB>
int GreyT(const std::uint8_t* s, std::uint8_t* d, int width, PackedLayout sl)
{
    // Red and green as the 16-bit halves of a lane, blue beside a 1 that takes the rounding
    // term: two multiply-adds make the weighted sum.
    const __m256i rg = SpreadMask<SB>(sl.r, sl.g), b = SpreadMask<SB>(sl.b), one = Set(1 << 16);
    // The low half of each weight pair meets red or blue, the high half green or the constant 1,
    // which contributes the 500.
    const __m256i rgWeights = Set(299 | (587 << 16)), bWeights = Set(114 | (500 << 16));
    const __m256i reciprocal = _mm256_set1_epi16(33555);
    int x = 0;
    for (; x + 16 <= width; x += 16, s += 16 * SB) {
        __m256i eighths[2];
        for (int h = 0; h < 2; ++h) {
            const __m256i pixels = LoadEight<SB>(s + 8 * SB * h);
            const __m256i sum =
                _mm256_add_epi32(_mm256_madd_epi16(_mm256_shuffle_epi8(pixels, rg), rgWeights),
                                 _mm256_madd_epi16(_mm256_or_si256(_mm256_shuffle_epi8(pixels, b), one), bWeights));
            // Dividing by 8 first brings the largest sum, 255,500, down to 31,937, which passes
            // the signed 16-bit pack unsaturated.
            eighths[h] = _mm256_srli_epi32(sum, 3);
        }
        // sum / 1000 as (sum / 8) / 125, the last a multiply-high by 2^22 / 125 rounded up: exact
        // for the quotients below 2^15 that sums of at most 255,500 leave.
        const __m256i words = _mm256_permute4x64_epi64(_mm256_packs_epi32(eighths[0], eighths[1]), 0xD8);
        // The multiply-high drops 16 bits and this shift 6 more, 22 in total. For r = g = b = 100
        // the sum is 100,500, an eighth of it 12,562, the multiply-high 6,431, and the result 100.
        const __m256i grey = _mm256_srli_epi16(_mm256_mulhi_epu16(words, reciprocal), 6);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x),
                         _mm_packus_epi16(_mm256_castsi256_si128(grey), _mm256_extracti128_si256(grey, 1)));
    }
    return x;
}

} // namespace

// Any pixel size other than 3 is treated as four bytes.
int PackedToYuv(const YuvRows& rows, PackedLayout sl, int width, int sw, int sh, const ForwardCoeffs& c)
{
    return sl.bpp == 3 ? PackedToYuvOf<3>(rows, sl, width, sw, sh, c) : PackedToYuvOf<4>(rows, sl, width, sw, sh, c);
}

int YuvToPacked(const std::uint8_t* py, const std::uint8_t* pu, const std::uint8_t* pv, const std::uint8_t* pa,
                std::uint8_t* d, int width, int sw, const InverseCoeffs& c, PackedLayout dl)
{
    // The kernel can spread a chroma sample over one or two pixels, not more; wider subsampling is
    // turned down with 0 before anything is written.
    if (sw > 1)
        return 0;
    return dl.bpp == 3 ? YuvToPackedT<3>(py, pu, pv, pa, d, width, sw, c, dl)
                       : YuvToPackedT<4>(py, pu, pv, pa, d, width, sw, c, dl);
}

int Grey(const std::uint8_t* s, std::uint8_t* d, int width, PackedLayout sl)
{
    return sl.bpp == 3 ? GreyT<3>(s, d, width, sl) : GreyT<4>(s, d, width, sl);
}

} // namespace Zantro::Proc::PlatformEffects::Avx2
