#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace Zantro::Proc {

// Maps a pixel position (column, row) to the position the implode effect samples: positions
// on or outside the ellipse inscribed in the frame stay; inside it the offset from the centre
// is scaled by 1 + k(2d^3 - 3d^2 + 1), d the normalised radius, k = strength / 100 for mode 0
// and -0.5 strength / 100 for any other mode (mode 0 pushes outwards, the others pull in).
using RemappingFunction = std::function<std::pair<float, float>(int, int)>;

RemappingFunction MakeImplodeFunction(std::uint32_t width, std::uint32_t height, double strength, int mode);

} // namespace Zantro::Proc
