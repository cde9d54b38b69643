#include "BokehConvolution.h"

#include <algorithm>

namespace Zantro::Proc {

std::vector<float> ConvolveBokeh(const std::vector<float>& image, std::uint32_t width, std::uint32_t height,
                                 const std::vector<float>& kernel, std::uint32_t kw, std::uint32_t kh)
{
    const std::size_t hw = kw / 2, hh = kh / 2;
    const std::size_t rowFloats = std::size_t(width) * 3;
    const std::size_t paddedFloats = (std::size_t(kw) + width) * 3;
    // The image at (hw, hh) of a frame mirrored around it.
    std::vector<float> padded((std::size_t(kh) + height) * paddedFloats, 0.0f);
    const std::size_t pitch = BokehRowPitch(width);
    std::vector<float> sum(std::size_t(height) * pitch, 0.0f);
    for (std::size_t y = 0; y < height; ++y) {
        const float* row = image.data() + y * rowFloats;
        float* p = padded.data() + (hh + y) * paddedFloats;
        std::copy(row, row + rowFloats, p + 3 * hw);
        for (std::size_t d = 1; d <= hw; ++d)
            std::copy_n(p + 3 * (hw + d), 3, p + 3 * (hw - d));
        const std::size_t last = hw + width - 1;
        for (std::size_t d = 1; d <= kw - hw; ++d)
            std::copy_n(p + 3 * (last - d), 3, p + 3 * (last + d));
        // The sum starts from the image itself.
        std::copy(row, row + rowFloats, sum.data() + y * pitch);
    }
    const auto paddedRow = [&](std::size_t r) {
        return padded.data() + r * paddedFloats;
    };
    for (std::size_t d = 1; d <= hh; ++d)
        std::copy_n(paddedRow(hh + d), paddedFloats, paddedRow(hh - d));
    const std::size_t lastRow = hh + height - 1;
    for (std::size_t d = 1; d <= kh - hh; ++d)
        std::copy_n(paddedRow(lastRow - d), paddedFloats, paddedRow(lastRow + d));

    for (std::size_t j = 0; j < kh; ++j) {
        for (std::size_t i = 0; i < kw; ++i) {
            const float k = kernel[j * kw + i];
            if (k == 0.0f)
                continue;
            for (std::size_t y = 0; y < height; ++y) {
                const float* p = paddedRow(y + j) + 3 * i;
                float* a = sum.data() + y * pitch;
                for (std::size_t n = 0; n < rowFloats; ++n)
                    a[n] += k * p[n];
            }
        }
    }
    return sum;
}

} // namespace Zantro::Proc
