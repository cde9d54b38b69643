/*
 * Checks the conversions between length-prefixed packets and Annex B in two ways. Streams encoded
 * for each test are converted and compared with the output of FFmpeg's bitstream filters, which
 * serve as the reference. Small hand-written packets then cover what an encoder would hardly
 * produce, such as two-byte lengths, empty units, broken headers and units too long for their
 * length field.
 */
#include "TestStreams.h"

#include <CodecParsers/H264CodecParser.h>
#include <CodecParsers/HEVCCodecParser.h>

#include <ConfIface/IFormatCodec.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace Zantro::Proc::CodecParsers::Test {
namespace {

const std::string& H264 = Conf::IFormatCodecVideo::CODEC_ID_H264;
const std::string& HEVC = Conf::IFormatCodecVideo::CODEC_ID_H265;

// The streams are taken to have four-byte lengths. Non-key packets therefore go through the
// rewrite in place and key packets through InsertAnnexBHeader, so one stream with both kinds
// exercises both routes.
std::vector<Bytes> Convert(const Demuxed& mp4, const std::string& codec)
{
    std::vector<Bytes> converted;
    const ConstBlobPtr header = MakeBlob(mp4.extradata);
    for (const DemuxedPacket& packet : mp4.packets)
        converted.push_back(PayloadBytes(Mp4toAnnexB(MakePacket(packet.data, packet.key), 4, header, codec)));
    return converted;
}

// Without SEI, so that both put the parameter sets first in a key frame. FFmpeg's filter writes
// three-byte start codes before the slices after the first; ours are four bytes throughout.
TEST(Mp4toAnnexB, GivesTheUnitsOfFFmpegsH264Filter)
{
    for (const char* slices : {"slices=1", "slices=3"}) {
        // A key frame at least every 4 frames makes the header insertion run again later in the
        // stream, not just on the first packet. The filter removes NAL unit type 6, SEI.
        const Demuxed mp4 = Demux(Encode(std::string("framing-") + slices + ".mp4", "96x64", 9,
                                         "-pix_fmt yuv420p -c:v libx264 -bf 2 -g 4 -x264-params " +
                                             std::string(slices) + " -bsf:v filter_units=remove_types=6"));
        const Demuxed theirs = Filter("h264_mp4toannexb", mp4, H264);
        const std::vector<Bytes> ours = Convert(mp4, H264);
        // Has to be fatal, because the loop indexes the reference packets with the count of ours.
        ASSERT_EQ(ours.size(), theirs.packets.size());
        for (std::size_t i = 0; i < ours.size(); ++i) {
            // Comparing split units leaves the start-code lengths out of the result.
            EXPECT_EQ(AnnexBUnits(ours[i]), AnnexBUnits(theirs.packets[i].data)) << slices << " packet " << i;
            // A non-key packet with one slice holds a single unit, which gets a four-byte start
            // code on both sides, so whole payloads can be compared.
            if (!mp4.packets[i].key && std::string(slices) == "slices=1") {
                EXPECT_EQ(ours[i], theirs.packets[i].data) << "packet " << i;
            }
        }
    }
}

TEST(Mp4toAnnexB, MatchesFFmpegsHevcFilterByteForByte)
{
    // Types 39 and 40 are the HEVC prefix and suffix SEI units.
    const Demuxed mp4 = Demux(Encode("framing.mp4", "64x48", 9,
                                     "-pix_fmt yuv420p -c:v libx265 -x265-params log-level=error:keyint=4 "
                                     "-bsf:v 'filter_units=remove_types=39|40' -tag:v hvc1"));
    const Demuxed theirs = Filter("hevc_mp4toannexb", mp4, HEVC);
    const std::vector<Bytes> ours = Convert(mp4, HEVC);
    ASSERT_EQ(ours.size(), theirs.packets.size());
    int keys = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        EXPECT_EQ(ours[i], theirs.packets[i].data) << "packet " << i;
        keys += mp4.packets[i].key;
    }
    // Guards the test itself: with fewer key frames, a header inserted only at the start of the
    // stream would pass unnoticed.
    EXPECT_GE(keys, 2);
}

