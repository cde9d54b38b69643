/*
 * Checks the HEVC parameter set readers, the conversion between Annex B and hvcC, and the
 * insertion of headers into key frames. Encoded clips are compared with FFmpeg's trace and with
 * the record its mp4 muxer writes, and small hand-made records cover each error and the limits of
 * the bit depth fields. Two helpers build that input: MinimalHvcC makes a record around given
 * arrays, and ParameterSets makes a VPS and SPS from bit strings. The clip table is shared by
 * three tests, one of which picks a row by its index.
 */
#include "TestStreams.h"

#include <CodecParsers/HEVCCodecParser.h>

#include <gtest/gtest.h>

namespace Zantro::Proc::CodecParsers::Test {
namespace {

// One clip to encode. The name is also the file looked up under WorkDir and the label in failure
// messages.
struct Stream
{
    const char* name;
    const char* size;
    const char* pixelFormat;
    const char* x265Params; // after log-level=error
};

// The second row has to stay the 10-bit 4:2:0 clip, because WritesTenBitRecordFields takes it by
// index.
const Stream HEVC_STREAMS[] = {
    {"main.hevc", "64x48", "yuv420p", ""},
    {"main10.hevc", "64x48", "yuv420p10le", ""},
    {"rext444.hevc", "64x48", "yuv444p", ""},
    {"rext444-10.hevc", "64x48", "yuv444p10le", ""},
    {"odd-size.hevc", "66x50", "yuv420p", ""},
    {"temporal-layers.hevc", "64x48", "yuv420p", ":bframes=3:temporal-layers=1"},
};

// x265Params is glued straight onto the first parameter, so a value that isn't empty must begin
// with a colon, as in ":bframes=3:temporal-layers=1".
std::string Options(const Stream& stream)
{
    return std::string("-pix_fmt ") + stream.pixelFormat + " -c:v libx265 -x265-params log-level=error" +
           stream.x265Params;
}

// Compares the general part of a profile, tier and level structure with the trace. The two flag
// groups are kept as raw bytes in the record, so the trace's single bits are gathered into bytes
// first. Each range runs up to the field named last: 32 compatibility flags make 4 bytes, and the
// 48 bits from general_progressive_source_flag to general_level_idc make 6.
void ExpectProfileTierLevel(const HEVC_ProfileTierLevel& ptl, const std::vector<TraceField>& trace,
                            const std::string& stream)
{
    EXPECT_EQ(ptl.general_profile_space, FieldValue(trace, "general_profile_space")) << stream;
    EXPECT_EQ(ptl.general_tier_flag, FieldValue(trace, "general_tier_flag")) << stream;
    EXPECT_EQ(ptl.general_profile_idc, FieldValue(trace, "general_profile_idc")) << stream;
    EXPECT_EQ(
        Bytes(std::begin(ptl.general_profile_compatibility_flags), std::end(ptl.general_profile_compatibility_flags)),
        FieldBytes(trace, "general_profile_compatibility_flag[0]", "general_progressive_source_flag"))
        << stream;
    EXPECT_EQ(
        Bytes(std::begin(ptl.general_constraint_indicator_flags), std::end(ptl.general_constraint_indicator_flags)),
        FieldBytes(trace, "general_progressive_source_flag", "general_level_idc"))
        << stream;
    EXPECT_EQ(ptl.general_level_idc, FieldValue(trace, "general_level_idc")) << stream;
}

TEST(HEVCParse, ReadsVpsAndSpsAsFFmpegDoes)
{
    for (const Stream& stream : HEVC_STREAMS) {
        // Six frames leave room for the three B-frames that the temporal layer clip asks for.
        const Bytes data = ReadBytes(Encode(stream.name, stream.size, 6, Options(stream)));
        const TraceUnits trace = TraceHeaders(WorkDir() + "/" + stream.name);
        const std::vector<TraceField>& vpsTrace = trace.at("Video Parameter Set");
        const std::vector<TraceField>& spsTrace = trace.at("Sequence Parameter Set");

        HEVC_VPS vps;
        HEVC_ParseVPS(data.data(), data.size(), vps);
        EXPECT_EQ(vps.vps_video_parameter_set_id, FieldValue(vpsTrace, "vps_video_parameter_set_id")) << stream.name;
        // The record holds the real count and the trace the coded value, one less. The bit depths
        // below differ in the same way, by 8.
        EXPECT_EQ(vps.vps_max_sub_layers, FieldValue(vpsTrace, "vps_max_sub_layers_minus1") + 1) << stream.name;
        EXPECT_EQ(vps.vps_temporal_id_nesting_flag, FieldValue(vpsTrace, "vps_temporal_id_nesting_flag"))
            << stream.name;
        ExpectProfileTierLevel(vps.profile_tier_level, vpsTrace, stream.name);
        // The streams cover the sub-layer and conformance-window paths of the readers.
        if (std::string(stream.name) == "temporal-layers.hevc") {
            EXPECT_EQ(vps.vps_max_sub_layers, 2);
        }
        // 66x50 is not a multiple of the smallest coding block, so the SPS carries window offsets.
        // They come before the bit depths, which read correctly only if the offsets are stepped
        // over.
        if (std::string(stream.name) == "odd-size.hevc") {
            EXPECT_EQ(FieldValue(spsTrace, "conformance_window_flag"), 1);
        }

        HEVC_SPS sps;
        HEVC_ParseSPS(data.data(), data.size(), sps);
        EXPECT_EQ(sps.sps_seq_parameter_set_id, FieldValue(spsTrace, "sps_seq_parameter_set_id")) << stream.name;
        EXPECT_EQ(sps.chroma_format_idc, FieldValue(spsTrace, "chroma_format_idc")) << stream.name;
        EXPECT_EQ(sps.bit_depth_luma, FieldValue(spsTrace, "bit_depth_luma_minus8") + 8) << stream.name;
        EXPECT_EQ(sps.bit_depth_chroma, FieldValue(spsTrace, "bit_depth_chroma_minus8") + 8) << stream.name;
        EXPECT_EQ(sps.sps_temporal_id_nesting_flag, FieldValue(spsTrace, "sps_temporal_id_nesting_flag"))
            << stream.name;
    }
}

// The hvcC that FFmpeg's mp4 muxer writes, field by field, against ours from the Annex B form.
TEST(HEVCHeader, WritesTheHvcCOfFFmpegsMp4Muxer)
{
    for (const Stream& stream : HEVC_STREAMS) {
        const std::string mp4 = std::string(stream.name) + ".mp4";
        const Demuxed demuxed = Demux(Encode(mp4, stream.size, 6, Options(stream) + " -tag:v hvc1"));
        const Bytes& theirs = demuxed.extradata;
        ASSERT_TRUE(IsHvcCHeader(theirs.data(), theirs.size())) << mp4;
        // Our record is built from the Annex B form of FFmpeg's own header, so both records
        // describe the same parameter sets.
        const ConstBlobPtr annexB = HEVC_Extradata_hvcCtoAnnexB(MakeBlob(theirs));
        const Bytes ours = BlobBytes(HEVC_Extradata_AnnexBtoHvcC(annexB));
        // 23 bytes is the fixed part of an hvcC record, and the indexes used below all fall inside
        // it.
        ASSERT_GE(ours.size(), 23u) << mp4;
        EXPECT_EQ(ours[0], 1) << mp4;
        // Profile, compatibility, constraints and level.
        EXPECT_EQ(Bytes(ours.begin() + 1, ours.begin() + 13), Bytes(theirs.begin() + 1, theirs.begin() + 13)) << mp4;
        EXPECT_EQ(ours[16], theirs[16]) << mp4 << ": chromaFormat";
        EXPECT_EQ(ours[17], theirs[17]) << mp4 << ": bitDepthLumaMinus8";
        EXPECT_EQ(ours[18], theirs[18]) << mp4 << ": bitDepthChromaMinus8";
        // numTemporalLayers, temporalIdNested and lengthSizeMinusOne; constantFrameRate is 0 in both.
        EXPECT_EQ(ours[21], theirs[21]) << mp4;
        EXPECT_EQ(GetHvccNALULengthSize(ours.data(), ours.size()), 4u);

        // The parameter sets, in the same order.
        NaluList ourUnits;
        NaluList theirUnits;
        FindHvccHeaderNalus(ours.data(), ours.size(), ourUnits);
        FindHvccHeaderNalus(theirs.data(), theirs.size(), theirUnits);
        // Keeps only types 32 to 34, so that other units, such as SEI in one of the records, don't
        // count as a difference.
        const auto parameterSets = [](const NaluList& units) {
            std::vector<Bytes> sets;
            for (const NaluRef& unit : units) {
                if (GetHEVCNaluType(unit) >= HEVC_NALU_VPS && GetHEVCNaluType(unit) <= HEVC_NALU_PPS)
                    sets.emplace_back(unit.first, unit.first + unit.second);
            }
            return sets;
        };
        EXPECT_EQ(parameterSets(ourUnits), parameterSets(theirUnits)) << mp4;
    }
}

TEST(HEVCHeader, RecognisesHvcCRecords)
{
    // isHvcC holds the expected answer as text, or the expected error message when the call
    // throws.
    struct Case
    {
        Bytes data;
        std::string isHvcC;
    };
    // Data that begins with a start code is Annex B. A leading 0 without a start code is still
    // taken for a record if the next byte is 01 but not if it is 02, and all zeros count as a
    // record too. One zero byte can't be decided and throws, with another message than empty
    // input.
    const Case cases[] = {
        {{1, 0x01, 0x60, 0}, "true"},
        {{0, 0, 0, 1, 0x40, 0x01}, "false"},
        {{0, 0, 1, 0x40, 0x01}, "false"},
        {{0, 0x01, 0x60, 0}, "true"},
        {{0, 0x02, 0x60, 0}, "false"},
        {{0, 0, 0, 0, 0}, "true"},
        {{0}, "Not enougth data to determine h264 format type"},
        {{}, "Not enougth data to determine HEVC header type"},
    };
    for (const Case& c : cases) {
        std::string result;
        const std::string error =
            ErrorOf([&] { result = IsHvcCHeader(c.data.data(), c.data.size()) ? "true" : "false"; });
        // result is only set when the call returns, so the error text is used in all other cases.
        EXPECT_EQ(error == "no exception" ? result : error, c.isHvcC) << ::testing::PrintToString(c.data);
    }
}

// Builds a record with zeros in the fixed part, apart from the version, byte 21 and the array
// count. 0x0F in byte 21 means one temporal layer, nested, and a length size of 3 + 1 = 4. The
// count is given separately from the arrays, so a test can make them disagree.
Bytes MinimalHvcC(Bytes arrays, std::uint8_t count)
{
    Bytes record(23 + arrays.size(), 0);
    record[0] = 1;
    record[21] = 0x0F;
    record[22] = count;
    std::copy(arrays.begin(), arrays.end(), record.begin() + 23);
    return record;
}

TEST(HEVCHeader, WalksAndConvertsHvcC)
{
    // One VPS array with two units.
    const Bytes record = MinimalHvcC({0x20, 0, 2, 0, 2, 0x40, 0x01, 0, 3, 0x40, 0x01, 0xAA}, 1);
    const Bytes annexB{0, 0, 0, 1, 0x40, 0x01, 0, 0, 0, 1, 0x40, 0x01, 0xAA};
    EXPECT_EQ(BlobBytes(HEVC_Extradata_hvcCtoAnnexB(MakeBlob(record))), annexB);
    EXPECT_EQ(GetHvccNALULengthSize(record.data(), record.size()), 4u);

    // Written with version 0, the profile byte 01 first: read from a copy whose first two bytes
    // take the next two; the input stays as it was.
    Bytes version0 = record;
    version0[0] = 0;
    version0[1] = 0x01;
    version0[2] = 0x60;
    Bytes recovered = version0;
    // 00 01 60 becomes 01 60 60. Only the first two bytes are written, so the third stays as it
    // was.
    ASSERT_TRUE(RecoverHvcCHeader(recovered.data(), recovered.size()));
    EXPECT_EQ(Bytes(recovered.begin(), recovered.begin() + 3), (Bytes{0x01, 0x60, 0x60}));
    EXPECT_FALSE(RecoverHvcCHeader(nullptr, 0));
    const ConstBlobPtr input = MakeBlob(version0);
    EXPECT_EQ(BlobBytes(HEVC_Extradata_hvcCtoAnnexB(input)), annexB);
    // The conversion has to do its repair on a copy, because the blob may be shared.
    EXPECT_EQ(BlobBytes(input), version0);

    // Annex B input is returned as the same object.
    const ConstBlobPtr annexBBlob = MakeBlob(annexB);
    EXPECT_EQ(HEVC_Extradata_hvcCtoAnnexB(annexBBlob), annexBBlob);

    struct Broken
    {
        Bytes record;
        std::string error;
    };
    // In order: one byte less than the fixed part, an unknown version, an array cut off inside its
    // unit count, a unit length cut after one byte, and a length of 3 with only 2 bytes left. The
    // messages are compared letter for letter.
    const Broken broken[] = {
        {Bytes(22, 1), "hvcC header is too small"},
        {[] {
             Bytes r = MinimalHvcC({}, 0);
             r[0] = 2;
             return r;
         }(),
         "Unknown hvcC version"},
        {MinimalHvcC({0x20, 0}, 1), "hvcC header has wring structure"},
        {MinimalHvcC({0x20, 0, 1, 0}, 1), "hvcC header has wrong structure"},
        {MinimalHvcC({0x20, 0, 1, 0, 3, 0x40, 0x01}, 1), "hvcC header has wrong structure"},
    };
    for (const Broken& b : broken) {
        NaluList nalus;
        EXPECT_EQ(ErrorOf([&] { FindHvccHeaderNalus(b.record.data(), b.record.size(), nalus); }), b.error);
    }
}

// The type is the six bits after the first bit of the header: 0x40 >> 1 is 32, a VPS, and 0x26 >>
// 1 is 19, an IDR. 0x14 gives 10, a reserved type, and 0x7E gives 63. A lone 0x40 is refused
// because an HEVC unit header takes two bytes.
TEST(HEVCHeader, ClassifiesNalUnitTypes)
{
    const std::pair<Bytes, HEVC_NALU_Types> cases[] = {
        {{0x40, 0x01}, HEVC_NALU_VPS},          {{0x42, 0x01}, HEVC_NALU_SPS},
        {{0x44, 0x01}, HEVC_NALU_PPS},          {{0x4E, 0x01}, HEVC_NALU_SEI_PREFIX},
        {{0x26, 0x01}, HEVC_NALU_IDR_W_RADL},   {{0x02, 0x01}, HEVC_NALU_TRAIL_R},
        {{0x14, 0x01}, HEVC_NALU_UNRECOGNISED}, {{0x40}, HEVC_NALU_UNRECOGNISED},
        {{0x7E, 0x01}, HEVC_NALU_UNRECOGNISED},
    };
    for (const auto& [unit, type] : cases) {
        EXPECT_EQ(GetHEVCNaluType({unit.data(), unit.size()}), type) << ::testing::PrintToString(unit);
        // Slice types are numbered below the VPS, so the expected answer follows from the type in
        // the table.
        EXPECT_EQ(IsHEVCVclNalu({unit.data(), unit.size()}), type < HEVC_NALU_VPS);
    }
}

TEST(HEVCHeader, WritesTenBitRecordFields)
{
    const Bytes data = ReadBytes(Encode("ten.hevc", "64x48", 2, Options(HEVC_STREAMS[1])));
    NaluList units;
    FindAnnexBNalus(data.data(), data.size(), units);
    // The parameter sets without the PPS still convert: two arrays.
    Bytes header;
    for (const NaluRef& unit : units) {
        if (GetHEVCNaluType(unit) == HEVC_NALU_VPS || GetHEVCNaluType(unit) == HEVC_NALU_SPS) {
            header.insert(header.end(), {0, 0, 0, 1});
            header.insert(header.end(), unit.first, unit.first + unit.second);
        }
    }
    const Bytes record = BlobBytes(HEVC_Extradata_AnnexBtoHvcC(MakeBlob(header)));
    // The spare high bits of these bytes are set. 0xFC + 1 is chroma format 1, 4:2:0, and 0xF8 + 2
    // is a depth of 10 bits.
    EXPECT_EQ(record[16], 0xFD);
    EXPECT_EQ(record[17], 0xFA);
    EXPECT_EQ(record[18], 0xFA);
    EXPECT_EQ(record[21], 0x0F);
    EXPECT_EQ(record[22], 2);
    // Four bytes are just a start code, so there is no VPS, type 32, to begin with.
    EXPECT_EQ(ErrorOf([&] { HEVC_Extradata_AnnexBtoHvcC(MakeBlob(Bytes(header.begin(), header.begin() + 4))); }),
              "Can't find nalu of type 32");
    HEVC_SPS sps;
    // Unlike the H.264 reader, this one refuses a record and only reads Annex B data.
    EXPECT_EQ(ErrorOf([&] { HEVC_ParseSPS(record.data(), record.size(), sps); }),
              "Finding HEVC NALUs in hvcC is not implemented yet");
}

// A VPS and an SPS of one layer, 4:2:0, with the given bit depths (8 to 16).
Bytes ParameterSets(int lumaDepth, int chromaDepth)
{
    // Writes an unsigned Exp-Golomb code: value plus 1 in binary, after one zero less than it has
    // digits. For 8 that is 1001 with three zeros in front, 0001001.
    const auto ue = [](unsigned value) {
        std::string bits;
        for (unsigned v = value + 1; v > 0; v >>= 1)
            bits.insert(bits.begin(), char('0' + (v & 1)));
        return std::string(bits.size() - 1, '0') + bits;
    };
    // 2 + 1 + 5 bits for space, tier and profile, 32 and 48 flag bits and 8 for the level make 96.
    // With one layer no sub-layer data follows.
    const std::string ptl = std::string(96, '0');
    const std::string vps = "00000001"
                            "0000"
                            "11000000"
                            "000"
                            "1" +
                            std::string(16, '1') + ptl + std::string(16, '1');
    // Starts with the second byte of the unit header, as the first is added below. After the
    // profile block come id 0, chroma format 1, 64 by 48, no conformance window and the two depths
    // minus 8. The ones at the end only give the reader enough bits to go on.
    const std::string sps = "00000001"
                            "0000"
                            "000"
                            "1" +
                            ptl + ue(0) + ue(1) + ue(64) + ue(48) + "0" + ue(unsigned(lumaDepth - 8)) +
                            ue(unsigned(chromaDepth - 8)) + std::string(40, '1');
    Bytes data;
    for (const auto& [header, bits] : {std::pair{std::uint8_t(0x40), vps}, std::pair{std::uint8_t(0x42), sps}}) {
        data.insert(data.end(), {0, 0, 0, 1, header});
        const Bytes rbsp = BitsToBytes(bits);
        data.insert(data.end(), rbsp.begin(), rbsp.end());
    }
    return data;
}

// The record's depth fields hold 8 to 15: deeper streams are refused, not described as 8-bit.
TEST(HEVCHeader, RefusesBitDepthsTheRecordCannotHold)
{
    // The depth minus 8 goes into three bits under 0xF8: 15 gives 0xF8 + 7 = 0xFF and 12 gives
    // 0xF8 + 4 = 0xFC. The byte columns aren't used in rows that expect an error.
    const struct
    {
        int luma, chroma;
        std::string error; // empty: written
        int lumaByte, chromaByte;
    } cases[] = {
        {8, 8, "", 0xF8, 0xF8},
        {15, 12, "", 0xFF, 0xFC},
        {16, 8, "SPS bit depth out of range for hvcC", 0, 0},
        {8, 16, "SPS bit depth out of range for hvcC", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.luma << " / " << c.chroma);
        const ConstBlobPtr header = MakeBlob(ParameterSets(c.luma, c.chroma));
        HEVC_SPS sps;
        // The SPS reader itself accepts 16 bits; only writing the record fails. Checking the depth
        // first shows that the error comes from a value that was read correctly.
        HEVC_ParseSPS(header->GetConstData(), header->GetSize(), sps);
        EXPECT_EQ(sps.bit_depth_luma, std::uint32_t(c.luma));
        if (!c.error.empty()) {
            EXPECT_EQ(ErrorOf([&] { HEVC_Extradata_AnnexBtoHvcC(header); }), c.error);
            continue;
        }
        const Bytes record = BlobBytes(HEVC_Extradata_AnnexBtoHvcC(header));
        EXPECT_EQ(record[17], c.lumaByte);
        EXPECT_EQ(record[18], c.chromaByte);
    }
}

// Covers a key frame that needs the header, the cases that return the same packet, and a header in
// the wrong form.
TEST(InsertHEVCExtradata, PutsTheHeaderBeforeBareKeyFrames)
{
    const Bytes header{0, 0, 0, 1, 0x40, 0x01, 0x0C, 0, 0, 0, 1, 0x42, 0x01, 0x01};
    const Bytes slice{0, 0, 0, 1, 0x26, 0x01, 0xAF};
    const PacketPtr key = MakePacket(slice, true, 3, 2, 1);
    const PacketPtr withHeader = InsertHEVCExtradata(key, MakeBlob(header));
    Bytes expected = header;
    expected.insert(expected.end(), slice.begin(), slice.end());
    EXPECT_EQ(PayloadBytes(withHeader), expected);
    EXPECT_EQ(withHeader->GetTime(), 3);
    EXPECT_EQ(withHeader->GetDecodeTime(), 2);
    EXPECT_EQ(withHeader->GetDuration(), 1);

    // This key frame already starts with the parameter sets, so it must not get them twice.
    const PacketPtr carrying = MakePacket(expected, true);
    EXPECT_EQ(InsertHEVCExtradata(carrying, MakeBlob(header)), carrying);
    const PacketPtr nonKey = MakePacket(slice, false);
    EXPECT_EQ(InsertHEVCExtradata(nonKey, MakeBlob(header)), nonKey);
    // Without extradata there is nothing to insert, and even a bare key frame comes back as it is.
    EXPECT_EQ(InsertHEVCExtradata(key, nullptr), key);
    // The packet uses start codes and the record uses lengths. Joining them would give a payload
    // that can't be read as either form, so the call throws.
    EXPECT_EQ(ErrorOf([&] { InsertHEVCExtradata(key, MakeBlob(MinimalHvcC({}, 0))); }),
              "Trying to insert hvcC extradata into annexB packet");
}

} // namespace
} // namespace Zantro::Proc::CodecParsers::Test
