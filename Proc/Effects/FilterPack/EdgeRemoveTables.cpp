/*
 * Computes the opacity lookup, side offsets and pixel positions for walking across a stroke; its
 * functions share no state.
 */
#include "EdgeRemoveTables.h"

#include <cmath>

namespace Zantro::Proc::Cutout {

std::array<std::uint8_t, 256> EdgeOpacityTable(int maxValue)
{
    std::array<std::uint8_t, 256> table;
    // The division rounds down: with maxValue 100, j = 50 gives 12750 / 100 = 127.
    for (int j = 0; j < 256; ++j)
        table[std::size_t(j)] = j <= maxValue ? std::uint8_t(j * 255 / maxValue) : 255;
    return table;
}

std::array<std::vector<int>, 2> EdgeWalkSides(int radius)
{
    std::array<std::vector<int>, 2> sides;
    for (int b = 0; b < radius; ++b)
        sides[0].push_back(b);
    // Starting at -1 leaves offset 0 to the first side alone; radius 1 makes this side empty.
    for (int b = -1; b > -radius; --b)
        sides[1].push_back(b);
    return sides;
}

std::pair<int, int> EdgeWalkPixel(double x, double y, double ux, double uy, int b)
{
    return {int(std::lround(x + uy * b)), int(std::lround(y - ux * b))};
}

} // namespace Zantro::Proc::Cutout
