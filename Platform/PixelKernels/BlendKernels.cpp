/*
 * Blends rows of 8-bit samples, with the Scalar functions giving the plain form of each formula
 * and the vector functions computing the same bytes faster. In the SSE2 build three of the blends
 * pass a step to Row, which feeds it 16 bytes at a time and handles the row's tail. The blend of
 * constant alpha and then mask has its own loops, chooses AVX2 when the processor reports it, and
 * leaves its last pixels to Scalar. Without SSE2 the public functions forward to Scalar.
 */
#include "BlendKernels.h"

#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace Zantro::Proc {

namespace {

using Proc::Div255;

// The weights add up to 255, so the sum is at most 255 * 255, the range Div255 needs. For s = 200,
// d = 100, a = 128 the sum is 25600 + 12700 = 38300, which gives 150.
inline std::uint8_t Mix(std::uint32_t s, std::uint32_t d, std::uint32_t a)
{
    return std::uint8_t(Div255(s * a + d * (255 - a)));
}

#if defined(__SSE2__)

// Stays within 16 bits: 255 * 255 + 128 + 254 < 65536.
inline __m128i Div255(__m128i t)
{
    const __m128i u = _mm_add_epi16(t, _mm_set1_epi16(128));
    // The shifts must be logical: sums above 32767 would count as negative in an arithmetic shift.
    return _mm_srli_epi16(_mm_add_epi16(u, _mm_srli_epi16(u, 8)), 8);
}

// Eight 16-bit lanes: D(s * a + d * (255 - a)).
inline __m128i Mix(__m128i s, __m128i d, __m128i a)
{
    const __m128i full = _mm_set1_epi16(255);
    // mullo keeps the low 16 bits of each product, which is all of it while both factors are at
    // most 255.
    return Div255(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
}

// Low and High widen the lower and upper eight bytes to 16-bit lanes by interleaving zeros.
// Packing the two results in the same order restores the byte positions.
inline __m128i Low(__m128i v)
{
    return _mm_unpacklo_epi8(v, _mm_setzero_si128());
}

inline __m128i High(__m128i v)
{
    return _mm_unpackhi_epi8(v, _mm_setzero_si128());
}

inline __m128i Load(const std::uint8_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Runs step(dst, src, mask) over a row of `bytes` bytes: 16 at a time, then the tail through
// scratch vectors so that nothing at or past the row's end is read or written.
template <class Step>
inline void Row(std::uint8_t* dst, const std::uint8_t* src, const std::uint8_t* mask, std::uint32_t bytes,
                const Step& step)
{
    std::uint32_t x = 0;
    for (; x + 16 <= bytes; x += 16) {
        // Steps that take no mask ignore this argument, so zeros will do.
        const __m128i m = mask ? Load(mask + x) : _mm_setzero_si128();
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), step(Load(dst + x), Load(src + x), m));
    }
    // A row of 37 bytes takes two full steps, up to x = 32, and leaves a tail of 5.
    const std::uint32_t tail = bytes - x;
    if (tail == 0)
        return;
    // The step also computes the zero-filled lanes beyond the tail, but only the tail bytes are
    // copied back to dst.
    alignas(16) std::uint8_t d[16] = {};
    alignas(16) std::uint8_t s[16] = {};
    alignas(16) std::uint8_t m[16] = {};
    std::memcpy(d, dst + x, tail);
    std::memcpy(s, src + x, tail);
    if (mask)
        std::memcpy(m, mask + x, tail);
    _mm_store_si128(reinterpret_cast<__m128i*>(d), step(_mm_load_si128(reinterpret_cast<const __m128i*>(d)),
                                                        _mm_load_si128(reinterpret_cast<const __m128i*>(s)),
                                                        _mm_load_si128(reinterpret_cast<const __m128i*>(m))));
    std::memcpy(dst + x, d, tail);
}

#endif

} // namespace

