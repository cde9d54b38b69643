/*
 * Turns NAL units into new video packets and Annex B blobs. GetPayload gives a bounded view of a
 * packet's bytes. A PacketBuilder allocates the whole output at once, is filled front to back
 * through Append, and Finish adds the source's properties and gives the packet away. AnnexBBlob
 * sizes and fills a blob in the same two steps, without a source packet.
 */
#include "PacketBuilder.h"

#include "Errors.h"

#include <AvBridge/Packets.h>
#include <MediaKinds/BlobFF.h>

#include <ProcIface/ICodecFactory.h>

extern "C" {
#include <libavcodec/packet.h>
}

#include <algorithm>
#include <cstring>

namespace Zantro::Proc::CodecParsers::Internal {

const std::uint8_t START_CODE_4[4] = {0, 0, 0, 1};

Payload GetPayload(const IDataPacket& packet)
{
    Payload payload;
    packet.GetPayload(payload.blob);
    if (payload.blob) {
        // A reported size of zero or less counts as 0, and the blob's own size is the upper limit:
        // 100 reported over an 80-byte blob gives 80.
        const std::int32_t reported = packet.GetPayloadSize();
        payload.data = payload.blob->GetData();
        payload.size = std::min(payload.blob->GetSize(), reported > 0 ? static_cast<std::size_t>(reported) : 0u);
    }
    return payload;
}

PacketBuilder::PacketBuilder(const IDataPacket& source, std::size_t size) : source_(source), packet_(CreatePacket(size))
{
    if (!packet_)
        CODEC_PARSERS_THROW("Can't allocate new AVPacket");
    data_ = packet_->data;
    position_ = data_;
}

// The pieces appended must together fit the size given to the constructor: the write position
// moves on without looking at the end.
void PacketBuilder::Append(const void* bytes, std::size_t size)
{
    if (size == 0)
        return;
    std::memcpy(position_, bytes, size);
    position_ += size;
}

void PacketBuilder::AppendStartCode()
{
    Append(START_CODE_4, sizeof(START_CODE_4));
}

PacketPtr PacketBuilder::Finish()
{
    const AVPacket* source = source_.GetAVPacket();
    // The properties go in while packet_ still owns the packet; the move below hands it over, so
    // Finish is the last call on a builder.
    if (!source || av_packet_copy_props(packet_.get(), source) < 0)
        CODEC_PARSERS_THROW("Can't copy packet properties");
    auto packet = DataPacketFF::Create(std::move(packet_), MEDIA_VIDEO, source_.GetTime(), source_.GetDecodeTime(),
                                       source_.GetDuration());
    if (!packet)
        CODEC_PARSERS_THROW("Can't allocate new AVPacket");
    return packet;
}

BlobPtr AnnexBBlob(const NaluList& nalus)
{
    // Units of 10 and 3 bytes need 14 + 7 = 21 bytes, which the second loop fills exactly.
    std::size_t total = 0;
    for (const NaluRef& nalu : nalus)
        total += sizeof(START_CODE_4) + nalu.second;
    BlobPtr blob = BlobFF::Create(total);
    if (!blob)
        CODEC_PARSERS_THROW("Can't create BlobFF");
    std::uint8_t* out = blob->GetData();
    for (const NaluRef& nalu : nalus) {
        out = std::copy(std::begin(START_CODE_4), std::end(START_CODE_4), out);
        out = std::copy(nalu.first, nalu.first + nalu.second, out);
    }
    return blob;
}

} // namespace Zantro::Proc::CodecParsers::Internal