// The parameter sets that extract_extradata takes from the Annex B stream are the ones the
// conversion puts in front of key frames.
TEST(Mp4toAnnexB, HeadersAreWhatExtractExtradataFinds)
{
    for (const auto& [name, options, codec] :
         {std::tuple<const char*, const char*, std::string>{"extract.mp4", "-pix_fmt yuv420p -c:v libx264", H264},
          {"extract-hevc.mp4", "-pix_fmt yuv420p -c:v libx265 -x265-params log-level=error -tag:v hvc1", HEVC}}) {
        const Demuxed mp4 = Demux(Encode(name, "64x48", 2, options));
        Demuxed annexB;
        const std::vector<Bytes> converted = Convert(mp4, codec);
        // Only packets are filled in, not the extradata, so what the filter reports must come from
        // the parameter sets inside the converted key frames.
        for (std::size_t i = 0; i < converted.size(); ++i)
            annexB.packets.push_back({converted[i], mp4.packets[i].key});
        const Demuxed extracted = Filter("extract_extradata", annexB, codec);
        const ConstBlobPtr header = codec == H264 ? H264_Extradata_Mp4toAnnexB(MakeBlob(mp4.extradata))
                                                  : HEVC_Extradata_hvcCtoAnnexB(MakeBlob(mp4.extradata));
        ASSERT_FALSE(extracted.extradata.empty()) << name;
        // FFmpeg keeps a zero byte after the last unit (trailing_zero_8bits); the units are the same.
        std::vector<Bytes> found = AnnexBUnits(extracted.extradata);
        // Nothing real is lost by this, as a NAL unit never ends in a zero byte. The inner empty()
        // check keeps back() off an emptied unit.
        while (!found.empty() && !found.back().empty() && found.back().back() == 0)
            found.back().pop_back();
        // extract_extradata keeps only parameter sets; the record also carries the encoder's SEI.
        std::vector<Bytes> sets = AnnexBUnits(BlobBytes(header));
        sets.erase(std::remove_if(
                       sets.begin(), sets.end(),
                       [&](const Bytes& unit) {
                           return codec == HEVC && GetHEVCNaluType({unit.data(), unit.size()}) == HEVC_NALU_SEI_PREFIX;
                       }),
                   sets.end());
        EXPECT_EQ(sets, found) << name;
    }
}

TEST(AnnexBtoMp4, RestoresTheMp4Packets)
{
    const Demuxed mp4 = Demux(Encode("back.mp4", "96x64", 6,
                                     "-pix_fmt yuv420p -c:v libx264 -bf 2 -x264-params slices=2 "
                                     "-bsf:v filter_units=remove_types=6"));
    // FFmpeg's output is the input here, rather than our own conversion, so that the three-byte
    // start code before the second slice is read as well.
    const Demuxed theirs = Filter("h264_mp4toannexb", mp4, H264);
    for (std::size_t i = 0; i < theirs.packets.size(); ++i) {
        // Presentation time 7 and decode time 6 differ so that a mix-up of the two would show.
        const PacketPtr annexB = MakePacket(theirs.packets[i].data, theirs.packets[i].key, 7, 6, 1);
        const PacketPtr back = AnnexBtoMp4(annexB, 4);
        EXPECT_EQ(back->GetTime(), 7);
        EXPECT_EQ(back->GetDecodeTime(), 6);
        EXPECT_EQ(back->IsKeyFrame(), mp4.packets[i].key);
        if (!mp4.packets[i].key) {
            EXPECT_EQ(PayloadBytes(back), mp4.packets[i].data) << "packet " << i;
        } else {
            // The key frame keeps the parameter sets the Annex B form carried in front.
            NaluList nalus;
            // The entries of nalus point into this buffer, so it has to be a named object that
            // outlives them.
            const Bytes payload = PayloadBytes(back);
            FindMP4Nalus(payload.data(), payload.size(), nalus, 4);
            // Bytes cannot match the MP4 packet because of the added sets, so the unit count is
            // compared; a wrong length field would most likely make FindMP4Nalus throw.
            EXPECT_EQ(nalus.size(), AnnexBUnits(theirs.packets[i].data).size());
        }
    }
}