namespace Scalar {

void BlendPlaneConstAlpha(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* src, std::int32_t srcStride,
                          std::uint32_t width, std::uint32_t height, std::uint32_t alpha)
{
    for (std::uint32_t y = 0; y < height; ++y, dst += dstStride, src += srcStride)
        for (std::uint32_t x = 0; x < width; ++x)
            dst[x] = Mix(src[x], dst[x], alpha);
}

void BlendPlaneMaskAlpha(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* src, std::int32_t srcStride,
                         const std::uint8_t* mask, std::int32_t maskStride, std::uint32_t width, std::uint32_t height,
                         std::uint32_t alpha)
{
    // The weight is rounded before the blend rounds again, and the vector version must do the same
    // to match. Mask 128 with alpha 128 gives 16384 / 255, rounded to 64.
    for (std::uint32_t y = 0; y < height; ++y, dst += dstStride, src += srcStride, mask += maskStride)
        for (std::uint32_t x = 0; x < width; ++x)
            dst[x] = Mix(src[x], dst[x], Div255(mask[x] * alpha));
}

void BlendPackedAlpha(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* src, std::int32_t srcStride,
                      std::uint32_t width, std::uint32_t height, std::uint32_t alpha)
{
    for (std::uint32_t y = 0; y < height; ++y, dst += dstStride, src += srcStride) {
        for (std::uint32_t x = 0; x < width; ++x) {
            std::uint8_t* d = dst + 4 * x;
            const std::uint8_t* s = src + 4 * x;
            const std::uint32_t a = Div255(s[3] * alpha);
            // Stops at three samples so that the destination's fourth byte is kept.
            for (int c = 0; c < 3; ++c)
                d[c] = Mix(s[c], d[c], a);
        }
    }
}

// The inner Mix blends src over back by alpha, the outer one moves from src at mask 0 to that
// result at mask 255. With src = 200, back = 100, alpha = 128 the inner result is 150; mask 51
// then gives (150 * 51 + 200 * 204) / 255 = 190. The fourth sample is blended like the others, and
// dst is only written.
void BlendPackedConstThenMask(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* back,
                              std::int32_t backStride, const std::uint8_t* src, std::int32_t srcStride,
                              const std::uint8_t* mask, std::int32_t maskStride, std::uint32_t width,
                              std::uint32_t height, std::uint32_t alpha)
{
    for (std::uint32_t y = 0; y < height;
         ++y, dst += dstStride, back += backStride, src += srcStride, mask += maskStride) {
        for (std::uint32_t x = 0; x < 4 * width; ++x)
            dst[x] = Mix(Mix(src[x], back[x], alpha), src[x], mask[x / 4]);
    }
}

} // namespace Scalar

#if defined(__SSE2__)

void BlendPlaneConstAlpha(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* src, std::int32_t srcStride,
                          std::uint32_t width, std::uint32_t height, std::uint32_t alpha)
{
    // alpha must not exceed 255, or the 16-bit products in Mix would overflow.
    const __m128i a = _mm_set1_epi16(short(alpha));
    const auto step = [a](__m128i d, __m128i s, __m128i) {
        // packus saturates to 0 to 255, which changes nothing here because Mix yields no larger
        // value.
        return _mm_packus_epi16(Mix(Low(s), Low(d), a), Mix(High(s), High(d), a));
    };
    for (std::uint32_t y = 0; y < height; ++y, dst += dstStride, src += srcStride)
        Row(dst, src, nullptr, width, step);
}

void BlendPlaneMaskAlpha(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* src, std::int32_t srcStride,
                         const std::uint8_t* mask, std::int32_t maskStride, std::uint32_t width, std::uint32_t height,
                         std::uint32_t alpha)
{
    const __m128i g = _mm_set1_epi16(short(alpha));
    const auto step = [g](__m128i d, __m128i s, __m128i m) {
        // Two vectors of weights, as each half of the mask bytes belongs to the matching half of
        // the samples.
        const __m128i aLow = Div255(_mm_mullo_epi16(Low(m), g));
        const __m128i aHigh = Div255(_mm_mullo_epi16(High(m), g));
        return _mm_packus_epi16(Mix(Low(s), Low(d), aLow), Mix(High(s), High(d), aHigh));
    };
    for (std::uint32_t y = 0; y < height; ++y, dst += dstStride, src += srcStride, mask += maskStride)
        Row(dst, src, mask, width, step);
}

