/*
 * Walks an image once, row by row, and fills the link strengths for a graph cut. At each pixel the
 * mark byte sets a terminal link, and the colour differences to the right and lower neighbours set
 * the links between pixels. Entries are written only where a mark or neighbour exists, so the
 * caller must pass a freshly built Capacities, whose zeros mean no link.
 */
#include "CutCapacities.h"

#include <cmath>

namespace Zantro::Proc::GridGraph {

namespace {

// A squared difference of 16 gives exp(-1) * 1024 + 1 = 377.7, so 377. The added 1 keeps very
// unlike neighbours linked, and the largest result, 1025, fits the 16-bit arrays.
int WeightOf(double squaredDifference)
{
    return int(std::exp(squaredDifference * -0.0625) * 1024.0 + 1.0);
}

} // namespace

int GreyWeight(int p, int r)
{
    const double d = double(p - r);
    return WeightOf(d * d);
}

int ColourWeight(const std::uint8_t* p, const std::uint8_t* r)
{
    double sum = 0.0;
    for (int c = 0; c < 3; ++c) {
        const double d = double(int(p[c]) - int(r[c]));
        sum += d * d;
    }
    return WeightOf(sum / 9.0);
}

// The other arrays take their size from source, so source must stay declared before them.
Capacities::Capacities(int w, int h)
    : width(w), height(h), source(std::size_t(w) * std::size_t(h)), sink(source.size()), right(source.size()),
      left(source.size()), down(source.size()), up(source.size())
{}

bool PrepareCapacities(const WeightImage& image, const std::uint8_t* marks, std::ptrdiff_t marksPitch, int foreground,
                       int background, Core::IProgressController& progress, Capacities& c)
{
    const int w = c.width;
    const int h = c.height;
    const auto pixel = [&image](int x, int y) {
        return image.data + std::ptrdiff_t(y) * image.pitch + std::ptrdiff_t(x) * image.bytesPerPixel +
               image.firstChannel;
    };
    const auto weight = [&image](const std::uint8_t* p, const std::uint8_t* r) {
        return std::int16_t(image.colour ? ColourWeight(p, r) : GreyWeight(*p, *r));
    };
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* markRow = marks + std::ptrdiff_t(y) * marksPitch;
        for (int x = 0; x < w; ++x) {
            if (progress.CheckForStop())
                return false;
            const std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const int m = markRow[x];
            if (m == foreground)
                c.source[i] = MARK_WEIGHT;
            else if (m == background)
                c.sink[i] = MARK_WEIGHT;
            const std::uint8_t* p = pixel(x, y);
            // Each pair is weighed once and stored in both directions. The last column's right
            // links and the first column's left links stay 0.
            if (x < w - 1) {
                const std::int16_t q = weight(p, pixel(x + 1, y));
                c.right[i] = q;
                c.left[i + 1] = q;
            }
            if (y < h - 1) {
                const std::int16_t q = weight(p, pixel(x, y + 1));
                c.down[i] = q;
                c.up[i + std::size_t(w)] = q;
            }
        }
        progress.IncProgress(1);
    }
    return true;
}

} // namespace Zantro::Proc::GridGraph
