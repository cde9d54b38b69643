/*
 * Lays a scaled cut-out over a picture, in place. ComposeOver scales the cut-out, finds where its
 * rectangle meets the picture and hands each shared pixel to OverPixel, which blends by both
 * alphas. Both images must hold four bytes a pixel, alpha last, since the pointers step by four.
 */
#include "CutoutComposite.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace Zantro::PictureCore::Internal {

namespace {

// One pixel of the composite. A cut-out is mostly opaque or clear and a photo background opaque:
// those pixels take the exact integer paths, the rest the general rule.
inline void OverPixel(std::uint8_t* b, const std::uint8_t* f)
{
    const int fa = f[3];
    if (fa == 255) {
        std::memcpy(b, f, 4);
        return;
    }
    const int ba = b[3];
    if (fa == 0) {
        // Colour left under two clear pixels is wiped, so the result is four zero bytes.
        if (ba == 0)
            std::memset(b, 0, 4);
        return;
    }
    if (ba == 255) {
        for (int c = 0; c < 3; ++c)
            b[c] = std::uint8_t((f[c] * fa + b[c] * (255 - fa) + 127) / 255);
        return;
    }
    // fa is above 0 here, so a cannot be 0. With both alphas 128, a is 0.502 + 0.25 = 0.752,
    // stored as 192.
    const double af = fa / 255.0;
    const double ab = ba / 255.0 * (1.0 - af);
    const double a = af + ab;
    for (int c = 0; c < 3; ++c)
        b[c] = cv::saturate_cast<std::uint8_t>((f[c] * af + b[c] * ab) / a);
    b[3] = cv::saturate_cast<std::uint8_t>(a * 255.0);
}

} // namespace

void ComposeOver(cv::Mat& back, const cv::Mat& fore, cv::Point2d centre, cv::Size size)
{
    if (size.width <= 0 || size.height <= 0 || fore.empty())
        return;
    cv::Mat scaled = fore;
    if (size != fore.size())
        cv::resize(fore, scaled, size, 0, 0, size.area() < fore.size().area() ? cv::INTER_AREA : cv::INTER_LINEAR);
    // A centre of 10 and a width of 5 give 7.5, rounded to a left edge of 8.
    const cv::Rect placed(int(std::lround(centre.x - size.width * 0.5)), int(std::lround(centre.y - size.height * 0.5)),
                          size.width, size.height);
    const cv::Rect visible = placed & cv::Rect(0, 0, back.cols, back.rows);
    if (visible.empty())
        return;
    cv::parallel_for_(cv::Range(visible.y, visible.y + visible.height), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            std::uint8_t* b = back.ptr<std::uint8_t>(y) + std::size_t(visible.x) * 4;
            // With placed.x at -3, visible.x is 0 and reading starts at the fourth pixel.
            const std::uint8_t* f = scaled.ptr<std::uint8_t>(y - placed.y) + std::size_t(visible.x - placed.x) * 4;
            for (int x = 0; x < visible.width; ++x)
                OverPixel(b + std::size_t(x) * 4, f + std::size_t(x) * 4);
        }
    });
}

} // namespace Zantro::PictureCore::Internal
