#pragma once

#include <cstdint>

namespace Zantro::Proc {

// The luma above which a pixel of the face region counts as glare, for the region's mean
// luma: 255 - floor(2 (255 - mean) / 3), so 255 for a white region and 85 for a black one.
constexpr std::uint8_t GlareThreshold(int meanLuma)
{
    return std::uint8_t(255 - (2 * (255 - meanLuma)) / 3);
}

} // namespace Zantro::Proc
