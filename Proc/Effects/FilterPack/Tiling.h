#pragma once

// The grid of the Cutter and the Stitcher: frames cut into patches that overlap their
// neighbours, and the weight masks that cross-fade the overlaps when they are stitched back.

#include <cstddef>
#include <cstdint>

namespace Zantro::Proc {

// The smallest value not below size of the form patch + k (patch - overlap), k >= 0; overlap
// must be below patch.
std::uint32_t GetTiledSize(std::uint32_t size, std::uint32_t patch, std::uint32_t overlap);

// Writes the blend weights of a patch of position class hc (column) and vc (row) into a w x h
// plane that holds 255 everywhere: 0 for the first column (row), 2 for the last, 1 between. A
// patch fades in over those left of and above it across ox (oy) pixels; its right and bottom
// stay 255 for the next patches to blend over.
void BuildBlendMask(std::uint8_t* data, std::ptrdiff_t stride, std::uint32_t w, std::uint32_t h, std::uint32_t ox,
                    std::uint32_t oy, int hc, int vc);

} // namespace Zantro::Proc
