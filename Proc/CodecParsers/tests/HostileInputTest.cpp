/*
 * Feeds damaged, cut and oversized H.264 and HEVC data to the codec parsers and checks the exact
 * text of the exception each input ends in. Small helpers turn hand-written bit strings, or
 * parameter sets from encoded streams, into Annex B units and avcC records. The test gathers named
 * closures in one table; they refer to the prepared units and shared output structures by
 * reference and run in order at the end. What a parser left in its output is not looked at.
 */
#include "TestStreams.h"

#include <CodecParsers/H264CodecParser.h>
#include <CodecParsers/HEVCCodecParser.h>

#include <gtest/gtest.h>

#include <functional>

namespace Zantro::Proc::CodecParsers::Test {
namespace {

Bytes AnnexB(const Bytes& unit)
{
    Bytes data{0, 0, 0, 1};
    data.insert(data.end(), unit.begin(), unit.end());
    return data;
}

// An HEVC caller puts the second header byte at the start of its bit string. No emulation
// prevention bytes are added here, so a new string must not form 0, 0, 1 or 0, 0, 3 on byte
// boundaries.
Bytes Unit(std::uint8_t header, const std::string& bits)
{
    Bytes unit{header};
    const Bytes rbsp = BitsToBytes(bits);
    unit.insert(unit.end(), rbsp.begin(), rbsp.end());
    return unit;
}

// The first unit of the type in an encoded stream, and the same unit cut to half its size.
Bytes FirstUnit(const Bytes& stream, bool hevc, unsigned type)
{
    for (const Bytes& unit : AnnexBUnits(stream)) {
        // HEVC keeps the type in the six bits above the lowest one, H.264 in the low five: 0x42
        // gives 33, 0x67 gives 7. Adjacent start codes yield an empty unit, hence the check before
        // unit[0].
        if (!unit.empty() && (hevc ? (unit[0] >> 1) & 0x3F : unit[0] & 0x1F) == type)
            return unit;
    }
    // This records the failure without stopping the test; callers go on with an empty unit.
    ADD_FAILURE() << "no unit of type " << type;
    return {};
}

Bytes Half(const Bytes& unit)
{
    return Bytes(unit.begin(), unit.begin() + unit.size() / 2);
}

Bytes AvcC(std::uint8_t spsCount, const Bytes& rest)
{
    // Version 1, profile 100, no compatibility flags, level 30, then reserved bits with 3 for
    // four-byte lengths. The SPS count has the low five bits of the last byte, so it must stay
    // within 0 to 31.
    Bytes record{1, 0x64, 0, 0x1E, 0xFF, static_cast<std::uint8_t>(0xE0 | spsCount)};
    record.insert(record.end(), rest.begin(), rest.end());
    return record;
}

// Profile 66 carries no chroma format fields, so the strings appended to this one go on with the
// picture order count type.
const std::string BASELINE = "01000010"
                             "00000000"
                             "00011110"
                             "1"
                             "1"; // profile 66, level 30, id 0, frame_num

TEST(HostileInput, EndsInAClearException)
{
    const Bytes h264 = ReadBytes(Encode("hostile.h264", "64x48", 1, "-pix_fmt yuv420p -c:v libx264"));
    const Bytes hevc =
        ReadBytes(Encode("hostile.hevc", "64x48", 1, "-pix_fmt yuv420p -c:v libx265 -x265-params log-level=error"));
    const Bytes sps = AnnexB(Half(FirstUnit(h264, false, 7)));
    const Bytes pps = AnnexB(Half(FirstUnit(h264, false, 8)));
    const Bytes vps265 = AnnexB(Half(FirstUnit(hevc, true, 32)));
    const Bytes sps265 = AnnexB(Half(FirstUnit(hevc, true, 33)));
    // The filler 0x11 keeps start codes out of the unit. Its 70000 bytes exceed a 16-bit length,
    // which would cut the number to 4464.
    const Bytes longUnit = [] {
        Bytes unit(70000, 0x11);
        unit[0] = 0x67;
        return AnnexB(unit);
    }();

    struct Case
    {
        const char* name;
        std::function<void()> run;
        std::string error;
    };
    H264_SPS h264Sps;
    H264_PPS h264Pps;
    HEVC_VPS hevcVps;
    HEVC_SPS hevcSps;
    NaluList nalus;
    const Case cases[] = {
        // Truncated units: past the end the bit reader reads zeros, which must not parse.
        {"truncated SPS", [&] { H264_ParseSPS(sps.data(), sps.size(), h264Sps); }, "truncated SPS"},
        {"truncated PPS", [&] { H264_ParsePPS(pps.data(), pps.size(), h264Pps); }, "truncated PPS"},
        {"truncated VPS", [&] { HEVC_ParseVPS(vps265.data(), vps265.size(), hevcVps); }, "truncated VPS"},
        {"truncated HEVC SPS", [&] { HEVC_ParseSPS(sps265.data(), sps265.size(), hevcSps); }, "truncated SPS"},
        {"SPS without any RBSP",
         [&] {
             const Bytes s = AnnexB({0x67, 0x64});
             H264_ParseSPS(s.data(), s.size(), h264Sps);
         },
         "truncated SPS"},
        {"truncated slice header",
         [&] {
             // Only the header byte of a slice follows the start code, so even first_mb_in_slice
             // is absent.
             H264_GetFrameInfo(MakePacket({0, 0, 1, 0x41}), false, 0);
         },
         "truncated slice header"},
        // Counts beyond the standard's limits, which would size vectors and loops.
        {"256 reference frames in the POC cycle",
         [&] {
             // Picture order count type 1 (010) leads to the cycle count. Eight zeros, a one and
             // 00000001 decode to 255 + 1 = 256, one above the limit.
             const Bytes s = AnnexB(Unit(0x67, BASELINE +
                                                   "010"
                                                   "0"
                                                   "1"
                                                   "1"
                                                   "00000000"
                                                   "100000001" +
                                                   "1"));
             H264_ParseSPS(s.data(), s.size(), h264Sps);
         },
         "SPS value out of range: num_ref_frames_in_pic_order_cnt_cycle"},
        {"33 HRD schedules",
         [&] {
             // Picture order count type 2 (011) adds no fields, and the VUI flag leads on to the
             // HRD. 00000100001 decodes to 31 + 1 = 32, hence 33 schedules where 32 are allowed.
             // The ones behind it supply further bits, so the range and not the end of data
             // decides the message.
             const Bytes s = AnnexB(Unit(0x67, BASELINE +
                                                   "011"
                                                   "1"
                                                   "0"
                                                   "1"
                                                   "1"
                                                   "1"
                                                   "1"
                                                   "0"
                                                   "1" // poc 2 .. vui
                                                   "0"
                                                   "0"
                                                   "0"
                                                   "0"
                                                   "0"
                                                   "1"
                                                   "00000100001" +
                                                   std::string(40, '1')));
             H264_ParseSPS(s.data(), s.size(), h264Sps);
         },
         "SPS value out of range: cpb_cnt_minus1"},
        {"9 slice groups",
         [&] {
             // 0001001 decodes to 7 + 1 = 8, which means nine groups; the standard allows eight.
             const Bytes p = AnnexB(Unit(0x68, "1"
                                               "1"
                                               "0"
                                               "0"
                                               "0001001" +
                                                   std::string(40, '1')));
             H264_ParsePPS(p.data(), p.size(), h264Pps);
         },
         "PPS value out of range: num_slice_groups_minus1"},
        {"about 4e9 slice groups",
         [&] {
             // 31 zeros, a one and 31 ones decode to 2^32 - 2. Adding one still fits 32 bits, so
             // the count is huge rather than wrapped to a small one.
             const Bytes p = AnnexB(Unit(0x68, "1"
                                               "1"
                                               "0"
                                               "0" +
                                                   std::string(31, '0') + std::string(32, '1') + "1"));
             H264_ParsePPS(p.data(), p.size(), h264Pps);
         },
         "PPS value out of range: num_slice_groups_minus1"},
        {"slice group map larger than any level's picture",
         [&] {
             // Two groups (010) with map type 6 (00111) lead to the explicit map. The long code
             // has 17 leading zeros and the suffix 8193, so it gives 131071 + 8193 = 139264. That
             // means 139265 map units, one more than the largest level's 139264 macroblocks.
             const Bytes p = AnnexB(Unit(0x68, "1"
                                               "1"
                                               "0"
                                               "0"
                                               "010"
                                               "00111"
                                               "00000000000000000100010000000000001" +
                                                   std::string(40, '1')));
             H264_ParsePPS(p.data(), p.size(), h264Pps);
         },
         "PPS value out of range: pic_size_in_map_units_minus1"},
        {"HEVC chroma_format_idc 4",
         [&] {
             // With a single sub-layer (000) the profile, tier and level part takes 96 bits. Then
             // come id 0 (1) and 00101, which decodes to 3 + 1 = 4; chroma formats end at 3.
             const Bytes s = AnnexB(Unit(0x42, "00000001"
                                               "0000"
                                               "000"
                                               "1" +
                                                   std::string(96, '0') +
                                                   "1"
                                                   "00101" +
                                                   std::string(40, '1')));
             HEVC_ParseSPS(s.data(), s.size(), hevcSps);
         },
         "SPS value out of range: chroma_format_idc"},
        {"eight HEVC sub-layers",
         [&] {
             // The bits 111 give 7, hence eight sub-layers where seven are the limit. The zeros
             // keep the layout of such a count: 96 general bits, two flags for each of seven
             // sub-layers and two alignment bits.
             const Bytes v =
                 AnnexB(Unit(0x40, "00000001"
                                   "0000"
                                   "11000000"
                                   "111"
                                   "1" +
                                       std::string(16, '1') + std::string(96 + 14 + 2, '0') + std::string(16, '1')));
             HEVC_ParseVPS(v.data(), v.size(), hevcVps);
         },
         "VPS value out of range: vps_max_sub_layers_minus1"},
        // Bit flips in records and length fields: counts and lengths that run past the data.
        {"avcC SPS count flipped to 31",
         [&] {
             // Only one SPS is present. Read as the next entry, the PPS count and the byte after
             // it would be a length of 256 with three bytes left.
             const Bytes r = AvcC(31, {0, 2, 0x67, 0x64, 1, 0, 2, 0x68, 0xEE});
             FindAvccHeaderNalus(r.data(), r.size(), nalus);
         },
         "avcC header has wrong structure"},
        {"avcC SPS length flipped",
         [&] {
             const Bytes r = AvcC(1, {0x80, 2, 0x67, 0x64, 1, 0, 2, 0x68, 0xEE});
             FindAvccHeaderNalus(r.data(), r.size(), nalus);
         },
         "avcC header has wrong structure"},
        {"avcC without its PPS count",
         [&] {
             const Bytes r = AvcC(1, {0, 2, 0x67, 0x64});
             FindAvccHeaderNalus(r.data(), r.size(), nalus);
         },
         "avcC header has wrong structure"},
        {"hvcC array count flipped",
         [&] {
             // The fixed part of an hvcC record is 23 bytes and ends with the array count: 128
             // arrays are announced and none follows.
             Bytes r(23, 0);
             r[0] = 1;
             r[22] = 0x80;
             FindHvccHeaderNalus(r.data(), r.size(), nalus);
         },
         "hvcC header has wring structure"},
        {"length field flipped",
         [&] {
             // The four length bytes read 0x00800002, about 8.4 million, with two bytes behind
             // them.
             H264_GetFrameInfo(MakePacket({0, 0x80, 0, 2, 0x41, 0x9A}), true, 4);
         },
         "out of range"},
        // Oversized fields: refused instead of cut to the record's 16-bit lengths.
        {"SPS too long for avcC",
         [&] {
             Bytes header = longUnit;
             const Bytes p = AnnexB({0x68, 0xEE, 0x3C, 0x80});
             header.insert(header.end(), p.begin(), p.end());
             H264_Extradata_AnnexBtoMp4(MakeBlob(header));
         },
         "parameter set too long for avcC"},
        {"32 SPS for avcC",
         [&] {
             // The SPS count of avcC has five bits, so 32 would be cut to 0.
             Bytes header;
             for (int i = 0; i < 32; ++i) {
                 const Bytes s = AnnexB({0x67, 0x42, 0, 0x1E});
                 header.insert(header.end(), s.begin(), s.end());
             }
             const Bytes p = AnnexB({0x68, 0xCE});
             header.insert(header.end(), p.begin(), p.end());
             H264_Extradata_AnnexBtoMp4(MakeBlob(header));
         },
         "too many SPS for avcC"},
        {"PPS too long for hvcC",
         [&] {
             // VPS and SPS are taken whole from the encoder, which leaves the 70000-byte PPS (0x44
             // is type 34) as the oversized unit.
             Bytes header = FirstUnit(hevc, true, 32);
             header = AnnexB(header);
             const Bytes s = AnnexB(FirstUnit(hevc, true, 33));
             header.insert(header.end(), s.begin(), s.end());
             Bytes p(70000, 0x11);
             p[0] = 0x44;
             p[1] = 0x01;
             p = AnnexB(p);
             header.insert(header.end(), p.begin(), p.end());
             HEVC_Extradata_AnnexBtoHvcC(MakeBlob(header));
         },
         "NAL unit too long for hvcC"},
        {"NAL unit too long for two-byte lengths",
         [&] {
             Bytes unit(70000, 0x11);
             unit[0] = 0x41;
             AnnexBtoMp4(MakePacket(AnnexB(unit)), 2);
         },
         "NAL unit too long for the length field"},
    };
    // A parse that ends without an exception fails as well, because its text then differs from the
    // expected one. EXPECT_EQ lets the remaining cases run.
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.run), c.error) << c.name;
}

} // namespace
} // namespace Zantro::Proc::CodecParsers::Test
