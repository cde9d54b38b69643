#pragma once

// The arithmetic of the edge remove effect, apart so that tests reach it.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Zantro::Proc::Cutout {

// Mask value j to opacity: (j 255) / maxValue up to maxValue, 255 above. maxValue in 1 to 255.
std::array<std::uint8_t, 256> EdgeOpacityTable(int maxValue);

// The offsets across the stroke, walked in order per side: 0 .. radius - 1 on the first,
// -1 .. -(radius - 1) on the second.
std::array<std::vector<int>, 2> EdgeWalkSides(int radius);

// The pixel at offset b across the stroke from (x, y), the stroke's direction (ux, uy):
// rounded halves away from zero.
std::pair<int, int> EdgeWalkPixel(double x, double y, double ux, double uy, int b);

} // namespace Zantro::Proc::Cutout
