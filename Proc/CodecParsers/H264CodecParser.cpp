/*
 * Parses H.264 parameter sets and slice headers, converts codec headers between the avcC record of
 * MP4 and the Annex B start-code form, and puts parameter sets into key-frame packets. The first
 * byte of a header decides its form; after that the functions work on lists of NAL units, each a
 * pointer and a length into the caller's buffer, which must outlive the list. Parameter sets are
 * read field by field in bitstream order and finished with CheckComplete. Input that is rejected
 * here is reported through CODEC_PARSERS_THROW.
 */
#include "H264CodecParser.h"

#include <MediaKinds/BlobFF.h>
#include <NalUnits/Internal/Errors.h>
#include <NalUnits/Internal/PacketBuilder.h>
#include <NalUnits/Internal/RbspReader.h>

#include <ZantroIO/BitStreams.h>
#include <ZantroIO/DataStreams.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

namespace Zantro::Proc::CodecParsers {
namespace {

// Six bytes up to and including the SPS count, plus one for the PPS count: a record without any
// sets.
constexpr std::size_t AVCC_FIXED_SIZE = 7;
// Limits of clause 7.4.2 and table A-1 (MaxFS of levels 6 to 6.2, the largest picture of any level).
constexpr std::uint32_t MAX_REF_FRAMES_IN_POC_CYCLE = 255;
constexpr std::uint32_t MAX_CPB_CNT_MINUS1 = 31;
constexpr std::uint32_t MAX_SLICE_GROUPS_MINUS1 = 7;
constexpr std::uint32_t MAX_PIC_SIZE_IN_MAP_UNITS_MINUS1 = 139264 - 1;

const std::array<const char*, 10> NALU_NAMES{"U",   "Non-IDR", "Part. A", "Part. B", "Part. C",
                                             "IDR", "SEI",     "SPS",     "PPS",     "AUD"};
// Shifted by one against slice_type: H264FrameInfoToString adds 1, so 0 finds "P" and -1 finds
// "U". NALU_NAMES is indexed by the type itself.
const std::array<const char*, 6> SLICE_NAMES{"U", "P", "B", "I", "SP", "SI"};

// The type is the low five bits of the first byte: 0x67 & 0x1F is 7, an SPS. The unit must not be
// empty, so callers test its length first.
NALUTypes GetType(const NaluRef& nalu)
{
    return static_cast<NALUTypes>(nalu.first[0] & 0x1F);
}

bool IsAvcC(const ConstBlobPtr& header)
{
    return IsAvcCHeader(header->GetConstData(), header->GetSize());
}

NaluList ListHeaderNalus(const std::uint8_t* data, std::size_t size)
{
    NaluList nalus;
    if (IsAvcCHeader(data, size))
        FindAvccHeaderNalus(data, size, nalus);
    else
        FindAnnexBNalus(data, size, nalus);
    return nalus;
}

// Later units of the same type are ignored. Units under 2 bytes are passed over, so the result has
// at least one byte behind its NAL header; it points into data.
NaluRef GetFirstNaluOfType(const std::uint8_t* data, std::size_t size, NALUTypes type)
{
    for (const NaluRef& nalu : ListHeaderNalus(data, size)) {
        if (nalu.second >= 2 && GetType(nalu) == type)
            return nalu;
    }
    CODEC_PARSERS_THROW("Can't find nalu of type " + std::to_string(static_cast<int>(type)));
}

bool IsHighProfile(std::uint8_t profile)
{
    static constexpr std::array<std::uint8_t, 13> HIGH{100, 110, 122, 244, 44, 83, 86, 118, 128, 138, 139, 134, 135};
    return std::find(HIGH.begin(), HIGH.end(), profile) != HIGH.end();
}

// scaling_list() of clause 7.3.2.1.1.1, read and dropped.
void SkipScalingList(Internal::RbspReader& reader, int size)
{
    std::int64_t lastScale = 8;
    std::int64_t nextScale = 8;
    for (int j = 0; j < size && nextScale != 0; ++j) {
        // In C++ % keeps the sign, so the second modulo brings the sum into 0 to 255: 8 with a
        // delta of -10 gives -2, then 254. A result of 0 ends the coded deltas, and reading on
        // would consume bits of the next field.
        nextScale = ((lastScale + reader.SE()) % 256 + 256) % 256;
        if (nextScale != 0)
            lastScale = nextScale;
    }
}

void ReadHighProfileFields(Internal::RbspReader& reader, H264_SPS& sps)
{
    // The value 3 (4:4:4) adds separate_colour_plane_flag and raises the scaling lists from 8 to
    // 12. The first six lists have 16 entries, the others 64.
    sps.chroma_format_idc = reader.UE(3, "chroma_format_idc");
    if (sps.chroma_format_idc == 3)
        sps.separate_colour_plane_flag = static_cast<std::uint8_t>(reader.U(1));
    sps.bit_depth_luma_minus8 = reader.UE();
    sps.bit_depth_chroma_minus8 = reader.UE();
    sps.qpprime_y_zero_transform_bypass_flag = static_cast<std::uint8_t>(reader.U(1));
    sps.seq_scaling_matrix_present_flag = static_cast<std::uint8_t>(reader.U(1));
    if (!sps.seq_scaling_matrix_present_flag)
        return;
    const int lists = sps.chroma_format_idc != 3 ? 8 : 12;
    for (int i = 0; i < lists; ++i) {
        if (reader.U(1))
            SkipScalingList(reader, i < 6 ? 16 : 64);
    }
}

// The ue(v) readers of the VUI and HRD work on a bare bit reader: range errors name the SPS.
std::uint32_t ReadUEUpTo(Core::DataBitInput& bits, std::uint32_t largest, const char* name)
{
    const std::uint32_t value = ReadUE(bits);
    // Reading past the end can also yield a value out of range, so the overrun is tested first to
    // report truncation as the cause.
    if (value > largest) {
        if (bits.IsOverrun())
            CODEC_PARSERS_THROW("truncated SPS");
        CODEC_PARSERS_THROW(std::string("SPS value out of range: ") + name);
    }
    return value;
}

template <class T>
T Bits(Core::DataBitInput& bits, unsigned count)
{
    return static_cast<T>(bits.ReadBits(count));
}

void WriteByte(Core::IDataWriter& out, unsigned byte)
{
    const auto value = static_cast<std::uint8_t>(byte);
    out.Write(&value, 1);
}

// A 16-bit length and the NAL unit, as both arrays of an avcC record hold them.
void WriteParameterSet(Core::IDataWriter& out, const NaluRef& nalu)
{
    // The length is written in 16 bits, high byte first: 0x0123 becomes 01 23, while 0x10000 would
    // be stored as 0.
    if (nalu.second > 0xFFFF)
        CODEC_PARSERS_THROW("parameter set too long for avcC");
    WriteByte(out, static_cast<unsigned>(nalu.second >> 8));
    WriteByte(out, static_cast<unsigned>(nalu.second & 0xFF));
    out.Write(nalu.first, nalu.second);
}

ConstBlobPtr MakeBlob(const std::string& bytes)
{
    ConstBlobPtr blob = BlobFF::Create(bytes.data(), bytes.size());
    if (!blob)
        CODEC_PARSERS_THROW("Can't create BlobFF");
    return blob;
}

} // namespace

// An avcC record begins with version 1, an Annex B header with the zero byte of a start code. Any
// first byte other than 1 counts as Annex B; empty input throws.
bool IsAvcCHeader(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        CODEC_PARSERS_THROW("Not enougth data to determine h264 header type");
    return data[0] == 1;
}

// Returns 0 for Annex B, which has no length fields. Otherwise the low two bits of byte 4 hold the
// size minus one: 0xFF gives 3 + 1 = 4 bytes.
std::size_t GetAvccNALULengthSize(const std::uint8_t* data, std::size_t size)
{
    if (!IsAvcCHeader(data, size))
        return 0;
    if (size <= 4)
        CODEC_PARSERS_THROW("Not enougth data to determine h264 NALU length size");
    return (data[4] & 3u) + 1;
}

// Appends the SPS units and then the PPS units to nalus without clearing it. Empty units are kept,
// so users of the list must test the length. If it throws, the units found so far stay in the
// list.
void FindAvccHeaderNalus(const std::uint8_t* data, std::size_t size, NaluList& nalus)
{
    if (size < AVCC_FIXED_SIZE)
        CODEC_PARSERS_THROW("avcC header is too small");
    if (data[0] != 1)
        CODEC_PARSERS_THROW("Unknown avcC version");
    std::size_t position = 5;
    auto readSets = [&](unsigned count) {
        for (unsigned i = 0; i < count; ++i) {
            // Each advance is first checked against the bytes left, so position never passes size
            // and this unsigned subtraction cannot wrap.
            if (size - position < 2)
                CODEC_PARSERS_THROW("avcC header has wrong structure");
            const std::size_t length = (data[position] << 8) | data[position + 1];
            position += 2;
            if (size - position < length)
                CODEC_PARSERS_THROW("avcC header has wrong structure");
            nalus.emplace_back(data + position, length);
            position += length;
        }
    };
    readSets(data[position++] & 0x1Fu);
    // The PPS count must follow, as FFmpeg's h264_mp4toannexb requires.
    if (position >= size)
        CODEC_PARSERS_THROW("avcC header has wrong structure");
    // This count uses all eight bits, unlike the 5-bit SPS count. Bytes behind the last PPS are
    // ignored.
    readSets(data[position++]);
}

NaluList FilterNalusByType(const NaluList& nalus, NALUTypes type)
{
    NaluList filtered;
    std::copy_if(nalus.begin(), nalus.end(), std::back_inserter(filtered),
                 [type](const NaluRef& nalu) { return nalu.second > 0 && GetType(nalu) == type; });
    return filtered;
}

// Reads the first SPS of a header in either form. Many fields have variable length, so leaving one
// out or swapping two shifts all that follow. After an exception sps holds only what was read
// until then.
void H264_ParseSPS(const std::uint8_t* data, std::size_t size, H264_SPS& sps)
{
    sps = H264_SPS();
    Internal::RbspReader reader(GetFirstNaluOfType(data, size, NALU_SPS), "SPS");
    reader.Skip(8);
    sps.profile_idc = static_cast<std::uint8_t>(reader.U(8));
    sps.constraint_set0_flag = static_cast<std::uint8_t>(reader.U(1));
    sps.constraint_set1_flag = static_cast<std::uint8_t>(reader.U(1));
    sps.constraint_set2_flag = static_cast<std::uint8_t>(reader.U(1));
    sps.constraint_set3_flag = static_cast<std::uint8_t>(reader.U(1));
    reader.Skip(4);
    sps.level_idc = static_cast<std::uint8_t>(reader.U(8));
    sps.seq_parameter_set_id = reader.UE();
    // Profiles without the fields code 4:2:0 at 8 bits (clause 7.4.2.1.1).
    sps.chroma_format_idc = 1;
    if (IsHighProfile(sps.profile_idc))
        ReadHighProfileFields(reader, sps);

    sps.log2_max_frame_num_minus4 = reader.UE();
    sps.pic_order_cnt_type = reader.UE();
    if (sps.pic_order_cnt_type == 0) {
        sps.log2_max_pic_order_cnt_lsb_minus4 = reader.UE();
    } else if (sps.pic_order_cnt_type == 1) {
        sps.delta_pic_order_always_zero_flag = static_cast<std::uint8_t>(reader.U(1));
        sps.offset_for_non_ref_pic = static_cast<std::int32_t>(reader.SE());
        sps.offset_for_top_to_bottom_field = static_cast<std::int32_t>(reader.SE());
        // The limit is applied before the resize, so damaged data cannot request a huge vector.
        sps.num_ref_frames_in_pic_order_cnt_cycle =
            reader.UE(MAX_REF_FRAMES_IN_POC_CYCLE, "num_ref_frames_in_pic_order_cnt_cycle");
        sps.offset_for_ref_frame.resize(sps.num_ref_frames_in_pic_order_cnt_cycle);
        for (std::int32_t& offset : sps.offset_for_ref_frame)
            offset = static_cast<std::int32_t>(reader.SE());
    }
    sps.max_num_ref_frames = reader.UE();
    sps.gaps_in_frame_num_value_allowed_flag = static_cast<std::uint8_t>(reader.U(1));
    sps.pic_width_in_mbs_minus1 = reader.UE();
    sps.pic_height_in_map_units_minus1 = reader.UE();
    sps.frame_mbs_only_flag = static_cast<std::uint8_t>(reader.U(1));
    if (!sps.frame_mbs_only_flag)
        sps.mb_adaptive_frame_field_flag = static_cast<std::uint8_t>(reader.U(1));
    sps.direct_8x8_inference_flag = static_cast<std::uint8_t>(reader.U(1));
    sps.frame_cropping_flag = static_cast<std::uint8_t>(reader.U(1));
    if (sps.frame_cropping_flag) {
        // The offsets count crop units, not pixels. For 4:2:0 with frame_mbs_only_flag 1 a unit is
        // two rows, so a bottom offset of 4 cuts 1088 rows to 1080.
        sps.frame_crop_left_offset = reader.UE();
        sps.frame_crop_right_offset = reader.UE();
        sps.frame_crop_top_offset = reader.UE();
        sps.frame_crop_bottom_offset = reader.UE();
    }
    sps.vui_parameters_present_flag = static_cast<std::uint8_t>(reader.U(1));
    if (sps.vui_parameters_present_flag)
        H264_ParseVUI(reader.Bits(), sps.vui);
    reader.CheckComplete();
}

// Continues at the reader's current bit. Unlike H264_ParseHRD it does not reset its output, so
// absent fields keep their old values; H264_ParseSPS passes a structure it has just cleared.
void H264_ParseVUI(Core::DataBitInput& bits, H264_VUI& vui)
{
    constexpr std::uint8_t EXTENDED_SAR = 255;
    vui.aspect_ratio_info_present_flag = Bits<std::uint8_t>(bits, 1);
    if (vui.aspect_ratio_info_present_flag) {
        vui.aspect_ratio_idc = Bits<std::uint8_t>(bits, 8);
        if (vui.aspect_ratio_idc == EXTENDED_SAR) {
            vui.sar_width = Bits<std::uint16_t>(bits, 16);
            vui.sar_height = Bits<std::uint16_t>(bits, 16);
        }
    }
    vui.overscan_info_present_flag = Bits<std::uint8_t>(bits, 1);
    if (vui.overscan_info_present_flag)
        vui.overscan_appropriate_flag = Bits<std::uint8_t>(bits, 1);
    vui.video_signal_type_present_flag = Bits<std::uint8_t>(bits, 1);
    if (vui.video_signal_type_present_flag) {
        vui.video_format = Bits<std::uint8_t>(bits, 3);
        vui.video_full_range_flag = Bits<std::uint8_t>(bits, 1);
        vui.colour_description_present_flag = Bits<std::uint8_t>(bits, 1);
        if (vui.colour_description_present_flag) {
            vui.colour_primaries = Bits<std::uint8_t>(bits, 8);
            vui.transfer_characteristics = Bits<std::uint8_t>(bits, 8);
            vui.matrix_coefficients = Bits<std::uint8_t>(bits, 8);
        }
    }
    vui.chroma_loc_info_present_flag = Bits<std::uint8_t>(bits, 1);
    if (vui.chroma_loc_info_present_flag) {
        vui.chroma_sample_loc_type_top_field = ReadUE(bits);
        vui.chroma_sample_loc_type_bottom_field = ReadUE(bits);
    }
    vui.timing_info_present_flag = Bits<std::uint8_t>(bits, 1);
    if (vui.timing_info_present_flag) {
        // A frame normally spans two ticks, so the rate is time_scale / (2 * num_units_in_tick):
        // 50 and 1 give 25 frames per second.
        vui.num_units_in_tick = Bits<std::uint32_t>(bits, 32);
        vui.time_scale = Bits<std::uint32_t>(bits, 32);
        vui.fixed_frame_rate_flag = Bits<std::uint8_t>(bits, 1);
    }
    vui.nal_hrd_parameters_present_flag = Bits<std::uint8_t>(bits, 1);
    if (vui.nal_hrd_parameters_present_flag)
        H264_ParseHRD(bits, vui.nal_hrd);
    vui.vcl_hrd_parameters_present_flag = Bits<std::uint8_t>(bits, 1);
    if (vui.vcl_hrd_parameters_present_flag)
        H264_ParseHRD(bits, vui.vcl_hrd);
    if (vui.nal_hrd_parameters_present_flag || vui.vcl_hrd_parameters_present_flag)
        vui.low_delay_hrd_flag = Bits<std::uint8_t>(bits, 1);
    vui.pic_struct_present_flag = Bits<std::uint8_t>(bits, 1);
    vui.bitstream_restriction_flag = Bits<std::uint8_t>(bits, 1);
    if (vui.bitstream_restriction_flag) {
        vui.motion_vectors_over_pic_boundaries_flag = Bits<std::uint8_t>(bits, 1);
        vui.max_bytes_per_pic_denom = ReadUE(bits);
        vui.max_bits_per_mb_denom = ReadUE(bits);
        vui.log2_max_mv_length_horizontal = ReadUE(bits);
        vui.log2_max_mv_length_vertical = ReadUE(bits);
        vui.max_num_reorder_frames = ReadUE(bits);
        vui.max_dec_frame_buffering = ReadUE(bits);
    }
}

void H264_ParseHRD(Core::DataBitInput& bits, H264_HRD& hrd)
{
    hrd = H264_HRD();
    hrd.cpb_cnt_minus1 = ReadUEUpTo(bits, MAX_CPB_CNT_MINUS1, "cpb_cnt_minus1");
    hrd.bit_rate_scale = Bits<std::uint8_t>(bits, 4);
    hrd.cpb_size_scale = Bits<std::uint8_t>(bits, 4);
    // The count is stored minus one, so 0 still reads one entry, and the limit of 31 allows at
    // most 32.
    for (std::uint32_t i = 0; i <= hrd.cpb_cnt_minus1; ++i) {
        hrd.bit_rate_value_minus1.push_back(ReadUE(bits));
        hrd.cpb_size_value_minus1.push_back(ReadUE(bits));
        hrd.cbr_flag.push_back(Bits<std::uint8_t>(bits, 1));
    }
    hrd.initial_cpb_removal_delay_length_minus1 = Bits<std::uint8_t>(bits, 5);
    hrd.cpb_removal_delay_length_minus1 = Bits<std::uint8_t>(bits, 5);
    hrd.dpb_output_delay_length_minus1 = Bits<std::uint8_t>(bits, 5);
    hrd.time_offset_length = Bits<std::uint8_t>(bits, 5);
}

// Reads the first PPS of a header in either form and stops after redundant_pic_cnt_present_flag.
// The optional fields behind it are not stored; their scaling lists could not be parsed without
// chroma_format_idc from the SPS.
void H264_ParsePPS(const std::uint8_t* data, std::size_t size, H264_PPS& pps)
{
    pps = H264_PPS();
    Internal::RbspReader reader(GetFirstNaluOfType(data, size, NALU_PPS), "PPS");
    reader.Skip(8);
    pps.pic_parameter_set_id = reader.UE();
    pps.seq_parameter_set_id = reader.UE();
    pps.entropy_coding_mode_flag = static_cast<std::uint8_t>(reader.U(1));
    pps.bottom_field_pic_order_in_frame_present_flag = static_cast<std::uint8_t>(reader.U(1));
    pps.num_slice_groups_minus1 = reader.UE(MAX_SLICE_GROUPS_MINUS1, "num_slice_groups_minus1");
    if (pps.num_slice_groups_minus1 > 0) {
        const std::uint32_t groups = pps.num_slice_groups_minus1 + 1;
        pps.slice_group_map_type = reader.UE();
        switch (pps.slice_group_map_type) {
        case 0:
            pps.run_length_minus1.resize(groups);
            for (std::uint32_t& run : pps.run_length_minus1)
                run = reader.UE();
            break;
        case 2:
            // The last group is whatever the rectangles leave uncovered, so it has none of its
            // own: 3 groups have 2 rectangles.
            pps.top_left.resize(groups - 1);
            pps.bottom_right.resize(groups - 1);
            for (std::uint32_t i = 0; i + 1 < groups; ++i) {
                pps.top_left[i] = reader.UE();
                pps.bottom_right[i] = reader.UE();
            }
            break;
        case 3:
        case 4:
        case 5:
            pps.slice_group_change_direction_flag = static_cast<std::uint8_t>(reader.U(1));
            pps.slice_group_change_rate_minus1 = reader.UE();
            break;
        case 6: {
            pps.pic_size_in_map_units_minus1 =
                reader.UE(MAX_PIC_SIZE_IN_MAP_UNITS_MINUS1, "pic_size_in_map_units_minus1");
            // Finds the smallest width that can number all groups: for 3 groups, 1 and 2 are too
            // small and 4 is enough, so idBits is 2. Eight groups need 3.
            unsigned idBits = 0;
            while ((1u << idBits) < groups)
                ++idBits;
            pps.slice_group_id.resize(pps.pic_size_in_map_units_minus1 + 1);
            for (std::uint32_t& id : pps.slice_group_id)
                id = static_cast<std::uint32_t>(reader.U(idBits));
            break;
        }
        default:
            break;
        }
    }
    pps.num_ref_idx_l0_default_active_minus1 = reader.UE();
    pps.num_ref_idx_l1_default_active_minus1 = reader.UE();
    pps.weighted_pred_flag = static_cast<std::uint8_t>(reader.U(1));
    pps.weighted_bipred_idc = static_cast<std::uint8_t>(reader.U(2));
    pps.pic_init_qp_minus26 = static_cast<std::int32_t>(reader.SE());
    pps.pic_init_qs_minus26 = static_cast<std::int32_t>(reader.SE());
    pps.chroma_qp_index_offset = static_cast<std::int32_t>(reader.SE());
    pps.deblocking_filter_control_present_flag = static_cast<std::uint8_t>(reader.U(1));
    pps.constrained_intra_pred_flag = static_cast<std::uint8_t>(reader.U(1));
    pps.redundant_pic_cnt_present_flag = static_cast<std::uint8_t>(reader.U(1));
    reader.CheckComplete();
}

// An Annex B header comes back as the same blob. On conversion the record's NAL length size is not
// carried over, so take it from the avcC header beforehand.
ConstBlobPtr H264_Extradata_Mp4toAnnexB(const ConstBlobPtr& header)
{
    if (!IsAvcC(header))
        return header;
    NaluList nalus;
    FindAvccHeaderNalus(header->GetConstData(), header->GetSize(), nalus);
    return Internal::AnnexBBlob(nalus);
}

ConstBlobPtr H264_Extradata_AnnexBtoMp4(const ConstBlobPtr& header)
{
    if (IsAvcC(header))
        return header;
    NaluList nalus;
    FindAnnexBNalus(header->GetConstData(), header->GetSize(), nalus);
    const NaluList spss = FilterNalusByType(nalus, NALU_SPS);
    const NaluList ppss = FilterNalusByType(nalus, NALU_PPS);
    if (spss.empty() || ppss.empty())
        CODEC_PARSERS_THROW("No sps or pps found!");
    // The record copies bytes 1 to 3 of this SPS, right behind its NAL header byte.
    if (spss.front().second < 4)
        CODEC_PARSERS_THROW("At least 4 bytes requires from first sps to form the avcc header");
    // The counts have 5 and 8 bits.
    if (spss.size() > 31)
        CODEC_PARSERS_THROW("too many SPS for avcC");
    if (ppss.size() > 255)
        CODEC_PARSERS_THROW("too many PPS for avcC");

    std::string record;
    {
        const Core::DataOutputPtr out = Core::DataOutputString::Create(record);
        const std::uint8_t* sps = spss.front().first;
        // Version 1, then profile, compatibility flags and level from the first SPS. 0xFF is six
        // reserved bits and a length size of 3 + 1 = 4 bytes. 0xE0 sets three reserved bits above
        // the count, so one SPS gives 0xE1.
        const std::uint8_t fixed[6] = {1, sps[1], sps[2], sps[3], 0xFF, static_cast<std::uint8_t>(0xE0 | spss.size())};
        out->Write(fixed, sizeof(fixed));
        for (const NaluRef& nalu : spss)
            WriteParameterSet(*out, nalu);
        WriteByte(*out, static_cast<unsigned>(ppss.size()));
        for (const NaluRef& nalu : ppss)
            WriteParameterSet(*out, nalu);
    }
    return MakeBlob(record);
}

// The result has the form of first, whatever the form of second. With avcC just the first SPS and
// first PPS of each header are kept; with Annex B both headers are joined whole.
ConstBlobPtr H264_MergeExtradata(const ConstBlobPtr& first, const ConstBlobPtr& second)
{
    const std::uint8_t* data = first->GetConstData();
    const std::size_t size = first->GetSize();
    std::string merged;
    const Core::DataOutputPtr out = Core::DataOutputString::Create(merged);
    if (IsAvcCHeader(data, size)) {
        const NaluRef sps1 = GetFirstNaluOfType(data, size, NALU_SPS);
        const NaluRef pps1 = GetFirstNaluOfType(data, size, NALU_PPS);
        const NaluRef sps2 = GetFirstNaluOfType(second->GetConstData(), second->GetSize(), NALU_SPS);
        const NaluRef pps2 = GetFirstNaluOfType(second->GetConstData(), second->GetSize(), NALU_PPS);
        // Version, profile, compatibility, level and length size come from first. 0xE2 is the
        // three reserved bits with an SPS count of 2.
        out->Write(data, 5);
        WriteByte(*out, 0xE2);
        WriteParameterSet(*out, sps1);
        WriteParameterSet(*out, sps2);
        WriteByte(*out, 2);
        WriteParameterSet(*out, pps1);
        WriteParameterSet(*out, pps2);
    } else {
        out->Write(data, size);
        const ConstBlobPtr annexB = H264_Extradata_Mp4toAnnexB(second);
        out->Write(annexB->GetConstData(), annexB->GetSize());
    }
    return MakeBlob(merged);
}

// Returns the same packet if it is no key frame, if the header is null or avcC, or if the payload
// already holds an SPS or a PPS; one of the two is enough. An empty header throws.
PacketPtr InsertH264Extradata(const PacketPtr& packet, const ConstBlobPtr& header)
{
    if (!packet)
        return nullptr;
    if (!header || IsAvcC(header) || !packet->IsKeyFrame())
        return packet;
    const Internal::Payload payload = Internal::GetPayload(*packet);
    NaluList nalus;
    FindAnnexBNalus(payload.data, payload.size, nalus);
    for (const NaluRef& nalu : nalus) {
        if (nalu.second > 0 && (GetType(nalu) == NALU_SPS || GetType(nalu) == NALU_PPS))
            return packet;
    }
    Internal::PacketBuilder builder(*packet, payload.size + header->GetSize());
    builder.Append(header->GetConstData(), header->GetSize());
    builder.Append(payload.data, payload.size);
    return builder.Finish();
}

// Unlike InsertH264Extradata, this replaces: the payload's own SPS and PPS are dropped and those
// of the header, in either form, go in front. The payload is searched for start codes.
PacketPtr InsertH264ParameterSets(const PacketPtr& packet, const std::uint8_t* header, std::size_t headerSize)
{
    if (!packet->IsKeyFrame())
        return packet;
    const NaluList headerNalus = ListHeaderNalus(header, headerSize);
    const Internal::Payload payload = Internal::GetPayload(*packet);
    NaluList payloadNalus;
    FindAnnexBNalus(payload.data, payload.size, payloadNalus);

    NaluList parts;
    for (const NaluRef& nalu : headerNalus) {
        if (nalu.second > 0 && (GetType(nalu) == NALU_SPS || GetType(nalu) == NALU_PPS))
            parts.push_back(nalu);
    }
    for (const NaluRef& nalu : payloadNalus) {
        if (nalu.second > 0 && GetType(nalu) != NALU_SPS && GetType(nalu) != NALU_PPS)
            parts.push_back(nalu);
    }
    // Each unit needs 4 bytes for its start code: units of 10 and 20 bytes take 14 + 24 = 38.
    std::size_t size = 0;
    for (const NaluRef& nalu : parts)
        size += 4 + nalu.second;
    Internal::PacketBuilder builder(*packet, size);
    for (const NaluRef& nalu : parts) {
        builder.AppendStartCode();
        builder.Append(nalu.first, nalu.second);
    }
    return builder.Finish();
}

// Describes the first unit that is a slice or data partition A, and returns a default
// H264FrameInfo if there is none. lengthSize matters only when lengthPrefixed is true.
H264FrameInfo H264_GetFrameInfo(const ConstPacketPtr& packet, bool lengthPrefixed, std::size_t lengthSize)
{
    const Internal::Payload payload = Internal::GetPayload(*packet);
    NaluList nalus;
    if (lengthPrefixed)
        FindMP4Nalus<const std::uint8_t>(payload.data, payload.size, nalus, lengthSize);
    else
        FindAnnexBNalus(payload.data, payload.size, nalus);
    for (const NaluRef& nalu : nalus) {
        if (nalu.second == 0)
            continue;
        const NALUTypes type = GetType(nalu);
        if (type != NALU_NON_IDR && type != NALU_PARTITION_A && type != NALU_IDR)
            continue;
        // The two leading ue(v) of the slice header, read from the NAL unit's own bytes.
        Core::DataBitInput bits(Core::DataInputMemory::Create(nalu.first, nalu.second));
        bits.ReadBits(8);
        ReadUE(bits);
        const std::uint32_t sliceType = ReadUE(bits);
        if (bits.IsOverrun())
            CODEC_PARSERS_THROW("truncated slice header");
        H264FrameInfo info;
        info.nalu_type = type;
        info.slice_type = static_cast<std::int32_t>(sliceType >= 5 ? sliceType - 5 : sliceType);
        return info;
    }
    return H264FrameInfo();
}

std::string H264FrameInfoToString(const H264FrameInfo& info)
{
    // An index outside the table gives "X". The 64-bit index keeps slice_type + 1 from
    // overflowing. Types 5 and 2 produce "nalu: IDR, slice: I".
    const auto name = [](const auto& table, std::int64_t index) -> const char* {
        return index >= 0 && index < static_cast<std::int64_t>(table.size()) ? table[index] : "X";
    };
    return std::string("nalu: ") + name(NALU_NAMES, info.nalu_type) +
           ", slice: " + name(SLICE_NAMES, std::int64_t{info.slice_type} + 1);
}

// Gives the size of a table indexed by identifier, not the number of sets: identifiers 0 and 3
// give 4. SPS and PPS share one maximum, and a header with neither gives 1.
std::size_t H264_GetParameterSetIdCount(const ConstBlobPtr& header)
{
    std::uint32_t largest = 0;
    for (const NaluRef& nalu : ListHeaderNalus(header->GetConstData(), header->GetSize())) {
        if (nalu.second == 0)
            continue;
        const NALUTypes type = GetType(nalu);
        if (type != NALU_SPS && type != NALU_PPS)
            continue;
        Internal::RbspReader reader(nalu, type == NALU_SPS ? "SPS" : "PPS");
        // An SPS has its NAL header, profile, constraint and level bytes before the identifier, 4
        // * 8 = 32 bits; a PPS only the NAL header.
        reader.Skip(type == NALU_SPS ? 32 : 8);
        largest = std::max(largest, reader.UE(255, type == NALU_SPS ? "seq_parameter_set_id" : "pic_parameter_set_id"));
        reader.CheckComplete();
    }
    return std::size_t{largest} + 1;
}

} // namespace Zantro::Proc::CodecParsers
