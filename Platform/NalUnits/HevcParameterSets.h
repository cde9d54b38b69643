#pragma once

#include <NalUnits/NalUnits.h>

#include <cstddef>
#include <cstdint>

namespace Zantro::Core {
class DataBitInput;
}

// The HEVC decoder configuration: hvcC records (ISO/IEC 14496-15) and Annex B parameter sets.
// Failures throw CoreIface's Exception with the message as TagDescription.
namespace Zantro::Proc::CodecParsers {

// nal_unit_type of ITU-T H.265 table 7-1; UNRECOGNISED for reserved values and units shorter
// than the two-byte header.
enum HEVC_NALU_Types : std::uint8_t
{
    HEVC_NALU_TRAIL_N = 0,
    HEVC_NALU_TRAIL_R = 1,
    HEVC_NALU_TSA_N = 2,
    HEVC_NALU_TSA_R = 3,
    HEVC_NALU_STSA_N = 4,
    HEVC_NALU_STSA_R = 5,
    HEVC_NALU_RADL_N = 6,
    HEVC_NALU_RADL_R = 7,
    HEVC_NALU_RASL_N = 8,
    HEVC_NALU_RASL_R = 9,
    HEVC_NALU_BLA_W_LP = 16,
    HEVC_NALU_BLA_W_RADL = 17,
    HEVC_NALU_BLA_N_LP = 18,
    HEVC_NALU_IDR_W_RADL = 19,
    HEVC_NALU_IDR_N_LP = 20,
    HEVC_NALU_CRA = 21,
    HEVC_NALU_VPS = 32,
    HEVC_NALU_SPS = 33,
    HEVC_NALU_PPS = 34,
    HEVC_NALU_AUD = 35,
    HEVC_NALU_EOS = 36,
    HEVC_NALU_EOB = 37,
    HEVC_NALU_FD = 38,
    HEVC_NALU_SEI_PREFIX = 39,
    HEVC_NALU_SEI_SUFFIX = 40,
    HEVC_NALU_UNRECOGNISED = 64,
};

// The general part of profile_tier_level(), the byte groups as they stand in the stream.
struct HEVC_ProfileTierLevel
{
    std::uint8_t general_profile_space = 0;
    std::uint8_t general_tier_flag = 0;
    std::uint8_t general_profile_idc = 0;
    std::uint8_t general_profile_compatibility_flags[4] = {};
    std::uint8_t general_constraint_indicator_flags[6] = {};
    std::uint8_t general_level_idc = 0;
};

struct HEVC_VPS
{
    std::uint8_t vps_video_parameter_set_id = 0;
    std::uint8_t vps_max_sub_layers = 0; // vps_max_sub_layers_minus1 + 1
    std::uint8_t vps_temporal_id_nesting_flag = 0;
    HEVC_ProfileTierLevel profile_tier_level;
};

struct HEVC_SPS
{
    std::uint32_t sps_seq_parameter_set_id = 0;
    std::uint32_t chroma_format_idc = 0;
    std::uint32_t bit_depth_luma = 0;   // bit_depth_luma_minus8 + 8
    std::uint32_t bit_depth_chroma = 0; // bit_depth_chroma_minus8 + 8
    std::uint8_t sps_temporal_id_nesting_flag = 0;
};

// An hvcC record written with configurationVersion 0 (its profile byte 01 first), which
// RecoverHvcCHeader mends. Throws for 1 to 3 bytes.
bool NeedsHvcCRecovery(const std::uint8_t* data, std::size_t size);
// Shifts the version byte into place when the record needs it; false for a null or too short buffer.
bool RecoverHvcCHeader(std::uint8_t* data, std::size_t size);
bool IsHvcCHeader(const std::uint8_t* data, std::size_t size);
// 1 to 4, or 0 when the data is not an hvcC record.
std::size_t GetHvccNALULengthSize(const std::uint8_t* data, std::size_t size);
// Appends the NAL units of every array of the record, in record order.
void FindHvccHeaderNalus(const std::uint8_t* data, std::size_t size, NaluList& nalus);

HEVC_NALU_Types GetHEVCNaluType(const NaluRef& nalu);
bool IsHEVCVclNalu(const NaluRef& nalu);

// profile_tier_level(1, maxSubLayersMinus1) of H.265 clause 7.3.3; sub-layer values are skipped.
void HEVC_ParseProfileTierLevel(Core::DataBitInput& bits, std::uint32_t maxSubLayersMinus1, HEVC_ProfileTierLevel& ptl);
// The first VPS or SPS of Annex B data, read up to the last field kept. A truncated unit throws
// "truncated VPS" or "truncated SPS", a value beyond the standard's range "... out of range".
void HEVC_ParseVPS(const std::uint8_t* data, std::size_t size, HEVC_VPS& vps);
void HEVC_ParseSPS(const std::uint8_t* data, std::size_t size, HEVC_SPS& sps);

// An hvcC header as Annex B parameter sets after four-byte start codes; any other header as it is.
ConstBlobPtr HEVC_Extradata_hvcCtoAnnexB(const ConstBlobPtr& header);
// An hvcC record (four-byte lengths) from Annex B parameter sets.
ConstBlobPtr HEVC_Extradata_AnnexBtoHvcC(const ConstBlobPtr& header);
// An Annex B key frame without parameter sets gets the Annex B header in front; any other packet
// is returned as it is.
PacketPtr InsertHEVCExtradata(const PacketPtr& packet, const ConstBlobPtr& header);

} // namespace Zantro::Proc::CodecParsers
