/*
 * Finds the bounding box of the pixels whose alpha is not zero in one pass over the rows, then
 * cuts that box out of the image as it was passed in, so the result keeps the caller's pixel
 * format and not the ARGB32 used for scanning.
 */
#include "TrimTransparentMargins.h"

#include <algorithm>

namespace Zantro::Varnel::VarnelCopyPaste {

QImage TrimTransparentMargins(const QImage& image)
{
    // Checked first: the corner reads below need a pixel.
    if (image.width() <= 0 || image.height() <= 0)
        return {};
    if (!image.hasAlphaChannel())
        return image;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width();
    const int h = argb.height();
    const auto alpha = [&argb](int x, int y) {
        return qAlpha(reinterpret_cast<const QRgb*>(argb.constScanLine(y))[x]);
    };
    if (alpha(0, 0) && alpha(w - 1, 0) && alpha(0, h - 1) && alpha(w - 1, h - 1))
        return image;
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        // Rows are read through their own stride: lines may be padded.
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        int first = 0;
        while (first < w && qAlpha(line[first]) == 0)
            ++first;
        if (first == w)
            continue;
        int last = w - 1;
        // Needs no bounds check: the scan above found a non-transparent pixel in this row, so the
        // loop stops there at the latest.
        while (qAlpha(line[last]) == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0)
        return {};
    // Both edges are inclusive, hence the + 1: left 17 and right 176 give a width of 160.
    return image.copy(left, top, right - left + 1, bottom - top + 1);
}

} // namespace Zantro::Varnel::VarnelCopyPaste
