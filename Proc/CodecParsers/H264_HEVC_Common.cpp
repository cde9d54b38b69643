/*
 * Turns length-prefixed H.264 and HEVC packets into Annex B. FindMP4Nalus walks the length fields
 * and underlies both routes: overwriting the fields in the packet's own payload, or building a new
 * packet. Mp4toAnnexB picks the route by length size and key flag, since a key frame needs room
 * for the parameter sets in front.
 */
#include "H264_HEVC_Common.h"

#include "H264CodecParser.h"
#include "HEVCCodecParser.h"

#include <ConfIface/IFormatCodec.h>
#include <NalUnits/Internal/Errors.h>
#include <NalUnits/Internal/PacketBuilder.h>

#include <cstring>

namespace Zantro::Proc::CodecParsers {
namespace {

const std::uint8_t START_CODE_3[3] = {0, 0, 1};

ConstBlobPtr HeaderToAnnexB(const ConstBlobPtr& header, const std::string& codecId)
{
    if (codecId == Conf::IFormatCodecVideo::CODEC_ID_H264)
        return H264_Extradata_Mp4toAnnexB(header);
    return HEVC_Extradata_hvcCtoAnnexB(header);
}

} // namespace

template <class Byte>
void FindMP4Nalus(Byte* data, std::size_t size, std::vector<std::pair<Byte*, std::size_t>>& nalus,
                  std::size_t lengthSize)
{
    // A length size of 0 passes this check, but then no length byte is read and any non-empty data
    // ends in "bad naluSize".
    if (lengthSize > 4)
        CODEC_PARSERS_THROW_LOGIC("bad length size");
    std::size_t position = 0;
    while (position < size) {
        // Comparing with the bytes left, not with position + lengthSize, cannot overflow, as
        // position never exceeds size here.
        if (size - position < lengthSize)
            CODEC_PARSERS_THROW_LOGIC("out of range");
        std::uint32_t naluSize = 0;
        // Lengths are big-endian: the bytes 0, 0, 1, 2 give 258.
        for (std::size_t i = 0; i < lengthSize; ++i)
            naluSize = (naluSize << 8) | data[position + i];
        if (naluSize == 0)
            CODEC_PARSERS_THROW_LOGIC("bad naluSize");
        position += lengthSize;
        // The unit carries its declared size, so after the "out of range" below the last entry may
        // reach past the buffer.
        nalus.emplace_back(data + position, naluSize);
        if (naluSize > size - position)
            CODEC_PARSERS_THROW_LOGIC("out of range");
        position += naluSize;
    }
}

// The template body is visible only in this file, so another Byte type needs its own instantiation
// here to link.
template void FindMP4Nalus<std::uint8_t>(std::uint8_t*, std::size_t, MutableNaluList&, std::size_t);
template void FindMP4Nalus<const std::uint8_t>(const std::uint8_t*, std::size_t, NaluList&, std::size_t);

void WriteStartCodesInPlace(std::uint8_t* data, std::size_t size, std::size_t lengthSize)
{
    MutableNaluList nalus;
    FindMP4Nalus(data, size, nalus, lengthSize);
    for (const MutableNaluRef& nalu : nalus) {
        std::uint8_t* field = nalu.first - lengthSize;
        if (lengthSize == 4)
            std::memcpy(field, Internal::START_CODE_4, 4);
        else
            std::memcpy(field, START_CODE_3, lengthSize);
    }
}

template <class Packet>
boost::intrusive_ptr<Packet> Mp4toAnnexBInplace(const boost::intrusive_ptr<Packet>& packet, std::size_t lengthSize)
{
    if (lengthSize < 3)
        CODEC_PARSERS_THROW_LOGIC("Invalid header size");
    // The payload is written even when Packet is const, so other holders of the packet see the
    // start codes too.
    const Internal::Payload payload = Internal::GetPayload(*packet);
    WriteStartCodesInPlace(payload.data, payload.size, lengthSize);
    return packet;
}

template <class Packet>
boost::intrusive_ptr<Packet> Mp4toAnnexB(const boost::intrusive_ptr<Packet>& packet, std::size_t lengthSize,
                                         const ConstBlobPtr& header, const std::string& codecId)
{
    if (lengthSize > 2 && !packet->IsKeyFrame())
        return Mp4toAnnexBInplace(packet, lengthSize);
    // An empty payload would get through FindMP4Nalus with length size 0, so the size is refused
    // here.
    if (lengthSize == 0)
        CODEC_PARSERS_THROW_LOGIC("Invalid header size");
    return InsertAnnexBHeader(packet, lengthSize, header, codecId);
}

PacketPtr InsertAnnexBHeader(const ConstPacketPtr& packet, std::size_t lengthSize, const ConstBlobPtr& header,
                             const std::string& codecId)
{
    // Converted for non-key frames as well, so a malformed header fails for them too, although its
    // bytes go only into key frames.
    const ConstBlobPtr annexBHeader = HeaderToAnnexB(header, codecId);
    const Internal::Payload payload = Internal::GetPayload(*packet);
    NaluList nalus;
    FindMP4Nalus<const std::uint8_t>(payload.data, payload.size, nalus, lengthSize);

    const bool key = packet->IsKeyFrame();
    // The sum mirrors the appends below and has to change with them. Units of 2 and 1 bytes in a
    // non-key frame need 4 + 2 + 4 + 1 = 11 bytes.
    std::size_t size = key ? annexBHeader->GetSize() : 0;
    for (const NaluRef& nalu : nalus)
        size += 4 + nalu.second;

    Internal::PacketBuilder builder(*packet, size);
    if (key)
        builder.Append(annexBHeader->GetConstData(), annexBHeader->GetSize());
    for (const NaluRef& nalu : nalus) {
        builder.AppendStartCode();
        builder.Append(nalu.first, nalu.second);
    }
    return builder.Finish();
}

template PacketPtr Mp4toAnnexBInplace<IDataPacket>(const PacketPtr&, std::size_t);
template ConstPacketPtr Mp4toAnnexBInplace<const IDataPacket>(const ConstPacketPtr&, std::size_t);
template PacketPtr Mp4toAnnexB<IDataPacket>(const PacketPtr&, std::size_t, const ConstBlobPtr&, const std::string&);
template ConstPacketPtr Mp4toAnnexB<const IDataPacket>(const ConstPacketPtr&, std::size_t, const ConstBlobPtr&,
                                                       const std::string&);

} // namespace Zantro::Proc::CodecParsers