void BlendPackedAlpha(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* src, std::int32_t srcStride,
                      std::uint32_t width, std::uint32_t height, std::uint32_t alpha)
{
    const __m128i g = _mm_set1_epi16(short(alpha));
    // Zero weight for the fourth byte of each pixel: D(d * 255) gives d back.
    const __m128i colours = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    // Each pixel's alpha in the lanes of its four bytes.
    const auto weights = [g, colours](__m128i s) {
        // Eight lanes hold two pixels: the first shuffle copies lane 3 over lanes 0 to 3, the
        // second lane 7 over lanes 4 to 7.
        const __m128i spread =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        return _mm_and_si128(Div255(_mm_mullo_epi16(spread, g)), colours);
    };
    const auto step = [weights](__m128i d, __m128i s, __m128i) {
        const __m128i sLow = Low(s);
        const __m128i sHigh = High(s);
        return _mm_packus_epi16(Mix(sLow, Low(d), weights(sLow)), Mix(sHigh, High(d), weights(sHigh)));
    };
    // Row counts bytes, hence 4 * width. Both 16 and the tail are then multiples of four, so no
    // pixel is split between steps.
    for (std::uint32_t y = 0; y < height; ++y, dst += dstStride, src += srcStride)
        Row(dst, src, nullptr, 4 * width, step);
}

namespace {

// Each of four pixels' mask bytes in the bytes of its four samples.
inline __m128i Spread(const std::uint8_t* mask)
{
    std::int32_t four;
    // Copies exactly four mask bytes, so nothing past them is read and the mask needs no
    // alignment.
    std::memcpy(&four, mask, 4);
    const __m128i m = _mm_cvtsi32_si128(four);
    // Doubling twice turns the bytes a b c d into aabbccdd and then aaaabbbbccccdddd.
    return _mm_unpacklo_epi16(_mm_unpacklo_epi8(m, m), _mm_unpacklo_epi8(m, m));
}

// The same blends in sixteen 16-bit lanes: half the instructions of two eight-lane halves.
inline __attribute__((always_inline, target("avx2"))) __m256i Mix16(__m256i s, __m256i d, __m256i a)
{
    // The sum and rounding match Mix and Div255 above step for step, which keeps the bytes equal
    // on both paths.
    const __m256i t =
        _mm256_add_epi16(_mm256_mullo_epi16(s, a), _mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a)));
    const __m256i u = _mm256_add_epi16(t, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(u, _mm256_srli_epi16(u, 8)), 8);
}

// The target attribute allows AVX2 in this function even if the rest is built without it, so it
// may be called only after the processor check.
__attribute__((target("avx2"))) void ConstThenMaskWide(std::uint8_t* dst, std::int32_t dstStride,
                                                       const std::uint8_t* back, std::int32_t backStride,
                                                       const std::uint8_t* src, std::int32_t srcStride,
                                                       const std::uint8_t* mask, std::int32_t maskStride,
                                                       std::uint32_t width, std::uint32_t height, std::uint32_t alpha)
{
    const __m256i a = _mm256_set1_epi16(short(alpha));
    for (std::uint32_t y = 0; y < height;
         ++y, dst += dstStride, back += backStride, src += srcStride, mask += maskStride) {
        std::uint32_t x = 0;
        // Four pixels are 16 samples, one for each 16-bit lane.
        for (; x + 4 <= width; x += 4) {
            const __m256i w = _mm256_cvtepu8_epi16(Spread(mask + x));
            const __m256i s = _mm256_cvtepu8_epi16(Load(src + 4 * x));
            const __m256i o = Mix16(Mix16(s, _mm256_cvtepu8_epi16(Load(back + 4 * x)), a), s, w);
            // Packs the two 128-bit halves with the SSE2 instruction, because the 256-bit pack
            // works within each half and would leave the bytes out of order.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * x),
                             _mm_packus_epi16(_mm256_castsi256_si128(o), _mm256_extracti128_si256(o, 1)));
        }
        // The zero to three pixels left over are passed as a single row, so the strides do not
        // matter and are zero.
        Scalar::BlendPackedConstThenMask(dst + 4 * x, 0, back + 4 * x, 0, src + 4 * x, 0, mask + x, 0, width - x, 1,
                                         alpha);
    }
}

} // namespace

