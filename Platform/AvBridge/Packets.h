#pragma once

#include <AvBridge/AvBridgeExport.h>

#include <MediaKinds/DataPacketFF.h>

#include <cstddef>

namespace Zantro::Proc {

// A new packet whose reference-counted data buffer holds size bytes (uninitialised, FFmpeg's
// zeroed padding after them); null when it cannot be allocated.
AVBRIDGE_EXPORT AVPacketPtr CreatePacket(std::size_t size);

} // namespace Zantro::Proc
