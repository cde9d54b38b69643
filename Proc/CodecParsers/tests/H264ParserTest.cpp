/*
 * Checks the H.264 reading and header code against FFmpeg's tools and against bytes written by
 * hand. For real streams, a clip is encoded, our parser fills a record, the record is flattened
 * into a list of names and values, and each entry is compared with FFmpeg's trace of the same
 * clip. Hand-built bytes cover scaling lists in an SPS, slice groups, short headers and exact
 * conversion results. Encode has to run before the tools that look at its output, since they find
 * the clip by its path. Several tests also check identity: input that needs no change must come
 * back as the same object.
 */
#include "TestStreams.h"

#include <CodecParsers/H264CodecParser.h>

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace Zantro::Proc::CodecParsers::Test {
namespace {

using Fields = std::vector<std::pair<std::string, std::int64_t>>;

// Appends one HRD to the list, with its per-CPB values under indexed names such as cbr_flag[0].
// The names don't tell a NAL HRD from a VCL one, so a caller may add only one per list; a second
// would repeat the same names with other values.
void AddHrd(Fields& fields, const H264_HRD& hrd)
{
    fields.insert(fields.end(), {{"cpb_cnt_minus1", hrd.cpb_cnt_minus1},
                                 {"bit_rate_scale", hrd.bit_rate_scale},
                                 {"cpb_size_scale", hrd.cpb_size_scale}});
    // The size of bit_rate_value_minus1 drives the loop and the other two arrays are read with the
    // same index, so all three need one entry per CPB. With no entries the loop adds nothing.
    for (std::size_t i = 0; i < hrd.bit_rate_value_minus1.size(); ++i) {
        const std::string index = "[" + std::to_string(i) + "]";
        fields.insert(fields.end(), {{"bit_rate_value_minus1" + index, hrd.bit_rate_value_minus1[i]},
                                     {"cpb_size_value_minus1" + index, hrd.cpb_size_value_minus1[i]},
                                     {"cbr_flag" + index, hrd.cbr_flag[i]}});
    }
    fields.insert(fields.end(),
                  {{"initial_cpb_removal_delay_length_minus1", hrd.initial_cpb_removal_delay_length_minus1},
                   {"cpb_removal_delay_length_minus1", hrd.cpb_removal_delay_length_minus1},
                   {"dpb_output_delay_length_minus1", hrd.dpb_output_delay_length_minus1},
                   {"time_offset_length", hrd.time_offset_length}});
}

// Every field of the record under the name trace_headers gives it.
Fields SpsFields(const H264_SPS& s)
{
    // The strings are lookup keys and must be spelled as the trace spells them, even where the
    // record's member differs, as with gaps_in_frame_num_allowed_flag. A key the trace lacks is
    // compared with the inferred value instead, so a misspelled one would still match whenever the
    // field happens to be 0.
    Fields f{{"profile_idc", s.profile_idc},
             {"constraint_set0_flag", s.constraint_set0_flag},
             {"constraint_set1_flag", s.constraint_set1_flag},
             {"constraint_set2_flag", s.constraint_set2_flag},
             {"constraint_set3_flag", s.constraint_set3_flag},
             {"level_idc", s.level_idc},
             {"seq_parameter_set_id", s.seq_parameter_set_id},
             {"chroma_format_idc", s.chroma_format_idc},
             {"separate_colour_plane_flag", s.separate_colour_plane_flag},
             {"bit_depth_luma_minus8", s.bit_depth_luma_minus8},
             {"bit_depth_chroma_minus8", s.bit_depth_chroma_minus8},
             {"qpprime_y_zero_transform_bypass_flag", s.qpprime_y_zero_transform_bypass_flag},
             {"seq_scaling_matrix_present_flag", s.seq_scaling_matrix_present_flag},
             {"log2_max_frame_num_minus4", s.log2_max_frame_num_minus4},
             {"pic_order_cnt_type", s.pic_order_cnt_type},
             {"log2_max_pic_order_cnt_lsb_minus4", s.log2_max_pic_order_cnt_lsb_minus4},
             {"delta_pic_order_always_zero_flag", s.delta_pic_order_always_zero_flag},
             {"offset_for_non_ref_pic", s.offset_for_non_ref_pic},
             {"offset_for_top_to_bottom_field", s.offset_for_top_to_bottom_field},
             {"num_ref_frames_in_pic_order_cnt_cycle", s.num_ref_frames_in_pic_order_cnt_cycle},
             {"max_num_ref_frames", s.max_num_ref_frames},
             {"gaps_in_frame_num_allowed_flag", s.gaps_in_frame_num_value_allowed_flag},
             {"pic_width_in_mbs_minus1", s.pic_width_in_mbs_minus1},
             {"pic_height_in_map_units_minus1", s.pic_height_in_map_units_minus1},
             {"frame_mbs_only_flag", s.frame_mbs_only_flag},
             {"mb_adaptive_frame_field_flag", s.mb_adaptive_frame_field_flag},
             {"direct_8x8_inference_flag", s.direct_8x8_inference_flag},
             {"frame_cropping_flag", s.frame_cropping_flag},
             {"frame_crop_left_offset", s.frame_crop_left_offset},
             {"frame_crop_right_offset", s.frame_crop_right_offset},
             {"frame_crop_top_offset", s.frame_crop_top_offset},
             {"frame_crop_bottom_offset", s.frame_crop_bottom_offset},
             {"vui_parameters_present_flag", s.vui_parameters_present_flag}};
    // One entry for each element read, so a stream without a picture order count cycle adds none
    // here.
    for (std::size_t i = 0; i < s.offset_for_ref_frame.size(); ++i)
        f.emplace_back("offset_for_ref_frame[" + std::to_string(i) + "]", s.offset_for_ref_frame[i]);
    const H264_VUI& v = s.vui;
    // These entries are added even when vui_parameters_present_flag is 0. The trace then has no
    // such names, so the comparison requires the record's whole VUI part to read 0, which also
    // catches members left unset.
    f.insert(f.end(), {{"aspect_ratio_info_present_flag", v.aspect_ratio_info_present_flag},
                       {"aspect_ratio_idc", v.aspect_ratio_idc},
                       {"sar_width", v.sar_width},
                       {"sar_height", v.sar_height},
                       {"overscan_info_present_flag", v.overscan_info_present_flag},
                       {"overscan_appropriate_flag", v.overscan_appropriate_flag},
                       {"video_signal_type_present_flag", v.video_signal_type_present_flag},
                       {"video_format", v.video_format},
                       {"video_full_range_flag", v.video_full_range_flag},
                       {"colour_description_present_flag", v.colour_description_present_flag},
                       {"colour_primaries", v.colour_primaries},
                       {"transfer_characteristics", v.transfer_characteristics},
                       {"matrix_coefficients", v.matrix_coefficients},
                       {"chroma_loc_info_present_flag", v.chroma_loc_info_present_flag},
                       {"chroma_sample_loc_type_top_field", v.chroma_sample_loc_type_top_field},
                       {"chroma_sample_loc_type_bottom_field", v.chroma_sample_loc_type_bottom_field},
                       {"timing_info_present_flag", v.timing_info_present_flag},
                       {"num_units_in_tick", v.num_units_in_tick},
                       {"time_scale", v.time_scale},
                       {"fixed_frame_rate_flag", v.fixed_frame_rate_flag},
                       {"nal_hrd_parameters_present_flag", v.nal_hrd_parameters_present_flag},
                       {"vcl_hrd_parameters_present_flag", v.vcl_hrd_parameters_present_flag},
                       {"low_delay_hrd_flag", v.low_delay_hrd_flag},
                       {"pic_struct_present_flag", v.pic_struct_present_flag},
                       {"bitstream_restriction_flag", v.bitstream_restriction_flag},
                       {"motion_vectors_over_pic_boundaries_flag", v.motion_vectors_over_pic_boundaries_flag},
                       {"max_bytes_per_pic_denom", v.max_bytes_per_pic_denom},
                       {"max_bits_per_mb_denom", v.max_bits_per_mb_denom},
                       {"log2_max_mv_length_horizontal", v.log2_max_mv_length_horizontal},
                       {"log2_max_mv_length_vertical", v.log2_max_mv_length_vertical},
                       {"max_num_reorder_frames", v.max_num_reorder_frames},
                       {"max_dec_frame_buffering", v.max_dec_frame_buffering}});
    // The encoders here write at most one HRD; trace_headers names both alike.
    if (v.nal_hrd_parameters_present_flag)
        AddHrd(f, v.nal_hrd);
    else if (v.vcl_hrd_parameters_present_flag)
        AddHrd(f, v.vcl_hrd);
    return f;
}

// Flattens a PPS in the same way. The lists that belong to slice groups, such as top_left, are not
// part of it; ReadsSliceGroupsOfMapType2 checks those directly. A PPS field that follows
// redundant_pic_cnt_present_flag in the stream is not compared either.
Fields PpsFields(const H264_PPS& p)
{
    return {{"pic_parameter_set_id", p.pic_parameter_set_id},
            {"seq_parameter_set_id", p.seq_parameter_set_id},
            {"entropy_coding_mode_flag", p.entropy_coding_mode_flag},
            {"bottom_field_pic_order_in_frame_present_flag", p.bottom_field_pic_order_in_frame_present_flag},
            {"num_slice_groups_minus1", p.num_slice_groups_minus1},
            {"slice_group_map_type", p.slice_group_map_type},
            {"num_ref_idx_l0_default_active_minus1", p.num_ref_idx_l0_default_active_minus1},
            {"num_ref_idx_l1_default_active_minus1", p.num_ref_idx_l1_default_active_minus1},
            {"weighted_pred_flag", p.weighted_pred_flag},
            {"weighted_bipred_idc", p.weighted_bipred_idc},
            {"pic_init_qp_minus26", p.pic_init_qp_minus26},
            {"pic_init_qs_minus26", p.pic_init_qs_minus26},
            {"chroma_qp_index_offset", p.chroma_qp_index_offset},
            {"deblocking_filter_control_present_flag", p.deblocking_filter_control_present_flag},
            {"constrained_intra_pred_flag", p.constrained_intra_pred_flag},
            {"redundant_pic_cnt_present_flag", p.redundant_pic_cnt_present_flag}};
}

// A field trace_headers does not print was not in the stream: it must hold the value the
// standard infers, which for these fields is 0 (chroma_format_idc: 1).
void ExpectMatchesTrace(const Fields& ours, const std::vector<TraceField>& trace, const std::string& stream)
{
    // An empty trace would make every lookup fall back to the inferred value, and a record of
    // zeros would then pass. ASSERT leaves only this function, so the calling test goes on with
    // its next check.
    ASSERT_FALSE(trace.empty()) << stream;
    // The walk goes from our fields to the trace, not the other way: a field that is only in the
    // trace is not reported.
    for (const auto& [name, value] : ours)
        EXPECT_EQ(value, FieldValue(trace, name, name == "chroma_format_idc" ? 1 : 0)) << stream << ": " << name;
}

// One clip to encode. The name is the output file, the key to find it again under WorkDir, and the
// label in failure messages, so it has to be unique within the table.
struct Stream
{
    const char* name;
    const char* size;
    const char* options;
};

// The rows steer the encoder into different branches of the syntax. For example, 66x50 is coded as
// 5 by 4 macroblocks, 80x64 pixels, so the SPS must crop: (80 - 66) / 2 = 7 on the right and (64 -
// 50) / 2 = 7 at the bottom, in 4:2:0 units of two pixels. The 4:4:4 row brings in
// separate_colour_plane_flag, which is only coded for chroma_format_idc 3, and the 10-bit row
// gives bit depth fields of 2.
const Stream H264_STREAMS[] = {
    {"high-bframes.h264", "64x48", "-pix_fmt yuv420p -c:v libx264 -bf 2"},
    {"interlaced.h264", "64x48", "-pix_fmt yuv420p -c:v libx264 -flags +ildct+ilme -x264-params interlaced=1"},
    {"colour.h264", "80x64",
     "-pix_fmt yuv420p -c:v libx264 -color_primaries bt2020 -color_trc smpte2084 -colorspace bt2020nc "
     "-color_range pc"},
    {"hrd-cbr.h264", "64x48",
     "-pix_fmt yuv420p -c:v libx264 -b:v 100k -x264-params nal-hrd=cbr:vbv-maxrate=100:vbv-bufsize=200"},
    {"slices.h264", "96x64", "-pix_fmt yuv420p -c:v libx264 -x264-params slices=3"},
    {"baseline-cropped.h264", "66x50", "-pix_fmt yuv420p -c:v libx264 -profile:v baseline"},
    {"high444-scaling.h264", "64x48", "-pix_fmt yuv444p -c:v libx264 -x264-params cqm=jvt"},
    {"high10-scaling.h264", "64x48", "-pix_fmt yuv420p10le -c:v libx264 -x264-params cqm=jvt"},
};

// Runs each clip through both parsers and FFmpeg's trace. A mismatch names the clip and the field,
// and since the comparison uses EXPECT, one run shows all the differing fields of all clips.
TEST(H264ParseSPS, ReadsEveryFieldAsFFmpegDoes)
{
    for (const Stream& stream : H264_STREAMS) {
        // The parsers get the whole encoded file, not a single unit, so this also checks that they
        // find their own NAL unit among the others.
        const Bytes data = ReadBytes(Encode(stream.name, stream.size, 3, stream.options));
        const TraceUnits trace = TraceHeaders(WorkDir() + "/" + stream.name);
        H264_SPS sps;
        H264_ParseSPS(data.data(), data.size(), sps);
        ExpectMatchesTrace(SpsFields(sps), trace.at("Sequence Parameter Set"), stream.name);
        H264_PPS pps;
        H264_ParsePPS(data.data(), data.size(), pps);
        ExpectMatchesTrace(PpsFields(pps), trace.at("Picture Parameter Set"), stream.name);
    }
}

// The SPS inside an avcC record has a length in front of it instead of a start code. Parsing the
// record directly and parsing its converted form must give equal field lists.
TEST(H264ParseSPS, ReadsTheAvcCOfAnMp4AsItsAnnexBForm)
{
    const std::string mp4 = Encode("high.mp4", "64x48", 3, "-pix_fmt yuv420p -c:v libx264");
    const Demuxed demuxed = Demux(mp4);
    // Without this the test could pass on extradata that is already Annex B, where both parses
    // would read the same bytes.
    ASSERT_TRUE(IsAvcCHeader(demuxed.extradata.data(), demuxed.extradata.size()));
    const Bytes annexB = BlobBytes(H264_Extradata_Mp4toAnnexB(MakeBlob(demuxed.extradata)));
    H264_SPS fromAvcC;
    H264_SPS fromAnnexB;
    H264_ParseSPS(demuxed.extradata.data(), demuxed.extradata.size(), fromAvcC);
    H264_ParseSPS(annexB.data(), annexB.size(), fromAnnexB);
    EXPECT_EQ(SpsFields(fromAvcC), SpsFields(fromAnnexB));
    // Guards against two records that are equal only because neither was filled. 100 is the
    // profile_idc of High.
    EXPECT_EQ(fromAvcC.profile_idc, 100);
}

// The encoders here put scaling matrices into the PPS; an SPS that carries them, by hand: list 0
// ends at once (delta -8), list 6 has 64 deltas of 0, the others are absent.
TEST(H264ParseSPS, SkipsTheScalingListsOfHighProfiles)
{
    // 0x67 is the NAL header byte: nal_ref_idc 3 and type 7, an SPS.
    Bytes sps{0, 0, 0, 1, 0x67};
    // Numbers are Exp-Golomb codes: leading zeros, then value plus 1 in binary. The delta
    // 000010001 has four zeros and then 10001, 17, so the code number is 16; signed codes map even
    // numbers to minus half, giving -8. A list starts from scale 8, and 8 - 8 = 0 ends it after
    // one delta. List 6 is an 8x8 list, hence up to 64 deltas, each coded as a single 1. The last
    // 1 in the string is the stop bit.
    const Bytes rbsp = BitsToBytes("01100100"
                                   "00000000"
                                   "00011110"
                                   "1" // High, level 30, id 0
                                   "010"
                                   "1"
                                   "1"
                                   "0"
                                   "1" // 4:2:0, 8 bits, matrices present
                                   "1"
                                   "000010001"
                                   "00000"
                                   "1" +
                                   std::string(64, '1') +
                                   "0" // lists 0 to 7
                                   "011"
                                   "1"
                                   "00100"
                                   "00101"
                                   "0"
                                   "00100"
                                   "011"
                                   "1"
                                   "1"
                                   "0"
                                   "0"
                                   "1");
    sps.insert(sps.end(), rbsp.begin(), rbsp.end());
    H264_SPS parsed;
    H264_ParseSPS(sps.data(), sps.size(), parsed);
    // The fields after the lists are the real test. If the reader took one delta too many or too
    // few, every later code would start at the wrong bit. Read correctly, 011 is 2, 00100 is 3 and
    // 00101 is 4.
    EXPECT_EQ(parsed.seq_scaling_matrix_present_flag, 1);
    EXPECT_EQ(parsed.log2_max_frame_num_minus4, 2u);
    EXPECT_EQ(parsed.log2_max_pic_order_cnt_lsb_minus4, 3u);
    EXPECT_EQ(parsed.max_num_ref_frames, 4u);
    EXPECT_EQ(parsed.pic_width_in_mbs_minus1, 3u);
    EXPECT_EQ(parsed.pic_height_in_map_units_minus1, 2u);
    EXPECT_EQ(parsed.frame_mbs_only_flag, 1);
    EXPECT_EQ(parsed.vui_parameters_present_flag, 0);
}

// A PPS with two slice groups of map type 2: one top_left and bottom_right pair.
TEST(H264ParsePPS, ReadsSliceGroupsOfMapType2)
{
    // 0x68 is nal_ref_idc 3 and type 8, a PPS.
    Bytes pps{0, 0, 0, 1, 0x68};
    // The group count is coded minus 1, so 010, value 1, means two groups. Map type 2 stores a
    // rectangle for each group except the last, which takes what is left, so a single pair
    // follows: 00101 is 4 and 0001001 is 8. A second pair would eat into the reference index
    // counts behind it.
    const Bytes rbsp = BitsToBytes("1"
                                   "1"
                                   "0"
                                   "0"
                                   "010"
                                   "011" // ids, flags, 2 groups, map type 2
                                   "00101"
                                   "0001001" // top_left 4, bottom_right 8
                                   "1"
                                   "1"
                                   "0"
                                   "00"
                                   "1"
                                   "1"
                                   "1"
                                   "0"
                                   "0"
                                   "0"
                                   "1");
    pps.insert(pps.end(), rbsp.begin(), rbsp.end());
    H264_PPS parsed;
    H264_ParsePPS(pps.data(), pps.size(), parsed);
    EXPECT_EQ(parsed.num_slice_groups_minus1, 1u);
    EXPECT_EQ(parsed.slice_group_map_type, 2u);
    EXPECT_EQ(parsed.top_left, std::vector<std::uint32_t>{4});
    EXPECT_EQ(parsed.bottom_right, std::vector<std::uint32_t>{8});
}

TEST(H264Header, RecognisesAndMeasuresAvcC)
{
    // A record with no parameter sets: version 1, profile, compatibility and level, then 0xFF,
    // whose low two bits hold the length size minus 1, then 0xE0 for zero SPS and 0 for zero PPS.
    const Bytes avcC{1, 0x64, 0, 0x28, 0xFF, 0xE0, 0};
    const Bytes annexB{0, 0, 0, 1, 0x67};
    EXPECT_TRUE(IsAvcCHeader(avcC.data(), avcC.size()));
    EXPECT_FALSE(IsAvcCHeader(annexB.data(), annexB.size()));
    EXPECT_EQ(ErrorOf([] { IsAvcCHeader(nullptr, 0); }), "Not enougth data to determine h264 header type");
    // 0xFF & 3 is 3, so lengths take 4 bytes. Annex B data has no length field, and 0 reports
    // that.
    EXPECT_EQ(GetAvccNALULengthSize(avcC.data(), avcC.size()), 4u);
    EXPECT_EQ(GetAvccNALULengthSize(annexB.data(), annexB.size()), 0u);
    // The length size is in the fifth byte, index 4, so four bytes are one too few.
    EXPECT_EQ(ErrorOf([&] { GetAvccNALULengthSize(avcC.data(), 4); }),
              "Not enougth data to determine h264 NALU length size");
}

// Converts one SPS and one PPS both ways with known bytes, then checks pass-through, merging and
// the errors for incomplete parameter sets.
TEST(H264Header, ConvertsBetweenAnnexBAndAvcC)
{
    const Bytes sps{0x67, 0x64, 0x00, 0x28, 0xAC, 0xD9};
    const Bytes pps{0x68, 0xEE, 0x3C, 0x80};
    Bytes annexB{0, 0, 0, 1};
    annexB.insert(annexB.end(), sps.begin(), sps.end());
    annexB.insert(annexB.end(), {0, 0, 0, 1});
    annexB.insert(annexB.end(), pps.begin(), pps.end());

    // Bytes 1 to 3 repeat the SPS bytes after its NAL header: profile, compatibility, level. 0xE1
    // is three reserved bits set plus an SPS count of 1, and each unit is preceded by a two-byte
    // length, here 0, 6 and later 0, 4.
    Bytes expected{1, 0x64, 0x00, 0x28, 0xFF, 0xE1, 0, 6};
    expected.insert(expected.end(), sps.begin(), sps.end());
    expected.insert(expected.end(), {1, 0, 4});
    expected.insert(expected.end(), pps.begin(), pps.end());
    const ConstBlobPtr avcC = H264_Extradata_AnnexBtoMp4(MakeBlob(annexB));
    EXPECT_EQ(BlobBytes(avcC), expected);
    EXPECT_EQ(BlobBytes(H264_Extradata_Mp4toAnnexB(avcC)), annexB);
    // Each direction gives the other form back unchanged, as the same object.
    EXPECT_EQ(H264_Extradata_AnnexBtoMp4(avcC), avcC);
    const ConstBlobPtr annexBBlob = MakeBlob(annexB);
    EXPECT_EQ(H264_Extradata_Mp4toAnnexB(annexBBlob), annexBBlob);

    EXPECT_EQ(H264_GetParameterSetIdCount(avcC), 1u);
    // The two inputs hold the same sets in different forms. Merging accepts the mix, writes avcC,
    // and keeps both pairs, so four units come out and the SPS count byte becomes 0xE0 + 2 = 0xE2.
    const ConstBlobPtr merged = H264_MergeExtradata(avcC, annexBBlob);
    NaluList nalus;
    FindAvccHeaderNalus(merged->GetConstData(), merged->GetSize(), nalus);
    ASSERT_EQ(nalus.size(), 4u);
    EXPECT_EQ(BlobBytes(merged)[5], 0xE2);

    // Four start code bytes and the six SPS bytes, so the PPS is missing.
    const Bytes onlySps(annexB.begin(), annexB.begin() + 10);
    EXPECT_EQ(ErrorOf([&] { H264_Extradata_AnnexBtoMp4(MakeBlob(onlySps)); }), "No sps or pps found!");
    // Here both sets exist, but the SPS is only 67 64. The record's profile, compatibility and
    // level come from SPS bytes 1 to 3, so it needs at least 4 bytes.
    const Bytes shortSps{0, 0, 1, 0x67, 0x64, 0, 0, 1, 0x68, 0xEE};
    EXPECT_EQ(ErrorOf([&] { H264_Extradata_AnnexBtoMp4(MakeBlob(shortSps)); }),
              "At least 4 bytes requires from first sps to form the avcc header");
}

// The avcC that FFmpeg's mp4 muxer writes for a stream, against ours from the same parameter sets.
TEST(H264Header, WritesTheAvcCOfFFmpegsMp4Muxer)
{
    // One clip with the encoder's default profile and one in baseline.
    for (const char* options : {"-pix_fmt yuv420p -c:v libx264", "-pix_fmt yuv420p -c:v libx264 -profile:v baseline"}) {
        const Demuxed mp4 = Demux(Encode("muxed.mp4", "64x48", 2, options));
        const Bytes annexB = BlobBytes(H264_Extradata_Mp4toAnnexB(MakeBlob(mp4.extradata)));
        const Bytes ours = BlobBytes(H264_Extradata_AnnexBtoMp4(MakeBlob(annexB)));
        // Our record ends after the PPS array; FFmpeg's adds the high profiles' extension.
        ASSERT_LE(ours.size(), mp4.extradata.size()) << options;
        // Only the common front part is compared. The size check before it keeps the end iterator
        // inside FFmpeg's record.
        EXPECT_EQ(ours, Bytes(mp4.extradata.begin(), mp4.extradata.begin() + ours.size())) << options;
        EXPECT_EQ(GetAvccNALULengthSize(ours.data(), ours.size()),
                  GetAvccNALULengthSize(mp4.extradata.data(), mp4.extradata.size()));
    }
}

// Checks which unit decides the result, how the slice type is reduced, and the text made from both
// values.
TEST(H264FrameInfo, FindsTheFirstSlice)
{
    // AUD, SPS, then an IDR slice: first_mb_in_slice 0 (1), slice_type 7 (0001000), then 1.
    const Bytes idr{0, 0, 0, 1, 0x09, 0xF0, 0, 0, 0, 1, 0x67, 0x42, 0, 0, 1, 0x65, 0x88, 0x80};
    const H264FrameInfo info = H264_GetFrameInfo(MakePacket(idr), false, 0);
    EXPECT_EQ(info.nalu_type, 5);
    EXPECT_EQ(info.slice_type, 2);
    EXPECT_EQ(H264FrameInfoToString(info), "nalu: IDR, slice: I");

    // Only an SEI and no slice: the type stays 0 and the slice type -1, which are printed as U.
    const Bytes sei{0, 0, 1, 0x06, 0x05, 0x01, 0x80};
    const H264FrameInfo none = H264_GetFrameInfo(MakePacket(sei), false, 0);
    EXPECT_EQ(none.nalu_type, 0);
    EXPECT_EQ(none.slice_type, -1);
    EXPECT_EQ(H264FrameInfoToString(none), "nalu: U, slice: U");

    // Length-prefixed: a non-IDR B slice (first_mb_in_slice 0: 1, slice_type 1: 010).
    const Bytes b{0, 0, 0, 2, 0x01, 0xA0};
    // The last two arguments say that units are length-prefixed and how many bytes a length takes.
    // 0xA0 is 1 010 0000, which gives first_mb_in_slice 0 and slice type 1.
    const H264FrameInfo bInfo = H264_GetFrameInfo(MakePacket(b), true, 4);
    EXPECT_EQ(H264FrameInfoToString(bInfo), "nalu: Non-IDR, slice: B");

    // Values outside the printed range give X, apart from the U of a result in which no slice was
    // found.
    H264FrameInfo outside;
    outside.nalu_type = 12;
    outside.slice_type = 9;
    EXPECT_EQ(H264FrameInfoToString(outside), "nalu: X, slice: X");
}

TEST(H264FrameInfo, ReadsEncodedFrameTypesAsFFprobe)
{
    // Two B-frames make decode order differ from display order, and a group length of 4 puts more
    // than one key frame into the 8 frames.
    const std::string path = Encode("types.mp4", "64x48", 8, "-pix_fmt yuv420p -c:v libx264 -bf 2 -g 4");
    // Frame types by the byte position of their packet.
    std::map<std::int64_t, char> expected;
    // ffprobe lists frames in display order while the demuxer hands out packets in decode order,
    // so the two lists can't be compared by index. The byte position ties a frame to its packet.
    std::istringstream probed(
        RunTool("ffprobe -v error -select_streams v -show_entries frame=pkt_pos,pict_type -of csv=p=0 '" + path + "'"));
    std::string line;
    while (std::getline(probed, line)) {
        const std::size_t comma = line.find(',');
        // Skips lines without a type letter. Otherwise the line is the position, a comma and the
        // letter.
        if (comma != std::string::npos && comma + 1 < line.size())
            expected[std::stoll(line.substr(0, comma))] = line[comma + 1];
    }
    const Demuxed demuxed = Demux(path);
    ASSERT_EQ(demuxed.packets.size(), expected.size());
    for (const DemuxedPacket& packet : demuxed.packets) {
        const H264FrameInfo info = H264_GetFrameInfo(MakePacket(packet.data), true, 4);
        // The slice type is used as an index just below, so -1 must stop the test first.
        ASSERT_GE(info.slice_type, 0);
        // The order of the letters follows the slice type numbers: 0 is P, 1 is B, 2 is I.
        EXPECT_EQ("PBI"[info.slice_type], expected[packet.position]) << packet.position;
        EXPECT_EQ(info.nalu_type == 5, packet.key);
    }
}

TEST(InsertH264Extradata, AddsParameterSetsToBareKeyFrames)
{
    // A minimal SPS and PPS, enough for tests that look at unit types and copy bytes.
    const Bytes header{0, 0, 0, 1, 0x67, 0x42, 0, 0x1E, 0, 0, 0, 1, 0x68, 0xCE};
    const Bytes bareIdr{0, 0, 0, 1, 0x65, 0x88, 0x80};
    // The arguments after the key flag are the time, the decode time and the duration. The new
    // packet has to keep them, or the inserted header would shift the frame.
    const PacketPtr key = MakePacket(bareIdr, true, 5, 4, 1);
    const PacketPtr withHeader = InsertH264Extradata(key, MakeBlob(header));
    Bytes expected = header;
    expected.insert(expected.end(), bareIdr.begin(), bareIdr.end());
    EXPECT_EQ(PayloadBytes(withHeader), expected);
    EXPECT_EQ(withHeader->GetTime(), 5);
    EXPECT_EQ(withHeader->GetDecodeTime(), 4);
    EXPECT_TRUE(withHeader->IsKeyFrame());

    // Three cases come back as the very same packet or null: a key frame that already has its
    // sets, a frame not marked as key, and no packet at all. The second uses the same IDR bytes,
    // so the packet's flag decides, not the payload.
    const PacketPtr own = MakePacket(expected, true);
    EXPECT_EQ(InsertH264Extradata(own, MakeBlob(header)), own);
    const PacketPtr nonKey = MakePacket(bareIdr, false);
    EXPECT_EQ(InsertH264Extradata(nonKey, MakeBlob(header)), nonKey);
    EXPECT_EQ(InsertH264Extradata(nullptr, MakeBlob(header)), nullptr);

    // The rebuilt key frame: the header's SPS and PPS, then the packet's units but its own SPS.
    const Bytes mixed{0, 0, 1, 0x67, 0x4D, 0, 0, 1, 0x06, 0x05, 0, 0, 1, 0x65, 0x88};
    const PacketPtr rebuilt = InsertH264ParameterSets(MakePacket(mixed, true), header.data(), header.size());
    // Compared unit by unit, so the result doesn't depend on which start code length is written.
    // The packet's own 67 4D must be gone, while its SEI and slice keep their order.
    const std::vector<Bytes> units{{0x67, 0x42, 0, 0x1E}, {0x68, 0xCE}, {0x06, 0x05}, {0x65, 0x88}};
    EXPECT_EQ(AnnexBUnits(PayloadBytes(rebuilt)), units);
}

} // namespace
} // namespace Zantro::Proc::CodecParsers::Test