void BlendPackedConstThenMask(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* back,
                              std::int32_t backStride, const std::uint8_t* src, std::int32_t srcStride,
                              const std::uint8_t* mask, std::int32_t maskStride, std::uint32_t width,
                              std::uint32_t height, std::uint32_t alpha)
{
    // Decided at run time, so one build serves processors with and without AVX2.
    if (__builtin_cpu_supports("avx2")) {
        ConstThenMaskWide(dst, dstStride, back, backStride, src, srcStride, mask, maskStride, width, height, alpha);
        return;
    }
    const __m128i a = _mm_set1_epi16(short(alpha));
    for (std::uint32_t y = 0; y < height;
         ++y, dst += dstStride, back += backStride, src += srcStride, mask += maskStride) {
        std::uint32_t x = 0;
        for (; x + 4 <= width; x += 4) {
            const __m128i spread = Spread(mask + x);
            const __m128i s = Load(src + 4 * x);
            const __m128i b = Load(back + 4 * x);
            // The same two blends as in the scalar form, first with back by alpha and then with
            // src by the mask, on two pixels per half.
            const __m128i low = Mix(Mix(Low(s), Low(b), a), Low(s), Low(spread));
            const __m128i high = Mix(Mix(High(s), High(b), a), High(s), High(spread));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * x), _mm_packus_epi16(low, high));
        }
        Scalar::BlendPackedConstThenMask(dst + 4 * x, 0, back + 4 * x, 0, src + 4 * x, 0, mask + x, 0, width - x, 1,
                                         alpha);
    }
}

#else

// With no SSE2 at compile time, this and the following functions keep the same interface and hand
// their arguments on unchanged.
void BlendPlaneConstAlpha(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* src, std::int32_t srcStride,
                          std::uint32_t width, std::uint32_t height, std::uint32_t alpha)
{
    Scalar::BlendPlaneConstAlpha(dst, dstStride, src, srcStride, width, height, alpha);
}

void BlendPlaneMaskAlpha(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* src, std::int32_t srcStride,
                         const std::uint8_t* mask, std::int32_t maskStride, std::uint32_t width, std::uint32_t height,
                         std::uint32_t alpha)
{
    Scalar::BlendPlaneMaskAlpha(dst, dstStride, src, srcStride, mask, maskStride, width, height, alpha);
}

void BlendPackedAlpha(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* src, std::int32_t srcStride,
                      std::uint32_t width, std::uint32_t height, std::uint32_t alpha)
{
    Scalar::BlendPackedAlpha(dst, dstStride, src, srcStride, width, height, alpha);
}

void BlendPackedConstThenMask(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* back,
                              std::int32_t backStride, const std::uint8_t* src, std::int32_t srcStride,
                              const std::uint8_t* mask, std::int32_t maskStride, std::uint32_t width,
                              std::uint32_t height, std::uint32_t alpha)
{
    Scalar::BlendPackedConstThenMask(dst, dstStride, back, backStride, src, srcStride, mask, maskStride, width, height,
                                     alpha);
}

#endif

} // namespace Zantro::Proc
