#include "BokehConvolution.h"

#include <algorithm>

#include <emmintrin.h>

namespace Zantro::Proc {

const std::vector<float>& BokehConvolution::Run(const std::vector<float>& image, std::uint32_t width,
                                                std::uint32_t height, const std::vector<float>& kernel,
                                                std::uint32_t kw, std::uint32_t kh)
{
    const std::size_t hw = kw / 2, hh = kh / 2;
    const std::size_t rowFloats = std::size_t(width) * 3;
    const std::size_t paddedFloats = (std::size_t(kw) + width) * 3;
    // The image at (hw, hh) of a frame mirrored around it; every float is written below.
    padded_.resize((std::size_t(kh) + height) * paddedFloats);
    const std::size_t pitch = BokehRowPitch(width);
    sum_.resize(std::size_t(height) * pitch);
    float* const padded = padded_.data();
    for (std::size_t y = 0; y < height; ++y) {
        const float* row = image.data() + y * rowFloats;
        float* p = padded + (hh + y) * paddedFloats;
        std::copy(row, row + rowFloats, p + 3 * hw);
        for (std::size_t d = 1; d <= hw; ++d)
            std::copy_n(p + 3 * (hw + d), 3, p + 3 * (hw - d));
        const std::size_t last = hw + width - 1;
        for (std::size_t d = 1; d <= kw - hw; ++d)
            std::copy_n(p + 3 * (last - d), 3, p + 3 * (last + d));
        // The sum starts from the image itself.
        std::copy(row, row + rowFloats, sum_.data() + y * pitch);
    }
    const auto paddedRow = [&](std::size_t r) {
        return padded + r * paddedFloats;
    };
    for (std::size_t d = 1; d <= hh; ++d)
        std::copy_n(paddedRow(hh + d), paddedFloats, paddedRow(hh - d));
    const std::size_t lastRow = hh + height - 1;
    for (std::size_t d = 1; d <= kh - hh; ++d)
        std::copy_n(paddedRow(lastRow - d), paddedFloats, paddedRow(lastRow + d));

    // Row by row, so that the row of sums stays in the cache; each sum still adds its terms
    // in kernel order, rows j then columns i. Four floats at a time, without fused multiply-adds.
    const std::size_t vectorFloats = rowFloats / 4 * 4;
    for (std::size_t y = 0; y < height; ++y) {
        float* a = sum_.data() + y * pitch;
        for (std::size_t j = 0; j < kh; ++j) {
            const float* row = paddedRow(y + j);
            for (std::size_t i = 0; i < kw; ++i) {
                const float k = kernel[j * kw + i];
                if (k == 0.0f)
                    continue;
                const float* p = row + 3 * i;
                const __m128 kv = _mm_set1_ps(k);
                std::size_t n = 0;
                for (; n < vectorFloats; n += 4)
                    _mm_storeu_ps(a + n, _mm_add_ps(_mm_loadu_ps(a + n), _mm_mul_ps(kv, _mm_loadu_ps(p + n))));
                for (; n < rowFloats; ++n)
                    a[n] += k * p[n];
            }
        }
    }
    return sum_;
}

} // namespace Zantro::Proc
