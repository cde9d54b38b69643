#pragma once

#include <CodecParsers/H264_HEVC_Common.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Zantro::Core {
class DataBitInput;
}

// The H.264 decoder configuration: avcC records (ISO/IEC 14496-15) and Annex B SPS and PPS, their
// parameter sets read into records, and the frame type of a packet. Failures throw CoreIface's
// Exception with the message as TagDescription; a truncated parameter set throws "truncated SPS"
// (PPS, slice header), a count beyond the standard's limit "<unit> value out of range: <name>".
namespace Zantro::Proc::CodecParsers {

// nal_unit_type of ITU-T H.264 table 7-1 (the first header byte AND 0x1F).
enum NALUTypes : std::uint8_t
{
    NALU_UNSPECIFIED = 0,
    NALU_NON_IDR = 1,
    NALU_PARTITION_A = 2,
    NALU_PARTITION_B = 3,
    NALU_PARTITION_C = 4,
    NALU_IDR = 5,
    NALU_SEI = 6,
    NALU_SPS = 7,
    NALU_PPS = 8,
    NALU_AUD = 9,
};

// The first slice of a packet: its NAL unit type (0 when there is none) and its slice type
// modulo 5 (0 P, 1 B, 2 I, 3 SP, 4 SI; -1 when there is none).
struct H264FrameInfo
{
    std::int32_t nalu_type = 0;
    std::int32_t slice_type = -1;
};

// hrd_parameters() of clause E.1.2.
struct H264_HRD
{
    std::uint32_t cpb_cnt_minus1 = 0;
    std::uint8_t bit_rate_scale = 0;
    std::uint8_t cpb_size_scale = 0;
    std::vector<std::uint32_t> bit_rate_value_minus1;
    std::vector<std::uint32_t> cpb_size_value_minus1;
    std::vector<std::uint8_t> cbr_flag;
    std::uint8_t initial_cpb_removal_delay_length_minus1 = 0;
    std::uint8_t cpb_removal_delay_length_minus1 = 0;
    std::uint8_t dpb_output_delay_length_minus1 = 0;
    std::uint8_t time_offset_length = 0;
};

// vui_parameters() of clause E.1.1.
struct H264_VUI
{
    std::uint8_t aspect_ratio_info_present_flag = 0;
    std::uint8_t aspect_ratio_idc = 0;
    std::uint16_t sar_width = 0;
    std::uint16_t sar_height = 0;
    std::uint8_t overscan_info_present_flag = 0;
    std::uint8_t overscan_appropriate_flag = 0;
    std::uint8_t video_signal_type_present_flag = 0;
    std::uint8_t video_format = 0;
    std::uint8_t video_full_range_flag = 0;
    std::uint8_t colour_description_present_flag = 0;
    std::uint8_t colour_primaries = 0;
    std::uint8_t transfer_characteristics = 0;
    std::uint8_t matrix_coefficients = 0;
    std::uint8_t chroma_loc_info_present_flag = 0;
    std::uint32_t chroma_sample_loc_type_top_field = 0;
    std::uint32_t chroma_sample_loc_type_bottom_field = 0;
    std::uint8_t timing_info_present_flag = 0;
    std::uint32_t num_units_in_tick = 0;
    std::uint32_t time_scale = 0;
    std::uint8_t fixed_frame_rate_flag = 0;
    std::uint8_t nal_hrd_parameters_present_flag = 0;
    H264_HRD nal_hrd;
    std::uint8_t vcl_hrd_parameters_present_flag = 0;
    H264_HRD vcl_hrd;
    std::uint8_t low_delay_hrd_flag = 0;
    std::uint8_t pic_struct_present_flag = 0;
    std::uint8_t bitstream_restriction_flag = 0;
    std::uint8_t motion_vectors_over_pic_boundaries_flag = 0;
    std::uint32_t max_bytes_per_pic_denom = 0;
    std::uint32_t max_bits_per_mb_denom = 0;
    std::uint32_t log2_max_mv_length_horizontal = 0;
    std::uint32_t log2_max_mv_length_vertical = 0;
    std::uint32_t max_num_reorder_frames = 0;
    std::uint32_t max_dec_frame_buffering = 0;
};

// seq_parameter_set_data() of clause 7.3.2.1.1. The high profiles' fields (chroma_format_idc to
// the scaling matrix flag) take the values the standard infers when the profile has none.
struct H264_SPS
{
    std::uint8_t profile_idc = 0;
    std::uint8_t constraint_set0_flag = 0;
    std::uint8_t constraint_set1_flag = 0;
    std::uint8_t constraint_set2_flag = 0;
    std::uint8_t constraint_set3_flag = 0;
    std::uint8_t level_idc = 0;
    std::uint32_t seq_parameter_set_id = 0;
    std::uint32_t chroma_format_idc = 0;
    std::uint8_t separate_colour_plane_flag = 0;
    std::uint32_t bit_depth_luma_minus8 = 0;
    std::uint32_t bit_depth_chroma_minus8 = 0;
    std::uint8_t qpprime_y_zero_transform_bypass_flag = 0;
    std::uint8_t seq_scaling_matrix_present_flag = 0;
    std::uint32_t log2_max_frame_num_minus4 = 0;
    std::uint32_t pic_order_cnt_type = 0;
    std::uint32_t log2_max_pic_order_cnt_lsb_minus4 = 0;
    std::uint8_t delta_pic_order_always_zero_flag = 0;
    std::int32_t offset_for_non_ref_pic = 0;
    std::int32_t offset_for_top_to_bottom_field = 0;
    std::uint32_t num_ref_frames_in_pic_order_cnt_cycle = 0;
    std::vector<std::int32_t> offset_for_ref_frame;
    std::uint32_t max_num_ref_frames = 0;
    std::uint8_t gaps_in_frame_num_value_allowed_flag = 0;
    std::uint32_t pic_width_in_mbs_minus1 = 0;
    std::uint32_t pic_height_in_map_units_minus1 = 0;
    std::uint8_t frame_mbs_only_flag = 0;
    std::uint8_t mb_adaptive_frame_field_flag = 0;
    std::uint8_t direct_8x8_inference_flag = 0;
    std::uint8_t frame_cropping_flag = 0;
    std::uint32_t frame_crop_left_offset = 0;
    std::uint32_t frame_crop_right_offset = 0;
    std::uint32_t frame_crop_top_offset = 0;
    std::uint32_t frame_crop_bottom_offset = 0;
    std::uint8_t vui_parameters_present_flag = 0;
    H264_VUI vui;
};

// pic_parameter_set_rbsp() of clause 7.3.2.2 up to redundant_pic_cnt_present_flag.
struct H264_PPS
{
    std::uint32_t pic_parameter_set_id = 0;
    std::uint32_t seq_parameter_set_id = 0;
    std::uint8_t entropy_coding_mode_flag = 0;
    std::uint8_t bottom_field_pic_order_in_frame_present_flag = 0;
    std::uint32_t num_slice_groups_minus1 = 0;
    std::uint32_t slice_group_map_type = 0;
    std::vector<std::uint32_t> run_length_minus1;
    std::vector<std::uint32_t> top_left;
    std::vector<std::uint32_t> bottom_right;
    std::uint8_t slice_group_change_direction_flag = 0;
    std::uint32_t slice_group_change_rate_minus1 = 0;
    std::uint32_t pic_size_in_map_units_minus1 = 0;
    std::vector<std::uint32_t> slice_group_id;
    std::uint32_t num_ref_idx_l0_default_active_minus1 = 0;
    std::uint32_t num_ref_idx_l1_default_active_minus1 = 0;
    std::uint8_t weighted_pred_flag = 0;
    std::uint8_t weighted_bipred_idc = 0;
    std::int32_t pic_init_qp_minus26 = 0;
    std::int32_t pic_init_qs_minus26 = 0;
    std::int32_t chroma_qp_index_offset = 0;
    std::uint8_t deblocking_filter_control_present_flag = 0;
    std::uint8_t constrained_intra_pred_flag = 0;
    std::uint8_t redundant_pic_cnt_present_flag = 0;
};

bool IsAvcCHeader(const std::uint8_t* data, std::size_t size);
// 1 to 4, or 0 when the data is not an avcC record.
std::size_t GetAvccNALULengthSize(const std::uint8_t* data, std::size_t size);
// Appends every SPS, then every PPS, of the record; counts and lengths are bounded by its size
// ("avcC header has wrong structure").
void FindAvccHeaderNalus(const std::uint8_t* data, std::size_t size, NaluList& nalus);
// The NAL units of size above 0 and the given type, in order.
NaluList FilterNalusByType(const NaluList& nalus, NALUTypes type);

// The first SPS or PPS of an avcC record or of Annex B data.
void H264_ParseSPS(const std::uint8_t* data, std::size_t size, H264_SPS& sps);
void H264_ParseVUI(Core::DataBitInput& bits, H264_VUI& vui);
void H264_ParseHRD(Core::DataBitInput& bits, H264_HRD& hrd);
void H264_ParsePPS(const std::uint8_t* data, std::size_t size, H264_PPS& pps);

// An avcC header as Annex B (SPS then PPS after four-byte start codes); Annex B as it is.
ConstBlobPtr H264_Extradata_Mp4toAnnexB(const ConstBlobPtr& header);
// An avcC record (four-byte lengths) from Annex B SPS and PPS; avcC as it is.
ConstBlobPtr H264_Extradata_AnnexBtoMp4(const ConstBlobPtr& header);
// Two headers as one: for an avcC first header an avcC record with the first SPS and PPS of
// each, else the first header's bytes followed by the second's NAL units in Annex B.
ConstBlobPtr H264_MergeExtradata(const ConstBlobPtr& first, const ConstBlobPtr& second);
// An Annex B key frame without SPS or PPS gets the Annex B header in front; any other packet is
// returned as it is (null for null).
PacketPtr InsertH264Extradata(const PacketPtr& packet, const ConstBlobPtr& header);
// A key frame rebuilt as the header's SPS and PPS, then its own NAL units but SPS and PPS.
PacketPtr InsertH264ParameterSets(const PacketPtr& packet, const std::uint8_t* header, std::size_t headerSize);

H264FrameInfo H264_GetFrameInfo(const ConstPacketPtr& packet, bool lengthPrefixed, std::size_t lengthSize);
// "nalu: IDR, slice: I"; a value outside the tables prints as X.
std::string H264FrameInfoToString(const H264FrameInfo& info);
// One more than the largest seq_parameter_set_id and pic_parameter_set_id of the header.
std::size_t H264_GetParameterSetIdCount(const ConstBlobPtr& header);

} // namespace Zantro::Proc::CodecParsers
