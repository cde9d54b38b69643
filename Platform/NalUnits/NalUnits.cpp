/*
 * Splits Annex B data into NAL units, strips emulation prevention, decodes Exp-Golomb numbers and
 * reframes packets with length fields. FindAnnexBNalus hands out pointers into the caller's bytes,
 * so AnnexBtoMp4 holds the source payload until they are copied. It walks the units twice, first
 * to size the new packet and then to fill it.
 */
#include "NalUnits.h"

#include "Internal/Errors.h"
#include "Internal/PacketBuilder.h"

#include <ZantroIO/BitStreams.h>

#include <algorithm>
#include <iterator>

namespace Zantro::Proc::CodecParsers {
namespace {

const std::uint8_t START_CODE_3[3] = {0, 0, 1};

// The first three-byte start code at or after from, or end.
const std::uint8_t* FindStartCode(const std::uint8_t* from, const std::uint8_t* end)
{
    return std::search(from, end, std::begin(START_CODE_3), std::end(START_CODE_3));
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
        // A start code that ends the data opens no unit, not even an empty one.
        if (begin == end)
            break;
        const std::uint8_t* next = FindStartCode(begin, end);
        const std::uint8_t* last = next;
        // In 00 00 01 65 88 00 00 00 01 41 the search stops at the second 00 of the longer start
        // code; cutting the zero before it leaves the unit 65 88. The last unit runs to the end of
        // the data uncut.
        if (next != end && next > begin && next[-1] == 0)
            --last;
        nalus.emplace_back(begin, static_cast<std::size_t>(last - begin));
        code = next;
    }
}

std::vector<std::uint8_t> RemoveEmulationPrevention(const std::uint8_t* data, std::size_t size)
{
    static const std::uint8_t EMULATION[3] = {0, 0, 3};
    std::vector<std::uint8_t> rbsp;
    rbsp.reserve(size);
    const std::uint8_t* position = data;
    const std::uint8_t* end = data + size;
    while (position < end) {
        const std::uint8_t* found = std::search(position, end, std::begin(EMULATION), std::end(EMULATION));
        // With no byte after the 03 there is nothing to judge it by, so a closing 00 00 03 is kept
        // with the rest.
        if (found == end || end - found < 4) {
            rbsp.insert(rbsp.end(), position, end);
            break;
        }
        if (found[3] > 3) {
            rbsp.insert(rbsp.end(), position, found + 4);
            position = found + 4;
        } else {
            // The search resumes at the byte after the 03, since that byte may begin the next
            // pattern: 00 00 03 00 00 03 01 becomes 00 00 00 00 01.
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
        // The limit also ends the loop past the end of the data, where the reader gives only
        // zeros. With at most 31 zeros the largest real value is 0xFFFFFFFE, so the returned
        // marker can't be mistaken for one.
        if (++zeros == 32)
            return 0xFFFFFFFFu;
    }
    // The bits 00101 have two leading zeros and the suffix 01, which gives 4 - 1 + 1 = 4.
    return static_cast<std::uint32_t>((std::uint64_t{1} << zeros) - 1 + bits.ReadBits(zeros));
}

std::int64_t ReadSE(Core::DataBitInput& bits)
{
    // Codes 1, 2, 3, 4 map to 1, -1, 2, -2. In 64 bits, k + 1 can't overflow even for 0xFFFFFFFF.
    const std::int64_t k = ReadUE(bits);
    return (k & 1) ? (k + 1) / 2 : -(k / 2);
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

    // Two-byte fields allow 65535. The 64-bit type is needed for four-byte fields, where the shift
    // is by 32.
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
        // The highest byte goes first: 300 bytes with a two-byte field gives 01 2C.
        std::uint8_t field[4];
        for (std::size_t i = 0; i < lengthSize; ++i)
            field[i] = static_cast<std::uint8_t>(nalu.second >> (8 * (lengthSize - 1 - i)));
        builder.Append(field, lengthSize);
        builder.Append(nalu.first, nalu.second);
    }
    return builder.Finish();
}

// The template's body is visible only here, so callers can link just these two packet types.
template PacketPtr AnnexBtoMp4<IDataPacket>(const PacketPtr&, std::size_t);
template ConstPacketPtr AnnexBtoMp4<const IDataPacket>(const ConstPacketPtr&, std::size_t);

} // namespace Zantro::Proc::CodecParsers
