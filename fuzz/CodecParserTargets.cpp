/*
 * Drives the H.264 and HEVC parsers and format converters with arbitrary bytes and checks
 * properties that must hold whatever the input. Where a target needs settings, it takes them from
 * the leading bytes and treats the rest as stream, header or payload. Parser calls mostly run
 * inside Guarded, which absorbs the exceptions expected of bad input, while Check aborts on a
 * broken property. Data moves through the helpers as NAL unit lists pointing into a buffer, or as
 * blobs and packets built afresh from the input.
 */
#include "CodecParserTargets.h"

#include <AvBridge/Packets.h>
#include <CodecParsers/H264CodecParser.h>
#include <CodecParsers/H264PTSRestorer.h>
#include <CodecParsers/HEVCCodecParser.h>
#include <ConfIface/IFormatCodec.h>
#include <CoreIface/Exception.h>
#include <MediaKinds/BlobFF.h>
#include <ZantroIO/BitStreams.h>
#include <ZantroIO/DataStreams.h>

extern "C" {
#include <libavcodec/packet.h>
}

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace Zantro::Fuzz {
namespace {

using namespace Proc::CodecParsers;
using Bytes = std::vector<std::uint8_t>;

// Kept apart from FuzzSupport so that the sanitizer build of these targets needs no Qt.
void Check(bool property, const char* what)
{
    if (!property) {
        // Ending the process instead of throwing means a property that fails inside Guarded cannot
        // be swallowed by its catch clauses.
        std::fprintf(stderr, "fuzz property failed: %s\n", what);
        std::abort();
    }
}

// Runs f; the parsers' own exceptions are the expected end of a bad input.
template <class F>
void Guarded(F&& f)
{
    // Other exception types, std::bad_alloc for one, pass through and end the run. What f wrote
    // before it threw stays, so callers may see half-filled results.
    try {
        f();
    } catch (const Exception&) {
    } catch (const std::logic_error&) {
    }
}

void CheckInside(const NaluList& nalus, const std::uint8_t* data, std::size_t size)
{
    // The length is compared with size first, so size - nalu.second cannot wrap round. In a
    // 10-byte buffer a 4-byte unit may start at offset 6 at the latest.
    for (const NaluRef& nalu : nalus)
        Check(nalu.first >= data && nalu.second <= size &&
                  nalu.first - data <= static_cast<std::ptrdiff_t>(size - nalu.second),
              "a NAL unit lies outside its buffer");
}

ConstBlobPtr Blob(const std::uint8_t* data, std::size_t size)
{
    return Proc::BlobFF::Create(data, size);
}

PacketPtr Packet(const std::uint8_t* data, std::size_t size, bool key, std::int64_t dts = 0)
{
    Proc::AVPacketPtr packet = Proc::CreatePacket(size);
    // An empty input may come with a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (size > 0)
        std::memcpy(packet->data, data, size);
    if (key)
        packet->flags |= AV_PKT_FLAG_KEY;
    return Proc::DataPacketFF::Create(std::move(packet), 1, Proc::IDataPacket::NO_TIMESTAMP, dts, 1);
}

// A null packet counts as empty, so a conversion that yields nothing still passes an upper bound
// on size.
std::size_t PayloadSize(const ConstPacketPtr& packet)
{
    return packet ? static_cast<std::size_t>(packet->GetPayloadSize()) : 0;
}

} // namespace

int FuzzCodecNalSplit(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // 0 selects start codes, 1 to 4 the width of the length field: a first byte of 7 gives 2.
    const std::size_t lengthSize = data[0] % 5;
    const Bytes stream(data + 1, data + size);
    NaluList nalus;
    if (lengthSize == 0) {
        FindAnnexBNalus(stream.data(), stream.size(), nalus);
        CheckInside(nalus, stream.data(), stream.size());
        return 0;
    }
    // Set only once FindMP4Nalus has returned, so it tells a full split from one cut short by an
    // exception. In a full split prefixes and payloads add up to the buffer: with 2-byte lengths,
    // 00 03 and three payload bytes make 2 + 3 = 5.
    bool complete = false;
    Guarded([&] {
        FindMP4Nalus(stream.data(), stream.size(), nalus, lengthSize);
        complete = true;
        std::size_t total = 0;
        for (const NaluRef& nalu : nalus)
            total += lengthSize + nalu.second;
        Check(total == stream.size(), "the length-prefixed units do not cover the buffer");
    });
    // After "out of range" the last unit listed is the one that ran past the end.
    if (!complete && !nalus.empty())
        nalus.pop_back();
    CheckInside(nalus, stream.data(), stream.size());
    Bytes rewritten = stream;
    Guarded([&] { WriteStartCodesInPlace(rewritten.data(), rewritten.size(), lengthSize); });
    Check(rewritten.size() == stream.size(), "the rewrite changed the size");
    return 0;
}

int FuzzCodecEmulation(const std::uint8_t* data, std::size_t size)
{
    // Runs outside Guarded, so an exception here counts as a failure. Removal only drops bytes,
    // hence the bound.
    const Bytes rbsp = RemoveEmulationPrevention(data, size);
    Check(rbsp.size() <= size, "the RBSP is longer than its NAL unit");
    return 0;
}

int FuzzCodecExpGolomb(const std::uint8_t* data, std::size_t size)
{
    Core::DataBitInput bits(Core::DataInputMemory::Create(data, size));
    // A code takes at least one bit, so 8 * size bounds how many fit. For one byte, eight 1-bit
    // codes bring i to 8, which still passes; the ninth read must overrun and end the loop.
    for (std::size_t i = 0; !bits.IsOverrun(); ++i) {
        Check(i <= 8 * size, "codes are read past the end");
        if (i % 2)
            ReadSE(bits);
        else
            ReadUE(bits);
    }
    return 0;
}

int FuzzCodecHvcC(const std::uint8_t* data, std::size_t size)
{
    Guarded([&] { IsHvcCHeader(data, size); });
    Guarded([&] { GetHvccNALULengthSize(data, size); });
    // The recovery writes into its buffer, and the input must stay as it is for the calls and the
    // comparison below.
    Bytes copy(data, data + size);
    Guarded([&] { RecoverHvcCHeader(copy.data(), copy.size()); });
    NaluList nalus;
    Guarded([&] { FindHvccHeaderNalus(data, size, nalus); });
    CheckInside(nalus, data, size);
    const ConstBlobPtr input = Blob(data, size);
    Guarded([&] {
        // The converter may hand back its input unchanged; otherwise each unit found above needs
        // at least 4 bytes, so three units mean 12 or more.
        const ConstBlobPtr annexB = HEVC_Extradata_hvcCtoAnnexB(input);
        Check(annexB == input || annexB->GetSize() >= nalus.size() * 4, "units were lost");
    });
    // Kept outside Guarded so that it also runs after a conversion that threw.
    Check(std::memcmp(input->GetConstData(), data, size) == 0, "the header was changed");
    return 0;
}

int FuzzCodecHevcParameterSets(const std::uint8_t* data, std::size_t size)
{
    HEVC_VPS vps;
    HEVC_SPS sps;
    Guarded([&] { HEVC_ParseVPS(data, size, vps); });
    Guarded([&] { HEVC_ParseSPS(data, size, sps); });
    // A round trip: a record that was written must be readable again and hold a unit. If the first
    // conversion throws, the rest is skipped.
    Guarded([&] {
        const ConstBlobPtr record = HEVC_Extradata_AnnexBtoHvcC(Blob(data, size));
        NaluList nalus;
        FindHvccHeaderNalus(record->GetConstData(), record->GetSize(), nalus);
        Check(!nalus.empty(), "the written hvcC holds no unit");
        HEVC_Extradata_hvcCtoAnnexB(record);
    });
    return 0;
}

int FuzzCodecH264ParameterSets(const std::uint8_t* data, std::size_t size)
{
    H264_SPS sps;
    H264_PPS pps;
    Guarded([&] { H264_ParseSPS(data, size, sps); });
    Guarded([&] { H264_ParsePPS(data, size, pps); });
    NaluList nalus;
    Guarded([&] { FindAvccHeaderNalus(data, size, nalus); });
    CheckInside(nalus, data, size);
    const ConstBlobPtr header = Blob(data, size);
    Guarded([&] { H264_GetParameterSetIdCount(header); });
    Guarded([&] { H264_MergeExtradata(header, header); });
    // Each result feeds the next conversion, so the later steps see only data the converters wrote
    // themselves.
    Guarded([&] {
        const ConstBlobPtr avcC = H264_Extradata_AnnexBtoMp4(header);
        const ConstBlobPtr annexB = H264_Extradata_Mp4toAnnexB(avcC);
        H264_Extradata_AnnexBtoMp4(annexB);
    });
    return 0;
}

int FuzzCodecConversions(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // Bits 0 and 1 hold the length width less one, bit 2 the key flag, bit 3 the codec: 0x0D means
    // 2-byte lengths, a key packet and H.264.
    const std::size_t lengthSize = (data[0] & 3) + 1;
    const bool key = (data[0] & 4) != 0;
    const std::string& codec =
        (data[0] & 8) ? Conf::IFormatCodecVideo::CODEC_ID_H264 : Conf::IFormatCodecVideo::CODEC_ID_H265;
    // Clamped to what is left: with 50 bytes of input and a second byte of 200, the header gets 48
    // and the payload none.
    const std::size_t headerSize = std::min<std::size_t>(data[1], size - 2);
    const std::uint8_t* headerData = data + 2;
    const std::uint8_t* payload = headerData + headerSize;
    const std::size_t payloadSize = size - 2 - headerSize;
    const ConstBlobPtr header = headerSize > 0 ? Blob(headerData, headerSize) : nullptr;

    // A start code takes 3 or 4 bytes, so only length fields that wide can be overwritten in
    // place; without a header, narrower ones leave the packet alone.
    Guarded([&] {
        const PacketPtr packet = Packet(payload, payloadSize, key);
        if (header)
            Mp4toAnnexB(packet, lengthSize, header, codec);
        else if (lengthSize > 2)
            Mp4toAnnexBInplace(packet, lengthSize);
        Check(PayloadSize(packet) == payloadSize, "the in-place rewrite changed the size");
    });
    // Nine payload bytes hold at most three 3-byte start codes, so the result may reach 9 + 3 = 12
    // bytes.
    Guarded([&] {
        const PacketPtr back = AnnexBtoMp4(Packet(payload, payloadSize, key), lengthSize);
        // Each unit loses a start code of at least 3 bytes and gains a length field of at most 4.
        Check(PayloadSize(back) <= payloadSize + payloadSize / 3, "the length-prefixed packet grew too much");
    });
    // Each call gets a packet of its own, so changes made by one cannot reach the next. The header
    // may be null in these two.
    Guarded([&] { InsertH264Extradata(Packet(payload, payloadSize, key), header); });
    Guarded([&] { InsertHEVCExtradata(Packet(payload, payloadSize, key), header); });
    if (headerSize > 0)
        Guarded([&] { InsertH264ParameterSets(Packet(payload, payloadSize, key), headerData, headerSize); });
    return 0;
}

int FuzzCodecFrameInfo(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t lengthSize = (data[0] & 3) + 1;
    const bool lengthPrefixed = (data[0] & 4) != 0;
    H264PTSRestorer restorer(lengthPrefixed, lengthSize);
    std::size_t begin = 1;
    std::int64_t dts = 0;
    // 0xFF separates packets and i == size closes the last one: after the settings byte, 41 42 FF
    // 43 gives packets 41 42 and 43. Adjacent separators give empty packets.
    for (std::size_t i = 1; i <= size; ++i) {
        if (i < size && data[i] != 0xFF)
            continue;
        // The increment happens before dts is passed on, so the packets carry none, 2, 3, none, 5,
        // 6 and so on, mixing missing and rising timestamps.
        const PacketPtr packet =
            Packet(data + begin, i - begin, false, (dts++ % 3) ? dts : Proc::IDataPacket::NO_TIMESTAMP);
        Guarded([&] { H264FrameInfoToString(H264_GetFrameInfo(packet, lengthPrefixed, lengthSize)); });
        Guarded([&] { restorer.AddPacket(packet); });
        // Drained after each packet and outside Guarded: an exception from GetPacket ends the run,
        // and the loop relies on an empty result coming at last.
        while (restorer.GetPacket().packet) {
        }
        begin = i + 1;
    }
    // The null packet follows the last real one, and whatever the restorer still gives out is then
    // drained.
    restorer.AddPacket(nullptr);
    while (restorer.GetPacket().packet) {
    }
    return 0;
}

} // namespace Zantro::Fuzz
