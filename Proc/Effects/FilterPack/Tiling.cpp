/*
 * Supplies the arithmetic of overlapping patches: the canvas size that a whole number of steps
 * fills, and the weights that fade one patch in over its neighbours. BuildBlendMask treats the top
 * strip, the left strip and the corner between them separately, using the same smooth curve S, and
 * leaves the other pixels as they were.
 */
#include "Tiling.h"

#include <cmath>

namespace Zantro::Proc {

namespace {

// The Hermite blend from a (t = 0) to e (t = 1), tangents 0; the byte is the low 8 bits.
std::uint8_t S(double t, double a, double e)
{
    // The two weights add up to 1. At t = 0.5 both are 0.5, so a = 15 and e = 255 give 135.
    const double h00 = (2 * t - 3) * t * t + 1;
    const double h01 = (3 - 2 * t) * t * t;
    return std::uint8_t(std::int64_t(h00 * a + h01 * e));
}

} // namespace

std::uint32_t GetTiledSize(std::uint32_t size, std::uint32_t patch, std::uint32_t overlap)
{
    if (size < patch)
        return patch;
    const std::uint32_t step = patch - overlap;
    // Size 600 with patch 200 and overlap 50 has step 150 and remainder 100, so it grows by 50 to
    // 650 = 200 + 3 * 150.
    const std::uint32_t rem = (size - patch) % step;
    return rem == 0 ? size : size + step - rem;
}

void BuildBlendMask(std::uint8_t* data, std::ptrdiff_t stride, std::uint32_t w, std::uint32_t h, std::uint32_t ox,
                    std::uint32_t oy, int hc, int vc)
{
    const auto at = [data, stride](std::uint32_t x, std::uint32_t y) -> std::uint8_t& {
        return data[std::ptrdiff_t(y) * stride + std::ptrdiff_t(x)];
    };
    // Rows rise from about 255 / oy at the top edge towards 255. If another column follows, the
    // last oy columns are cut diagonally, and row i keeps its constant value for i pixels more.
    if (vc != 0 && oy > 0) {
        const double a = double(255 / oy);
        const std::uint32_t left = hc != 0 ? ox : 0;
        const std::uint32_t right = hc != 2 ? oy : 0;
        if (left + right < w)
            for (std::uint32_t i = 0; i < oy && i < h; ++i) {
                const std::uint8_t v = S(double(i) / oy, a, 255);
                for (std::uint32_t x = left; x < w - right + (right > 0 ? i : 0) && x < w; ++x)
                    at(x, i) = v;
            }
        // Fills the triangle left by that cut: row j falls from its own weight towards 0 over its
        // last oy - j pixels.
        if (right > 0 && oy <= w)
            for (std::uint32_t j = 0; j < oy && j < h; ++j) {
                const double v = double(S(double(j) / oy, a, 255));
                for (std::uint32_t m = 1; m <= oy - j; ++m)
                    at(w - oy + j + m - 1, j) = S(double(m) / (oy - j + 1), v, 0);
            }
    }
    // The same scheme turned on its side: columns rise from the left edge, and the triangle lies
    // at the bottom unless this is the last row.
    if (hc != 0 && ox > 0) {
        const double a = double(255 / ox);
        const std::uint32_t top = vc != 0 ? oy : 0;
        const std::uint32_t bottom = vc != 2 ? ox : 0;
        if (bottom + top < h)
            for (std::uint32_t k = 0; k < ox && k < w; ++k) {
                const std::uint8_t u = S(double(k) / ox, a, 255);
                for (std::uint32_t y = top; y < h - bottom + (bottom > 0 ? k : 0) && y < h; ++y)
                    at(k, y) = u;
            }
        if (bottom > 0 && ox <= h)
            for (std::uint32_t k = 0; k < ox && k < w; ++k) {
                const double u = double(S(double(k) / ox, a, 255));
                for (std::uint32_t m = 1; m <= ox - k; ++m)
                    at(k, h - ox + k + m - 1) = S(double(m) / (ox - k + 1), u, 0);
            }
    }
    // The strips above start beyond this corner. Weights fall with the distance from its inner
    // end, from 255 to g, the mean starting weight of both strips (15 for overlaps of 16), and are
    // 0 past distance 1.
    if (hc != 0 && vc != 0 && ox > 0 && oy > 0) {
        const double g = double(std::uint8_t((255 / ox + 255 / oy) / 2));
        for (std::uint32_t r = 0; r < oy && r < h; ++r)
            for (std::uint32_t k = 0; k < ox && k < w; ++k) {
                const double dx = 1 - double(k) / ox;
                const double dy = 1 - double(r) / oy;
                const double d = dx * dx + dy * dy;
                at(k, r) = d <= 1 ? S(std::sqrt(d), 255, g) : 0;
            }
    }
}

} // namespace Zantro::Proc
