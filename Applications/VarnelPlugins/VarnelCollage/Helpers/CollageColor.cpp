/*
 * Converts between QColor and a packed 32-bit colour; 0x80FF0000 unpacks to blue 255 with opacity
 * 128 and packs back to the same number.
 */
#include "CollageColor.h"

namespace Zantro::Varnel::VarnelCollage {

QColor ToQColor(std::uint32_t packed)
{
    return QColor(int(packed & 0xFF), int((packed >> 8) & 0xFF), int((packed >> 16) & 0xFF), int(packed >> 24));
}

std::uint32_t ToPacked(const QColor& color)
{
    return std::uint32_t(color.red()) | std::uint32_t(color.green()) << 8 | std::uint32_t(color.blue()) << 16 |
           std::uint32_t(color.alpha()) << 24;
}

} // namespace Zantro::Varnel::VarnelCollage
