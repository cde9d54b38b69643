#pragma once

#include <ProcIface/ProcIfaceExport.h>

#include <cstdint>

namespace Zantro::Proc {

struct YuvSample
{
    std::uint8_t y = 0;
    std::uint8_t u = 128;
    std::uint8_t v = 128;
};

// BT.601 luma and chroma of an 8-bit RGB colour, rounded: full range (0-255, as JPEG) or
// limited range (luma 16-235, chroma 16-240). The planar luma/chroma formats use these.
PROCIFACE_EXPORT YuvSample RgbToYuv(std::uint8_t r, std::uint8_t g, std::uint8_t b, bool fullRange);

} // namespace Zantro::Proc