TEST(PacketFraming, EdgeCases)
{
    // Already Annex B: an SPS (0x67 & 0x1F = 7) and a PPS (0x68 & 0x1F = 8), so the conversion
    // passes it on unchanged.
    const Bytes header{0, 0, 0, 1, 0x67, 0x42, 0, 0x1E, 0, 0, 0, 1, 0x68, 0xCE};
    const Bytes lengthPrefixed{0, 0, 0, 2, 0x41, 0x9A, 0, 0, 0, 1, 0x41};

    const PacketPtr nonKey = MakePacket(lengthPrefixed, false);
    // The same pointer comes back and the packet's own bytes have changed. Only the first field
    // looks different, since the length 1 of the second unit has the same four bytes as a start
    // code.
    EXPECT_EQ(Mp4toAnnexB(nonKey, 4, MakeBlob(header), H264), nonKey);
    EXPECT_EQ(PayloadBytes(nonKey), (Bytes{0, 0, 0, 1, 0x41, 0x9A, 0, 0, 0, 1, 0x41}));

    // Same bytes as before; the key flag alone leads to a new packet with the header in front.
    const PacketPtr key = MakePacket(lengthPrefixed, true);
    const PacketPtr converted = Mp4toAnnexB(key, 4, MakeBlob(header), H264);
    EXPECT_NE(converted, key);
    Bytes expected = header;
    expected.insert(expected.end(), {0, 0, 0, 1, 0x41, 0x9A, 0, 0, 0, 1, 0x41});
    EXPECT_EQ(PayloadBytes(converted), expected);

    // Two-byte lengths cannot hold a start code: a new packet, not a rewrite in place.
    const ConstPacketPtr twoByte = MakePacket({0, 1, 0x41, 0, 1, 0x01}, false);
    const ConstPacketPtr fromTwo = Mp4toAnnexB(twoByte, 2, MakeBlob(header), H264);
    EXPECT_NE(fromTwo, twoByte);
    // Each two-byte length grows into a four-byte start code, so 6 bytes become 10.
    EXPECT_EQ(PayloadBytes(fromTwo), (Bytes{0, 0, 0, 1, 0x41, 0, 0, 0, 1, 0x01}));
    EXPECT_EQ(ErrorOf([&] { Mp4toAnnexBInplace(twoByte, 2); }), "Invalid header size");
    EXPECT_EQ(ErrorOf([&] { Mp4toAnnexB(nonKey, 0, MakeBlob(header), H264); }), "Invalid header size");
    // A broken header fails before the payload is looked at.
    EXPECT_EQ(ErrorOf([&] {
                  // The payload is broken too, declaring 9 bytes and holding none, so the message
                  // shows which of the two is read first.
                  Mp4toAnnexB(MakePacket({0, 0, 0, 9}, true), 4, MakeBlob({1, 0x64}), H264);
              }),
              "avcC header is too small");

    // Two start codes in a row and one at the very end enclose empty units; these are dropped, as
    // a zero length would be malformed in the length-prefixed form.
    const PacketPtr annexB = MakePacket({0, 0, 1, 0, 0, 1, 0x41, 0x9A, 0, 0, 0, 1}, true);
    EXPECT_EQ(PayloadBytes(AnnexBtoMp4(annexB, 4)), (Bytes{0, 0, 0, 2, 0x41, 0x9A}));
    EXPECT_EQ(AnnexBtoMp4(PacketPtr(), 4), nullptr);
    // A unit longer than a one-byte length field can say is refused, not cut.
    Bytes longUnit{0, 0, 1};
    // The unit is 256 bytes, one more than a one-byte length can hold, and its filler has no zeros
    // that could form a start code.
    longUnit.resize(3 + 256, 0x41);
    EXPECT_EQ(ErrorOf([&] { AnnexBtoMp4(MakePacket(longUnit), 1); }), "NAL unit too long for the length field");
    EXPECT_EQ(PayloadBytes(AnnexBtoMp4(MakePacket(longUnit), 2)).size(), 2u + 256u);
}

} // namespace
} // namespace Zantro::Proc::CodecParsers::Test
