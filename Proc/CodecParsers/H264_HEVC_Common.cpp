#include "H264_HEVC_Common.h"

#include "H264CodecParser.h"
#include "HEVCCodecParser.h"
#include "Internal/Errors.h"
#include "Internal/PacketBuilder.h"

#include <ConfIface/IFormatCodec.h>

#include <ZantroIO/BitStreams.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace Zantro::Proc::CodecParsers {
namespace {

const std::uint8_t START_CODE_3[3] = {0, 0, 1};

// The first three-byte start code at or after from, or end.
const std::uint8_t* FindStartCode(const std::uint8_t* from, const std::uint8_t* end)
{
    return std::search(from, end, std::begin(START_CODE_3), std::end(START_CODE_3));
}

ConstBlobPtr HeaderToAnnexB(const ConstBlobPtr& header, const std::string& codecId)
{
    if (codecId == Conf::IFormatCodecVideo::CODEC_ID_H264)
        return H264_Extradata_Mp4toAnnexB(header);
    return HEVC_Extradata_hvcCtoAnnexB(header);
}

} // namespace

void FindAnnexBNalus(const std::uint8_t* data, std::size_t size, NaluList& nalus)
{
    if (size == 0)
        return;
    const std::uint8_t* end = data + size;
    const std::uint8_t* code = FindStartCode(data, end);
    while (code != end) {
        const std::uint8_t* begin = code + sizeof(START_CODE_3);
        if (begin == end)
            break;
        const std::uint8_t* next = FindStartCode(begin, end);
        const std::uint8_t* last = next;
        if (next != end && next > begin && next[-1] == 0)
            --last;
        nalus.emplace_back(begin, static_cast<std::size_t>(last - begin));
        code = next;
    }
}

template <class Byte>
void FindMP4Nalus(Byte* data, std::size_t size, std::vector<std::pair<Byte*, std::size_t>>& nalus,
                  std::size_t lengthSize)
{
    if (lengthSize > 4)
        CODEC_PARSERS_THROW_LOGIC("bad length size");
    std::size_t position = 0;
    while (position < size) {
        if (size - position < lengthSize)
            CODEC_PARSERS_THROW_LOGIC("out of range");
        std::uint32_t naluSize = 0;
        for (std::size_t i = 0; i < lengthSize; ++i)
            naluSize = (naluSize << 8) | data[position + i];
        if (naluSize == 0)
            CODEC_PARSERS_THROW_LOGIC("bad naluSize");
        position += lengthSize;
        nalus.emplace_back(data + position, naluSize);
        if (naluSize > size - position)
            CODEC_PARSERS_THROW_LOGIC("out of range");
        position += naluSize;
    }
}

template void FindMP4Nalus<std::uint8_t>(std::uint8_t*, std::size_t, MutableNaluList&, std::size_t);
template void FindMP4Nalus<const std::uint8_t>(const std::uint8_t*, std::size_t, NaluList&, std::size_t);

std::vector<std::uint8_t> RemoveEmulationPrevention(const std::uint8_t* data, std::size_t size)
{
    static const std::uint8_t EMULATION[3] = {0, 0, 3};
    std::vector<std::uint8_t> rbsp;
    rbsp.reserve(size);
    const std::uint8_t* position = data;
    const std::uint8_t* end = data + size;
    while (position < end) {
        const std::uint8_t* found = std::search(position, end, std::begin(EMULATION), std::end(EMULATION));
        if (found == end || end - found < 4) {
            rbsp.insert(rbsp.end(), position, end);
            break;
        }
        if (found[3] > 3) {
            rbsp.insert(rbsp.end(), position, found + 4);
            position = found + 4;
        } else {
            rbsp.insert(rbsp.end(), position, found + 2);
            position = found + 3;
        }
    }
    return rbsp;
}

std::uint32_t ReadUE(Core::DataBitInput& bits)
{
    unsigned zeros = 0;
    while (bits.ReadBits(1) == 0) {
        if (++zeros == 32)
            return 0xFFFFFFFFu;
    }
    return static_cast<std::uint32_t>((std::uint64_t{1} << zeros) - 1 + bits.ReadBits(zeros));
}

std::int64_t ReadSE(Core::DataBitInput& bits)
{
    const std::int64_t k = ReadUE(bits);
    return (k & 1) ? (k + 1) / 2 : -(k / 2);
}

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
    if (lengthSize == 0)
        CODEC_PARSERS_THROW_LOGIC("Invalid header size");
    return InsertAnnexBHeader(packet, lengthSize, header, codecId);
}

PacketPtr InsertAnnexBHeader(const ConstPacketPtr& packet, std::size_t lengthSize, const ConstBlobPtr& header,
                             const std::string& codecId)
{
    const ConstBlobPtr annexBHeader = HeaderToAnnexB(header, codecId);
    const Internal::Payload payload = Internal::GetPayload(*packet);
    NaluList nalus;
    FindMP4Nalus<const std::uint8_t>(payload.data, payload.size, nalus, lengthSize);

    const bool key = packet->IsKeyFrame();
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

template <class Packet>
boost::intrusive_ptr<Packet> AnnexBtoMp4(const boost::intrusive_ptr<Packet>& packet, std::size_t lengthSize)
{
    if (!packet)
        return nullptr;
    if (lengthSize == 0 || lengthSize > 4)
        CODEC_PARSERS_THROW_LOGIC("Invalid header size");
    const Internal::Payload payload = Internal::GetPayload(*packet);
    NaluList nalus;
    FindAnnexBNalus(payload.data, payload.size, nalus);

    const std::uint64_t largest = (std::uint64_t{1} << (8 * lengthSize)) - 1;
    std::size_t size = 0;
    for (const NaluRef& nalu : nalus) {
        if (nalu.second > largest)
            CODEC_PARSERS_THROW("NAL unit too long for the length field");
        if (nalu.second > 0)
            size += lengthSize + nalu.second;
    }

    Internal::PacketBuilder builder(*packet, size);
    for (const NaluRef& nalu : nalus) {
        if (nalu.second == 0)
            continue;
        std::uint8_t field[4];
        for (std::size_t i = 0; i < lengthSize; ++i)
            field[i] = static_cast<std::uint8_t>(nalu.second >> (8 * (lengthSize - 1 - i)));
        builder.Append(field, lengthSize);
        builder.Append(nalu.first, nalu.second);
    }
    return builder.Finish();
}

template PacketPtr Mp4toAnnexBInplace<IDataPacket>(const PacketPtr&, std::size_t);
template ConstPacketPtr Mp4toAnnexBInplace<const IDataPacket>(const ConstPacketPtr&, std::size_t);
template PacketPtr Mp4toAnnexB<IDataPacket>(const PacketPtr&, std::size_t, const ConstBlobPtr&, const std::string&);
template ConstPacketPtr Mp4toAnnexB<const IDataPacket>(const ConstPacketPtr&, std::size_t, const ConstBlobPtr&,
                                                       const std::string&);
template PacketPtr AnnexBtoMp4<IDataPacket>(const PacketPtr&, std::size_t);
template ConstPacketPtr AnnexBtoMp4<const IDataPacket>(const ConstPacketPtr&, std::size_t);

} // namespace Zantro::Proc::CodecParsers
