#pragma once

#include <VarnelCollage/VarnelCollageExport.h>

#include <QColor>

#include <cstdint>

namespace Zantro::Varnel::VarnelCollage {

// The engine's packed colour of a collage (red in the lowest byte, opacity in the highest).
VARNELCOLLAGE_EXPORT QColor ToQColor(std::uint32_t packed);
VARNELCOLLAGE_EXPORT std::uint32_t ToPacked(const QColor& color);

} // namespace Zantro::Varnel::VarnelCollage
