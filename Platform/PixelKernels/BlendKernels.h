#pragma once

// Blending of 8-bit samples of a source over a destination in place, row by row. Alphas run
// from 0 (keep the destination) to 255 (take the source); global alphas must lie in 0 to 255.
// Every division by 255 rounds to nearest, u = t + 128: (u + (u >> 8)) >> 8, as the image
// blender always did. The functions of Proc use SSE2 where the processor has it; those of
// Proc::Scalar compute the same bytes one at a time.

#include <cstdint>

namespace Zantro::Proc {

// t / 255 rounded to nearest for every t up to 255 * 255: the one rounding of every blend here.
inline constexpr std::uint32_t Div255(std::uint32_t t)
{
    t += 128;
    return (t + (t >> 8)) >> 8;
}

// dst = src * alpha + dst * (255 - alpha), per sample.
void BlendPlaneConstAlpha(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* src, std::int32_t srcStride,
                          std::uint32_t width, std::uint32_t height, std::uint32_t alpha);
// As above with a per-sample alpha: mask * alpha / 255.
void BlendPlaneMaskAlpha(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* src, std::int32_t srcStride,
                         const std::uint8_t* mask, std::int32_t maskStride, std::uint32_t width, std::uint32_t height,
                         std::uint32_t alpha);
// Four-byte pixels (width counts pixels) whose fourth source byte is the alpha, scaled by
// alpha / 255; the destination's fourth byte keeps its value.
void BlendPackedAlpha(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* src, std::int32_t srcStride,
                      std::uint32_t width, std::uint32_t height, std::uint32_t alpha);
// Four-byte pixels (width counts pixels) in one pass: t = `back` blended with src by the global
// alpha as BlendPlaneConstAlpha blends it, then dst = t * m + src * (255 - m) with m the pixel's
// mask byte, each step with its own rounding.
void BlendPackedConstThenMask(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* back,
                              std::int32_t backStride, const std::uint8_t* src, std::int32_t srcStride,
                              const std::uint8_t* mask, std::int32_t maskStride, std::uint32_t width,
                              std::uint32_t height, std::uint32_t alpha);

namespace Scalar {

void BlendPlaneConstAlpha(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* src, std::int32_t srcStride,
                          std::uint32_t width, std::uint32_t height, std::uint32_t alpha);
void BlendPlaneMaskAlpha(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* src, std::int32_t srcStride,
                         const std::uint8_t* mask, std::int32_t maskStride, std::uint32_t width, std::uint32_t height,
                         std::uint32_t alpha);
void BlendPackedAlpha(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* src, std::int32_t srcStride,
                      std::uint32_t width, std::uint32_t height, std::uint32_t alpha);
void BlendPackedConstThenMask(std::uint8_t* dst, std::int32_t dstStride, const std::uint8_t* back,
                              std::int32_t backStride, const std::uint8_t* src, std::int32_t srcStride,
                              const std::uint8_t* mask, std::int32_t maskStride, std::uint32_t width,
                              std::uint32_t height, std::uint32_t alpha);

} // namespace Scalar

} // namespace Zantro::Proc
