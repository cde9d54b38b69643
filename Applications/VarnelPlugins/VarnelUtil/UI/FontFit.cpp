/*
 * Scales fonts and tries ever smaller sizes, largest first, until the caller's test accepts one.
 */
#include "FontFit.h"

#include <algorithm>

namespace Zantro::Varnel {

QFont ScaledFont(const QFont& font, double factor)
{
    QFont scaled = font;
    // Qt reports a pixel size of -1 for a font set in points.
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, int(font.pixelSize() * factor + 0.5)));
    else
        scaled.setPointSizeF(font.pointSizeF() * factor);
    return scaled;
}

std::optional<QFont> ShrunkToFit(const QFont& font, double smallest, int steps,
                                 const std::function<bool(const QFont&)>& fits)
{
    for (int step = 0; step <= steps; ++step) {
        // With smallest 0.75 and 5 steps, the factors run 1, 0.95, 0.9 down to 0.75.
        const QFont candidate = step == 0 ? font : ScaledFont(font, 1.0 - (1.0 - smallest) * step / steps);
        if (fits(candidate))
            return candidate;
    }
    return std::nullopt;
}

} // namespace Zantro::Varnel
