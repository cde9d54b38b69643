/*
 * Checks that presentation time stamps can be rebuilt from decode time stamps and slice types.
 * Packets go in through AddPacket in decode order, a null packet flushes the last group, and
 * GetPacket is called until it returns an entry without a packet. Hand-made slices cover the
 * grouping rule, and an encoded MP4 is compared with the time stamps ffprobe reports.
 */
#include "TestStreams.h"

#include <CodecParsers/H264PTSRestorer.h>

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace Zantro::Proc::CodecParsers::Test {
namespace {

constexpr std::int64_t NONE = IDataPacket::NO_TIMESTAMP;

// Annex B packets of one slice: first_mb_in_slice 0, then slice_type I (7), P (5) or B (6).
PacketPtr Frame(char type, std::int64_t dts, std::int64_t duration = 1)
{
    // After the header byte, 0x88 0x80 starts with 1 and 0001000 (0 and 7), 0x9A with 1 and 00110
    // (0 and 5), 0x9E with 1 and 00111 (0 and 6). The B header 0x01 has nal_ref_idc 0, which marks
    // a frame no other refers to.
    const std::map<char, Bytes> slices{
        {'I', {0, 0, 0, 1, 0x65, 0x88, 0x80}}, {'P', {0, 0, 0, 1, 0x41, 0x9A}}, {'B', {0, 0, 0, 1, 0x01, 0x9E}}};
    return MakePacket(slices.at(type), type == 'I', NONE, dts, duration);
}

struct Released
{
    std::int64_t pts;
    std::int64_t dts;
    bool operator==(const Released& other) const { return pts == other.pts && dts == other.dts; }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Released.
void PrintTo(const Released& r, std::ostream* out)
{
    *out << "{pts " << r.pts << ", dts " << r.dts << "}";
}

std::vector<Released> Drain(H264PTSRestorer& restorer)
{
    std::vector<Released> released;
    for (PTSRestorerEntry entry = restorer.GetPacket(); entry.packet; entry = restorer.GetPacket())
        released.push_back({entry.pts, entry.dts});
    return released;
}

TEST(H264PTSRestorer, RestoresGroupsInDecodeOrder)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<char, std::int64_t>> frames; // type and decode time stamp
        std::vector<Released> released;                    // after the final flush, in order
    };
    const Case cases[] = {
        {"I P B B P", {{'I', 0}, {'P', 1}, {'B', 2}, {'B', 3}, {'P', 4}}, {{0, 0}, {3, 1}, {1, 2}, {2, 3}, {4, 4}}},
        {"no B frames", {{'I', 0}, {'P', 1}, {'P', 2}}, {{0, 0}, {1, 1}, {2, 2}}},
        {"flush computes the missing time stamp", {{'I', 0}, {'P', 1}, {'B', 2}}, {{0, 0}, {2, 1}, {1, 2}}},
        {"group without time stamps",
         {{'I', NONE}, {'B', NONE}, {'B', NONE}, {'P', 10}},
         {{9, 7}, {7, 8}, {8, 9}, {10, 10}}},
        {"no time stamp at all", {{'I', NONE}, {'P', NONE}}, {{NONE, NONE}, {NONE, NONE}}},
    };
    for (const Case& c : cases) {
        H264PTSRestorer restorer(false, 0);
        for (const auto& [type, dts] : c.frames)
            restorer.AddPacket(Frame(type, dts));
        restorer.AddPacket(nullptr);
        EXPECT_EQ(Drain(restorer), c.released) << c.name;
    }
}

TEST(H264PTSRestorer, ReleasesAGroupWhenTheNextReferenceFrameArrives)
{
    H264PTSRestorer restorer(false, 0);
    restorer.AddPacket(Frame('I', 0));
    EXPECT_EQ(restorer.GetPacket().packet, nullptr);
    restorer.AddPacket(Frame('P', 1));
    EXPECT_EQ(Drain(restorer), (std::vector<Released>{{0, 0}}));
    // The B frame joins the waiting P, and more may follow, so nothing can be released yet.
    restorer.AddPacket(Frame('B', 2));
    EXPECT_TRUE(Drain(restorer).empty());

    // A packet that cannot be walked changes nothing.
    const PacketPtr broken = MakePacket({0, 0, 0, 1, 0x41}, false, NONE, 3, 1);
    EXPECT_EQ(ErrorOf([&] { restorer.AddPacket(broken); }), "truncated slice header");
    // Reset drops the waiting P and B, so even the flush below releases nothing. An empty entry
    // has time stamps of 0, which are also valid values; callers must test the packet.
    restorer.Reset();
    const PTSRestorerEntry empty = restorer.GetPacket();
    EXPECT_EQ(empty.packet, nullptr);
    EXPECT_EQ(empty.pts, 0);
    EXPECT_EQ(empty.dts, 0);
    restorer.AddPacket(nullptr);
    EXPECT_EQ(restorer.GetPacket().packet, nullptr);
}

// Against the packets of an MP4 that x264 wrote without B-pyramid: every restored time stamp is
// the container's, less the constant decode delay the container adds. With a B-pyramid the rule
// does not hold (B frames are then references), so that case is not compared.
TEST(H264PTSRestorer, RestoresTheTimeStampsOfAnEncodedStream)
{
    const std::string path =
        Encode("restore.mp4", "64x48", 14, "-pix_fmt yuv420p -c:v libx264 -bf 2 -g 7 -x264-params b-pyramid=none");
    std::map<std::int64_t, std::int64_t> ptsByPosition;
    std::istringstream probed(
        RunTool("ffprobe -v error -select_streams v -show_entries packet=pos,pts -of csv=p=0 '" + path + "'"));
    std::string line;
    // Each line has the time stamp first and the position second, whatever the order in the
    // request.
    while (std::getline(probed, line)) {
        const std::size_t comma = line.find(',');
        ptsByPosition[std::stoll(line.substr(comma + 1))] = std::stoll(line.substr(0, comma));
    }

    const Demuxed demuxed = Demux(path);
    ASSERT_EQ(demuxed.packets.size(), ptsByPosition.size());
    // Keyed by address, so this relies on the restorer handing back the same packet objects it was
    // given.
    std::map<const IDataPacket*, std::int64_t> positions;
    // MP4 packets carry length fields, here of four bytes, instead of start codes.
    H264PTSRestorer restorer(true, 4);
    std::vector<PTSRestorerEntry> released;
    const auto drain = [&] {
        for (PTSRestorerEntry entry = restorer.GetPacket(); entry.packet; entry = restorer.GetPacket())
            released.push_back(entry);
    };
    for (const DemuxedPacket& packet : demuxed.packets) {
        const PacketPtr bare = MakePacket(packet.data, packet.key, NONE, packet.dts, packet.duration);
        positions[bare.get()] = packet.position;
        restorer.AddPacket(bare);
        drain();
    }
    restorer.AddPacket(nullptr);
    drain();

    ASSERT_EQ(released.size(), demuxed.packets.size());
    // The first frame forms a group of its own and is restored with pts equal to dts, so its
    // distance in the container is the whole delay.
    const std::int64_t delay = demuxed.packets.front().pts - demuxed.packets.front().dts;
    for (const PTSRestorerEntry& entry : released)
        EXPECT_EQ(entry.pts + delay, ptsByPosition.at(positions.at(entry.packet.get())));
}

} // namespace
} // namespace Zantro::Proc::CodecParsers::Test
