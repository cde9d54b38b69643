/*
 * Allocates FFmpeg packets with a payload of a given size, reporting failure as null.
 */
#include "Packets.h"

extern "C" {
#include <libavcodec/packet.h>
}

#include <limits>

namespace Zantro::Proc {

AVPacketPtr CreatePacket(std::size_t size)
{
    // av_new_packet takes an int, so the cast below must not truncate.
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return nullptr;
    AVPacketPtr packet(av_packet_alloc());
    if (!packet || av_new_packet(packet.get(), static_cast<int>(size)) < 0)
        return nullptr;
    return packet;
}

} // namespace Zantro::Proc
