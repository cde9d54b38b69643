/*
 * Reads HEVC parameter sets and converts decoder configuration between Annex B (NAL units after
 * start codes) and the hvcC record (a 23-byte head, then arrays of length-prefixed units). The
 * conversions, the parsers and the packet insertion depend on IsHvcCHeader to tell the two forms
 * apart. Going to hvcC, the VPS and SPS are parsed for the head and the units are regrouped by
 * type; going to Annex B, the units are only located and rewritten. NaluRef values point into the
 * source bytes, so that memory must outlive them.
 */
#include "HevcParameterSets.h"

#include "Internal/Errors.h"
#include "Internal/PacketBuilder.h"
#include "Internal/RbspReader.h"

#include <MediaKinds/BlobFF.h>

#include <ZantroIO/BitStreams.h>
#include <ZantroIO/DataStreams.h>

#include <algorithm>
#include <array>
#include <string>

namespace Zantro::Proc::CodecParsers {
namespace {

// Bytes before the first array: byte 21 ends with the length size, byte 22 is the number of
// arrays.
constexpr std::size_t HVCC_FIXED_SIZE = 23;

bool IsAnnexB(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        CODEC_PARSERS_THROW("Not enougth data to determine h264 format type");
    return (data[0] == 0 && data[1] == 0 && data[2] == 0 && data[3] == 1) ||
           (data[0] == 0 && data[1] == 0 && data[2] == 1);
}

bool IsHvcC(const ConstBlobPtr& header)
{
    return IsHvcCHeader(header->GetConstData(), header->GetSize());
}

// The result points into data. A missing type throws rather than giving an empty unit, so callers
// need no check.
NaluRef GetFirstNaluOfType(const std::uint8_t* data, std::size_t size, HEVC_NALU_Types type)
{
    if (IsHvcCHeader(data, size))
        CODEC_PARSERS_THROW("Finding HEVC NALUs in hvcC is not implemented yet");
    NaluList nalus;
    FindAnnexBNalus(data, size, nalus);
    for (const NaluRef& nalu : nalus) {
        if (GetHEVCNaluType(nalu) == type)
            return nalu;
    }
    CODEC_PARSERS_THROW("Can't find nalu of type " + std::to_string(static_cast<int>(type)));
}

} // namespace

bool NeedsHvcCRecovery(const std::uint8_t* data, std::size_t size)
{
    // The Annex B test also rejects buffers under four bytes, which makes data[0] readable. Past
    // this line the buffer has neither a start code nor a leading 1.
    if (IsAnnexB(data, size) || data[0] == 1)
        return false;
    const std::uint8_t* end = data + size;
    const std::uint8_t* first = std::find_if(data, end, [](std::uint8_t byte) { return byte != 0; });
    // Leading zeros before a 1 ask for recovery, as in 00 01 01 60, and so does a buffer of zeros
    // only; 00 05 01 60 does not. The end test must come first, as first is not readable there.
    return first == end || *first == 1;
}

bool RecoverHvcCHeader(std::uint8_t* data, std::size_t size)
{
    if (!data)
        return false;
    if (NeedsHvcCRecovery(data, size)) {
        if (size < 3)
            return false;
        data[0] = data[1];
        data[1] = data[2];
    }
    return true;
}

bool IsHvcCHeader(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        CODEC_PARSERS_THROW("Not enougth data to determine HEVC header type");
    // A first byte of 1 settles it at once; anything else needs at least four bytes, or the nested
    // Annex B test throws.
    return data[0] == 1 || NeedsHvcCRecovery(data, size);
}

std::size_t GetHvccNALULengthSize(const std::uint8_t* data, std::size_t size)
{
    if (!IsHvcCHeader(data, size))
        return 0;
    if (size < HVCC_FIXED_SIZE)
        CODEC_PARSERS_THROW("Not enougth data to determine HEVC NALU length size");
    // The low two bits hold the size minus one: 0xFF gives 3 + 1 = 4 bytes per length.
    return (data[21] & 3u) + 1;
}

void FindHvccHeaderNalus(const std::uint8_t* data, std::size_t size, NaluList& nalus)
{
    if (size < HVCC_FIXED_SIZE)
        CODEC_PARSERS_THROW("hvcC header is too small");
    if (data[0] != 1)
        CODEC_PARSERS_THROW("Unknown hvcC version");
    const unsigned arrays = data[22];
    std::size_t position = HVCC_FIXED_SIZE;
    for (unsigned a = 0; a < arrays; ++a) {
        // position never passes size, so the unsigned subtraction cannot wrap; each check below
        // keeps that true before position moves.
        if (size - position < 3)
            CODEC_PARSERS_THROW("hvcC header has wring structure");
        // The array's type byte at position is not used; bytes 00 02 after it mean two units.
        const unsigned count = (data[position + 1] << 8) | data[position + 2];
        position += 3;
        for (unsigned n = 0; n < count; ++n) {
            if (size - position < 2)
                CODEC_PARSERS_THROW("hvcC header has wrong structure");
            const std::size_t length = (data[position] << 8) | data[position + 1];
            position += 2;
            if (size - position < length)
                CODEC_PARSERS_THROW("hvcC header has wrong structure");
            nalus.emplace_back(data + position, length);
            position += length;
        }
    }
}

HEVC_NALU_Types GetHEVCNaluType(const NaluRef& nalu)
{
    if (nalu.second < 2)
        return HEVC_NALU_UNRECOGNISED;
    // The type sits in bits 1 to 6 of the first byte: 0x40 gives 32 (VPS), 0x42 gives 33 (SPS).
    const unsigned type = (nalu.first[0] >> 1) & 0x3F;
    // Reserved and unspecified numbers, such as 10 to 15 and 41 to 63, are not passed on as enum
    // values.
    if (type <= 9 || (type >= 16 && type <= 21) || (type >= 32 && type <= 40))
        return static_cast<HEVC_NALU_Types>(type);
    return HEVC_NALU_UNRECOGNISED;
}

bool IsHEVCVclNalu(const NaluRef& nalu)
{
    return GetHEVCNaluType(nalu) < HEVC_NALU_VPS;
}

void HEVC_ParseProfileTierLevel(Core::DataBitInput& bits, std::uint32_t maxSubLayersMinus1, HEVC_ProfileTierLevel& ptl)
{
    ptl.general_profile_space = static_cast<std::uint8_t>(bits.ReadBits(2));
    ptl.general_tier_flag = static_cast<std::uint8_t>(bits.ReadBits(1));
    ptl.general_profile_idc = static_cast<std::uint8_t>(bits.ReadBits(5));
    for (std::uint8_t& byte : ptl.general_profile_compatibility_flags)
        byte = static_cast<std::uint8_t>(bits.ReadBits(8));
    for (std::uint8_t& byte : ptl.general_constraint_indicator_flags)
        byte = static_cast<std::uint8_t>(bits.ReadBits(8));
    ptl.general_level_idc = static_cast<std::uint8_t>(bits.ReadBits(8));

    // The cap keeps the two seven-entry arrays in bounds whatever the caller passes.
    const unsigned n = std::min<std::uint32_t>(maxSubLayersMinus1, 7);
    bool profilePresent[7] = {};
    bool levelPresent[7] = {};
    for (unsigned i = 0; i < n; ++i) {
        profilePresent[i] = bits.ReadBits(1) != 0;
        levelPresent[i] = bits.ReadBits(1) != 0;
    }
    // Flags and padding together fill 16 bits: with n = 2, 4 flag bits and 12 padding bits.
    if (n > 0)
        bits.ReadBits(2 * (8 - n));
    // Sub-layer values are dropped but must be read, 88 bits of profile and 8 of level, or the
    // fields after this structure would be taken from the wrong place.
    for (unsigned i = 0; i < n; ++i) {
        if (profilePresent[i]) {
            bits.ReadBits(64);
            bits.ReadBits(24);
        }
        if (levelPresent[i])
            bits.ReadBits(8);
    }
}

void HEVC_ParseVPS(const std::uint8_t* data, std::size_t size, HEVC_VPS& vps)
{
    vps = HEVC_VPS();
    Internal::RbspReader reader(GetFirstNaluOfType(data, size, HEVC_NALU_VPS), "VPS");
    reader.Skip(16);
    vps.vps_video_parameter_set_id = static_cast<std::uint8_t>(reader.U(4));
    reader.Skip(8);
    const auto maxSubLayersMinus1 = static_cast<std::uint32_t>(reader.U(3));
    vps.vps_max_sub_layers = static_cast<std::uint8_t>(maxSubLayersMinus1 + 1);
    vps.vps_temporal_id_nesting_flag = static_cast<std::uint8_t>(reader.U(1));
    reader.Skip(16);
    HEVC_ParseProfileTierLevel(reader.Bits(), maxSubLayersMinus1, vps.profile_tier_level);
    reader.CheckComplete();
    // Seven sub-layers at most; the hvcC record's 3-bit count could not hold an eighth.
    if (maxSubLayersMinus1 > 6)
        CODEC_PARSERS_THROW("VPS value out of range: vps_max_sub_layers_minus1");
}

void HEVC_ParseSPS(const std::uint8_t* data, std::size_t size, HEVC_SPS& sps)
{
    sps = HEVC_SPS();
    Internal::RbspReader reader(GetFirstNaluOfType(data, size, HEVC_NALU_SPS), "SPS");
    reader.Skip(16);
    reader.Skip(4);
    const auto maxSubLayersMinus1 = static_cast<std::uint32_t>(reader.U(3));
    sps.sps_temporal_id_nesting_flag = static_cast<std::uint8_t>(reader.U(1));
    // Only read to reach the fields behind it; the hvcC head takes its profile and level from the
    // VPS.
    HEVC_ProfileTierLevel ignored;
    HEVC_ParseProfileTierLevel(reader.Bits(), maxSubLayersMinus1, ignored);
    sps.sps_seq_parameter_set_id = reader.UE(15, "sps_seq_parameter_set_id");
    sps.chroma_format_idc = reader.UE(3, "chroma_format_idc");
    // Only 4:4:4 streams carry this extra bit; reading it otherwise would shift everything that
    // follows.
    if (sps.chroma_format_idc == 3)
        reader.Skip(1);
    reader.UE();
    reader.UE();
    if (reader.U(1)) {
        for (int i = 0; i < 4; ++i)
            reader.UE();
    }
    // Coded as depth minus 8: a coded 2 means 10 bits. Nothing after the depths is needed, so
    // parsing ends here.
    sps.bit_depth_luma = reader.UE(8, "bit_depth_luma_minus8") + 8;
    sps.bit_depth_chroma = reader.UE(8, "bit_depth_chroma_minus8") + 8;
    reader.CheckComplete();
    if (maxSubLayersMinus1 > 6)
        CODEC_PARSERS_THROW("SPS value out of range: sps_max_sub_layers_minus1");
}

ConstBlobPtr HEVC_Extradata_hvcCtoAnnexB(const ConstBlobPtr& header)
{
    if (!IsHvcC(header))
        return header;
    const std::uint8_t* record = header->GetConstData();
    std::size_t size = header->GetSize();
    // Holds the repaired copy, as the blob is read-only. Declared out here because nalus may point
    // into it until AnnexBBlob has run.
    std::vector<std::uint8_t> recovered;
    if (NeedsHvcCRecovery(record, size)) {
        recovered.assign(record, record + size);
        if (!RecoverHvcCHeader(recovered.data(), recovered.size()) || recovered.empty())
            CODEC_PARSERS_THROW("Can't recover hvcc header");
        record = recovered.data();
    }
    NaluList nalus;
    FindHvccHeaderNalus(record, size, nalus);
    return Internal::AnnexBBlob(nalus);
}

ConstBlobPtr HEVC_Extradata_AnnexBtoHvcC(const ConstBlobPtr& header)
{
    const std::uint8_t* data = header->GetConstData();
    const std::size_t size = header->GetSize();
    HEVC_VPS vps;
    HEVC_SPS sps;
    // Both parsers throw when their unit is missing, so a record is never built without a VPS and
    // an SPS.
    HEVC_ParseVPS(data, size, vps);
    HEVC_ParseSPS(data, size, sps);
    // The record keeps depth - 8 in three bits: a deeper stream would be described as 8-bit.
    if (sps.bit_depth_luma > 15 || sps.bit_depth_chroma > 15)
        CODEC_PARSERS_THROW("SPS bit depth out of range for hvcC");

    static constexpr std::array<HEVC_NALU_Types, 5> ORDER{HEVC_NALU_VPS, HEVC_NALU_SPS, HEVC_NALU_PPS,
                                                          HEVC_NALU_SEI_PREFIX, HEVC_NALU_SEI_SUFFIX};
    std::array<NaluList, ORDER.size()> arrays;
    NaluList nalus;
    FindAnnexBNalus(data, size, nalus);
    for (const NaluRef& nalu : nalus) {
        const auto found = std::find(ORDER.begin(), ORDER.end(), GetHEVCNaluType(nalu));
        if (found == ORDER.end())
            continue;
        if (nalu.second > 0xFFFF)
            CODEC_PARSERS_THROW("NAL unit too long for hvcC");
        arrays[found - ORDER.begin()].push_back(nalu);
    }

    std::string record;
    {
        // The writer lives in its own scope, so it is flushed and gone before record is read.
        Core::DataBitOutput bits(Core::DataOutputString::Create(record));
        const HEVC_ProfileTierLevel& ptl = vps.profile_tier_level;
        bits.WriteBits(1, 8);
        bits.WriteBits(ptl.general_profile_space, 2);
        bits.WriteBits(ptl.general_tier_flag, 1);
        bits.WriteBits(ptl.general_profile_idc, 5);
        bits.WriteData(ptl.general_profile_compatibility_flags, sizeof(ptl.general_profile_compatibility_flags));
        bits.WriteData(ptl.general_constraint_indicator_flags, sizeof(ptl.general_constraint_indicator_flags));
        bits.WriteBits(ptl.general_level_idc, 8);
        bits.WriteBits(0xF000, 16);
        bits.WriteBits(0xFC, 8);
        bits.WriteBits(0xFC | sps.chroma_format_idc, 8);
        // Depths 8 to 15 already have bit 3 set, so the OR leaves the depth minus 8 in the low
        // three bits: 10 gives 0xFA, low bits 2.
        bits.WriteBits(0xF8 | sps.bit_depth_luma, 8);
        bits.WriteBits(0xF8 | sps.bit_depth_chroma, 8);
        bits.WriteBits(0, 16);
        bits.WriteBits(0, 2);
        bits.WriteBits(vps.vps_max_sub_layers, 3);
        bits.WriteBits(vps.vps_temporal_id_nesting_flag, 1);
        // Size minus one: 3 announces four-byte NAL unit lengths in the packets.
        bits.WriteBits(3, 2);
        // Must count just the arrays written below, where empty ones are skipped; a reader walks
        // exactly this many.
        bits.WriteBits(std::count_if(arrays.begin(), arrays.end(), [](const NaluList& a) { return !a.empty(); }), 8);
        for (std::size_t a = 0; a < arrays.size(); ++a) {
            if (arrays[a].empty())
                continue;
            if (arrays[a].size() > 0xFFFF)
                CODEC_PARSERS_THROW("too many NAL units for hvcC");
            bits.WriteBits(ORDER[a] & 0x3F, 8);
            bits.WriteBits(arrays[a].size(), 16);
            for (const NaluRef& nalu : arrays[a]) {
                bits.WriteBits(nalu.second, 16);
                bits.WriteData(nalu.first, nalu.second);
            }
        }
        bits.Flush();
    }
    ConstBlobPtr blob = BlobFF::Create(record.data(), record.size());
    if (!blob)
        CODEC_PARSERS_THROW("Can't create BlobFF");
    return blob;
}

PacketPtr InsertHEVCExtradata(const PacketPtr& packet, const ConstBlobPtr& header)
{
    if (!header || !packet || !packet->IsKeyFrame())
        return packet;
    if (IsHvcC(header))
        CODEC_PARSERS_THROW("Trying to insert hvcC extradata into annexB packet");
    const Internal::Payload payload = Internal::GetPayload(*packet);
    NaluList nalus;
    FindAnnexBNalus(payload.data, payload.size, nalus);
    for (const NaluRef& nalu : nalus) {
        const HEVC_NALU_Types type = GetHEVCNaluType(nalu);
        // One parameter set of any of these kinds is enough to leave the packet as it is, which
        // avoids repeating sets.
        if (type == HEVC_NALU_VPS || type == HEVC_NALU_SPS || type == HEVC_NALU_PPS)
            return packet;
    }
    // Sized for both parts, header first: a decoder needs the parameter sets before the slices.
    Internal::PacketBuilder builder(*packet, header->GetSize() + payload.size);
    builder.Append(header->GetConstData(), header->GetSize());
    builder.Append(payload.data, payload.size);
    return builder.Finish();
}

} // namespace Zantro::Proc::CodecParsers
