#pragma once

#include <QImage>

namespace Zantro::Testing {

// How many pixels of two pictures of one size differ, colour and alpha compared whole (in
// ARGB32, whatever their formats); -1 when their sizes differ.
inline int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x)
            count += p[x] != q[x];
    }
    return count;
}

} // namespace Zantro::Testing
