#pragma once

// The colour converter's row kernels in 256-bit AVX2 registers: the integer sums of its 128-bit
// and scalar loops, so the very same bytes, twice as many pixels a step. Compiled apart with
// -mavx2; call them only where the processor has AVX2. Each converts whole groups of 16 pixels
// from the start of its row and returns how many pixels it did; the caller does the rest.

#include <PixelKernels/ColorConvertFixedPoint.h>

#include <cstdint>

namespace Zantro::Proc::PlatformEffects {

// Where red, green, blue and alpha (or -1) lie in a packed pixel of bpp bytes. Grey is a
// one-byte pixel whose three colours are that byte.
struct PackedLayout
{
    int bpp;
    int r, g, b, a;
};

namespace Avx2 {

// The source rows of one chroma row (one, or two with vertical subsampling) and where their
// luma, alpha (null for none) and chroma go.
struct YuvRows
{
    const std::uint8_t* src[2];
    std::uint8_t* luma[2];
    std::uint8_t* alpha[2];
    std::uint8_t* u;
    std::uint8_t* v;
};

// Packed pixels of three or four bytes to luma and chroma subsampled by 2^sw x 2^sh (each at
// most 1), without flattening.
int PackedToYuv(const YuvRows& rows, PackedLayout sl, int width, int sw, int sh,
                const ColorConvertFixedPoint::ForwardCoeffs& c);

// One row of luma and chroma (at full or half width, sw at most 1) to packed pixels of three or
// four bytes; a fourth byte that is alpha takes pa (255 when pa is null).
int YuvToPacked(const std::uint8_t* py, const std::uint8_t* pu, const std::uint8_t* pv, const std::uint8_t* pa,
                std::uint8_t* d, int width, int sw, const ColorConvertFixedPoint::InverseCoeffs& c, PackedLayout dl);

// Packed pixels of three or four bytes to grey, (299 r + 587 g + 114 b + 500) / 1000.
int Grey(const std::uint8_t* s, std::uint8_t* d, int width, PackedLayout sl);

} // namespace Avx2

} // namespace Zantro::Proc::PlatformEffects
