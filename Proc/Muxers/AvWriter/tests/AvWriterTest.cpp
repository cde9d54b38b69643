/*
 * Drives the container writer from outside, through the creators the plug-in registers, and judges
 * the files it leaves behind. A typical test takes a coded stream, writes it with one set of
 * options, then compares what ffprobe and ffmpeg say about the result with a table or with a file
 * ffmpeg made itself. Other tests hand packets over one at a time, to watch the time stamp repair,
 * or make the output or the muxer fail, to see where the error surfaces. Coded streams are cached
 * and shared, so a test that changes a codec works on a clone.
 */
#include "AvFixtures.h"

#include <ProcIface/MuxerException.h>

#include <ConfIface/FormatLists.h>

#include <CoreIface/Exception.h>

#include <boost/exception/get_error_info.hpp>

#include <TestSupport/LogCapture.h>

#include <gtest/gtest.h>

#include <QJsonArray>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace Zantro::Proc::AvTest {
namespace {

using Conf::IFormatCodecVideo;
using Conf::IFormatFile;

// A file that is missing or empty gives an empty string, so comparisons fail on content instead of
// throwing.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Presentation and decoding time in milliseconds after the first decoding time, and the size of
// every packet, as ffprobe lists them: muxers may shift a whole file's time stamps.
std::vector<std::string> PacketList(const QJsonObject& probe)
{
    std::vector<std::string> packets;
    const QJsonArray list = probe["packets"].toArray();
    // Taking the first decoding time away makes files comparable whose muxers start at different
    // offsets. With a first decoding time of 0.08 s, a packet at 0.16 s is listed as 80.
    const double base = list.isEmpty() ? 0 : list.at(0).toObject()["dts_time"].toString().toDouble();
    const auto ms = [&](const QJsonValue& time) {
        // Rounds to whole milliseconds, so small differences between container time bases and the
        // error of the subtraction do not count.
        return std::to_string(std::lround((time.toString().toDouble() - base) * 1000));
    };
    for (const QJsonValue& packet : list) {
        const QJsonObject p = packet.toObject();
        packets.push_back(ms(p["pts_time"]) + " " + ms(p["dts_time"]) + " " + p["size"].toString().toStdString());
    }
    return packets;
}

std::string MessageOf(const boost::exception& error)
{
    return GetDescription(error);
}

// Writes the whole stream to a file in the work directory and returns its path. The writer is
// closed by then, so callers can probe the file at once.
std::string Write(const std::string& name, const boost::intrusive_ptr<FormatFile>& file, const Stream& stream)
{
    const std::string path = TempPath(name);
    auto writer = MakeWriter(file, new Output(path));
    WriteAll(*writer, stream);
    return path;
}

// The container name the application uses and the muxer behind it may differ: "wmv" goes to the
// asf muxer and "wtv" to mpeg, the latter with MPEG-2 video in place of the default H.264.
struct ContainerCase
{
    std::string container;
    std::string extension;
    std::string muxer; // what GetOutputFormatName answers, and ffmpeg's -f for the same file
    std::string encoder = "libx264";
};

class Containers : public ::testing::TestWithParam<ContainerCase>
{};

// Each container plays, and holds the packets ffmpeg's stream copy writes into the same muxer.
TEST_P(Containers, PlayAndMatchFFmpegsStreamCopy)
{
    const ContainerCase& c = GetParam();
    const Stream& stream = Coded(c.encoder, "mp4");
    const std::string path = TempPath("out-" + c.container + "." + c.extension);
    auto writer = MakeWriter(new FormatFile(c.container), new Output(path));
    // Asked before WriteAll, because a closed writer no longer answers this.
    EXPECT_EQ(writer->GetOutputFormatName(), c.muxer);
    WriteAll(*writer, stream);

    EXPECT_EQ(DecodeErrors(path), "");
    const std::string reference = TempPath("ref-" + c.container + "." + c.extension);
    std::string log;
    // Both files start from the same coded source, so a difference in the packet lists comes from
    // the muxing. Without the reference file there is nothing to compare, hence the assertion that
    // stops the test.
    ASSERT_EQ(
        RunCommand("ffmpeg -v error -y -i '" + stream.file + "' -c copy -f " + c.muxer + " '" + reference + "'", &log),
        0)
        << log;
    const auto ours = PacketList(Probe(path));
    // Checked apart from the list, so packets lost in both files would still be noticed.
    EXPECT_EQ(ours.size(), stream.packets.size());
    EXPECT_EQ(ours, PacketList(Probe(reference)));
    // The statistic, unlike the format name, can still be read after Close.
    EXPECT_EQ(writer->GetStatistic().GetChildren().at(0).GetChildValue("count"), std::to_string(stream.packets.size()));
}

// The container name becomes the test's name suffix, so it has to be unique in this list and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AvWriter, Containers,
                         ::testing::Values(ContainerCase{"mp4", "mp4", "mp4"}, ContainerCase{"mov", "mov", "mov"},
                                           ContainerCase{"matroska", "mkv", "matroska"},
                                           ContainerCase{"mpegts", "ts", "mpegts"}, ContainerCase{"wmv", "wmv", "asf"},
                                           ContainerCase{"wtv", "mpg", "mpeg", "mpeg2video -bf 0"}),
                         [](const auto& info) { return info.param.container; });

// One set of switches and what it should lead to: the muxer chosen, the place of the index and
// whether the application's own tag survives.
struct OptionCase
{
    const char* name;
    std::vector<std::pair<std::string, std::string>> switches;
    std::string muxer;
    bool indexFirst;     // "+faststart": the index before the media data
    bool ownMetadataTag; // "+use_metadata_tags": the application's tag is stored
};

TEST(AvWriter, Mp4OptionTable)
{
    const Stream& stream = Coded("libx264", "mp4");
    // The combined case shows that iPod mode changes the muxer and drops the own tag, yet keeps
    // the index in front. "switch-off" must equal "plain": a switch set to "0" counts as not set.
    const std::vector<OptionCase> cases = {
        {"progressive", {{IFormatFile::TAG_PROGRESSIVE_READ, "1"}}, "mp4", true, true},
        {"progressive-ipod",
         {{IFormatFile::TAG_PROGRESSIVE_READ, "1"}, {IFormatFile::TAG_IPOD_MODE, "1"}},
         "ipod",
         true,
         false},
        {"itunes", {{IFormatFile::TAG_MP4_ITUNES_COMPATIBLE_MODE, "1"}}, "mp4", false, false},
        {"plain", {}, "mp4", false, false},
        {"switch-off", {{IFormatFile::TAG_PROGRESSIVE_READ, "0"}}, "mp4", false, false},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        boost::intrusive_ptr<FormatFile> file = new FormatFile(IFormatFile::FORMAT_MP4);
        for (const auto& [tag, value] : c.switches)
            file->Set(tag, value);
        // "title" is a tag MP4 knows and is expected in every case; the application's tag needs
        // the extra muxer flag.
        file->Set(IFormatFile::TAG_ZANTRO_METADATA, "{\"k\":1}").Set("title", "Holiday");
        const std::string path = TempPath(std::string("opt-") + c.name + ".mp4");
        auto writer = MakeWriter(file, new Output(path));
        EXPECT_EQ(writer->GetOutputFormatName(), c.muxer);
        WriteAll(*writer, stream);

        const std::string bytes = ReadFile(path);
        // The box names are searched as plain bytes. A missing name gives npos, the largest value,
        // so this line alone does not prove the index exists; the decoding check at the end of the
        // loop does.
        EXPECT_EQ(bytes.find("moov") < bytes.find("mdat"), c.indexFirst);
        const QJsonObject tags = Probe(path)["format"].toObject()["tags"].toObject();
        EXPECT_EQ(tags["title"].toString(), "Holiday");
        EXPECT_EQ(tags.contains("zantroMetadata"), c.ownMetadataTag);
        if (c.ownMetadataTag) {
            EXPECT_EQ(tags["zantroMetadata"].toString(), "{\"k\":1}");
        }
        EXPECT_EQ(DecodeErrors(path), "");
    }
}

TEST(AvWriter, MovStoresItsTagsUnlessITunesCompatible)
{
    const Stream& stream = Coded("libx264", "mp4");
    // QuickTime files store foreign tags by default, and the compatibility switch turns that off.
    // It is given as "true" here and as "1" in the MP4 table, so both spellings have to work.
    for (const bool itunes : {false, true}) {
        boost::intrusive_ptr<FormatFile> file = new FormatFile(IFormatFile::FORMAT_MOV);
        file->Set(IFormatFile::TAG_ZANTRO_METADATA, "abc").Tag("com.example.place", "Oslo");
        if (itunes)
            file->Set(IFormatFile::TAG_MP4_ITUNES_COMPATIBLE_MODE, "true");
        const QJsonObject tags =
            Probe(Write(itunes ? "itunes.mov" : "tags.mov", file, stream))["format"].toObject()["tags"].toObject();
        EXPECT_EQ(tags.contains("zantroMetadata"), !itunes);
        EXPECT_EQ(tags.contains("com.example.place"), !itunes);
    }
}

// An MPEG-2 transport stream keeps the time stamps it is given (mpegts_copyts).
TEST(AvWriter, TransportStreamKeepsTimeStamps)
{
    const Stream& source = Coded("libx264", "mp4");
    Stream late{source.codec, {}, source.file};
    // Starts at the largest value so that the first packet replaces it. The smallest presentation
    // time is searched for, because packets come in decoding order.
    std::int64_t first = std::numeric_limits<std::int64_t>::max();
    for (const auto& packet : source.packets)
        first = std::min(first, packet->GetTime());
    // Moves both times by the same 10000000 microseconds, which is 10 s, so their distance within
    // a packet stays the same.
    for (const auto& packet : source.packets)
        late.packets.push_back(CopyPacket(*packet, packet->GetTime() + 10000000, packet->GetDecodeTime() + 10000000));
    const std::string path = TempPath("late.ts");
    auto writer = MakeWriter(new FormatFile(IFormatFile::FORMAT_MPEG2TS), new Output(path));
    EXPECT_EQ(writer->GetOutputFormatName(), IFormatFile::FORMAT_MPEGTS);
    WriteAll(*writer, late);
    // The expected start is 10 s plus the source's own start. The tolerance of 0.1 ms leaves room
    // for rounding to the 90 kHz clock, whose tick is about 0.011 ms.
    EXPECT_NEAR(Probe(path)["format"].toObject()["start_time"].toString().toDouble(), 10.0 + first / 1e6, 1e-4);
    EXPECT_EQ(DecodeErrors(path), "");
}

// These program stream variants consist of packs of one fixed size, so the file length must divide
// evenly: 2048 bytes for DVD, 2324 for the two CD kinds.
TEST(AvWriter, ProgramStreamPacketSizes)
{
    const Stream& stream = Coded("mpeg2video -bf 0", "mp4");
    for (const auto& [container, packetSize] :
         std::vector<std::pair<std::string, std::size_t>>{{"dvd", 2048}, {"vcd", 2324}, {"svcd", 2324}}) {
        SCOPED_TRACE(container);
        const std::string path = Write(container + ".mpg", new FormatFile(container), stream);
        const std::size_t size = std::filesystem::file_size(path);
        // Needed because an empty file would pass the remainder check below.
        EXPECT_GT(size, 0u);
        EXPECT_EQ(size % packetSize, 0u);
        EXPECT_EQ(DecodeErrors(path), "");
    }
}

TEST(AvWriter, StreamDescriptionReachesTheContainer)
{
    const Stream& hevc = Coded("libx265", "mp4", 5);
    // A clone, because the cached stream is shared and the language and spherical data would
    // otherwise show up in other tests.
    boost::intrusive_ptr<VideoCodec> codec = hevc.codec->Clone();
    codec->streamMetadata.AddChild(Core::Property("language", "nor"));
    // Yaw, pitch and roll as 16.16 fixed-point degrees: 65536 is 1, 131072 is 2 and 196608 is 3,
    // which are the numbers ffprobe shows below.
    codec->Set(IFormatCodecVideo::TAG_SPHERICAL, "65536,131072,196608");
    Stream stream{codec, hevc.packets, hevc.file};
    const std::string path = TempPath("described.mkv");
    auto writer = MakeWriter(new FormatFile("matroska"), new Output(path));
    WriteAll(*writer, stream);

    const QJsonObject probed = Probe(path)["streams"].toArray().at(0).toObject();
    EXPECT_EQ(probed["avg_frame_rate"].toString(), "25/1");
    EXPECT_EQ(probed["tags"].toObject()["language"].toString(), "nor");
    const QJsonObject spherical = probed["side_data_list"].toArray().at(0).toObject();
    EXPECT_EQ(spherical["side_data_type"].toString(), "Spherical Mapping");
    EXPECT_EQ(spherical["yaw"].toInt(), 1);
    EXPECT_EQ(spherical["pitch"].toInt(), 2);
    EXPECT_EQ(spherical["roll"].toInt(), 3);

    const QJsonObject mp4 = Probe(Write("hevc.mp4", new FormatFile("mp4"), hevc))["streams"].toArray().at(0).toObject();
    // The sample entry must be hvc1, the form that keeps the parameter sets in the file's header;
    // libavformat on its own would choose hev1.
    EXPECT_EQ(mp4["codec_tag_string"].toString(), "hvc1");
    EXPECT_EQ(mp4["time_base"].toString().isEmpty(), false);
}

TEST(AvWriter, CoverPictureIsAttached)
{
    const Stream& video = Coded("libx264", "mp4");
    const Stream& picture = Coded("mjpeg", "jpg", 1);
    boost::intrusive_ptr<VideoCodec> cover = picture.codec->Clone();
    // The still picture has no frame rate of its own, so the 25/1 that Demux put there is cleared
    // on the clone.
    cover->Set(IFormatCodecVideo::TAG_COVER, "1").Set(IFormatCodecVideo::TAG_FRAME_RATE, "");
    const std::string path = TempPath("cover.mp4");
    auto writer = MakeWriter(new FormatFile("mp4"), new Output(path));
    const unsigned v = writer->AddStream(video.codec);
    const unsigned c = writer->AddStream(cover);
    writer->WriteHeader(1);
    // The picture goes in before the video although its stream was added second. The stream order
    // in the file follows AddStream, so the cover is still looked for at position 1.
    writer->Write(c, picture.packets.at(0));
    for (const auto& packet : video.packets)
        writer->Write(v, packet);
    writer->Close();
    const QJsonArray streams = Probe(path)["streams"].toArray();
    ASSERT_EQ(streams.size(), 2);
    EXPECT_EQ(streams.at(1).toObject()["disposition"].toObject()["attached_pic"].toInt(), 1);
    EXPECT_EQ(streams.at(0).toObject()["disposition"].toObject()["attached_pic"].toInt(), 0);
}

// GIF stores frame delays in hundredths of a second, so a frame at 25 a second lasts 4 ticks.
TEST(AvWriter, GifTimeBaseIsHundredths)
{
    const Stream& gif = Coded("gif", "gif", 5);
    const QJsonObject probed = Probe(Write("anim.gif", new FormatFile("gif"), gif));
    EXPECT_EQ(probed["streams"].toArray().at(0).toObject()["time_base"].toString(), "1/100");
    EXPECT_EQ(probed["packets"].toArray().size(), 5);
}

// An image container writes the one picture to the literal path: "%d" is not a pattern here.
TEST(AvWriter, ImageFileNameIsWrittenAsGiven)
{
    const Stream& picture = Coded("mjpeg", "jpg", 1);
    const std::string path = TempPath("p%d.jpg");
    auto writer = MakeWriter(new FormatFile("jpg"), new Output(path));
    // The pipe variant of the image muxer does not expand patterns; the ordinary one would turn
    // "%d" into a number and write p1.jpg, the name checked for below.
    EXPECT_EQ(writer->GetOutputFormatName(), IFormatFile::FORMAT_IMAGE2PIPE);
    WriteAll(*writer, picture);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(TempPath("p1.jpg")));
    // One JPEG picture has no container around it, so the output has to equal ffmpeg's own file
    // byte for byte.
    EXPECT_EQ(ReadFile(path), ReadFile(picture.file));
}

// A custom output gets the same container as a file; "+faststart" is dropped for it.
TEST(AvWriter, CustomOutputWritesTheSameStream)
{
    const Stream& stream = Coded("libx264", "mp4");
    boost::intrusive_ptr<Output> memory = new Output;
    boost::intrusive_ptr<FormatFile> file = new FormatFile(IFormatFile::FORMAT_MPEG2TS);
    auto writer = MakeWriter(file, memory);
    WriteAll(*writer, stream);
    const std::string path = TempPath("custom.ts");
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // DecodeErrors opens the file.
    std::ofstream(path, std::ios::binary) << memory->bytes;
    EXPECT_EQ(ReadFile(Write("file.ts", file, stream)), memory->bytes);
    EXPECT_EQ(DecodeErrors(path), "");

    // The MP4 muxer needs to seek back, which the output cannot: the header says so.
    boost::intrusive_ptr<FormatFile> mp4 = new FormatFile(IFormatFile::FORMAT_MP4);
    mp4->Set(IFormatFile::TAG_PROGRESSIVE_READ, "1");
    auto seeking = MakeWriter(mp4, new Output);
    seeking->AddStream(stream.codec);
    EXPECT_THROW(seeking->WriteHeader(1), MuxerException);
}

// One sequence of incoming packets, the presentation times expected in the file, and the writer's
// packet count after each step.
struct RepairCase
{
    const char* name;
    // Per packet, in stream ticks (1/25 s): presentation and decoding time, NONE for none.
    std::vector<std::pair<int, int>> given;
    // The presentation time in the file, relative to the first packet's (second unused).
    std::vector<std::pair<int, int>> written;
    // Packets that reach the muxer after each Write.
    std::vector<int> reached;
};

// Lies far outside the ticks used in the table, which include negative ones, so it cannot be taken
// for a real time.
constexpr int NONE = -1000;

TEST(AvWriter, TimeStampRepairTable)
{
    // Twelve packets, as many as the longest case needs; their data is reused and only the times
    // are replaced.
    const Stream& source = Coded("mpeg4", "mp4", 12);
    const auto ticks = [](int t) {
        // One tick is 1/25 s, or 40000 microseconds, so tick 3 is 120000.
        return t == NONE ? IDataPacket::NO_TIMESTAMP : std::int64_t(t) * 40000;
    };
    std::vector<std::pair<int, int>> allMissing;
    for (int i = 0; i < 12; ++i)
        allMissing.push_back({i, NONE});
    // Expected presentation times in milliseconds (Matroska's ticks) after the first packet's.
    std::vector<std::pair<int, int>> allMissingWritten;
    for (int i = 0; i < 12; ++i)
        allMissingWritten.push_back({i * 40, 0});
    // In "waiting before known" the given times are 120, 160 and 200 ms. The two waiting packets
    // get decoding times 198 and 199, their presentation times are raised to match, and relative
    // to the first the file holds 0, 1 and 2. In the next case the presentation times of 360 ms
    // already lie above the decoding times 358 and 359, so they stay equal.
    const std::vector<RepairCase> cases = {
        {"none", {{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {40, 0}, {80, 0}}, {1, 2, 3}},
        {"all missing", allMissing, allMissingWritten, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3}},
        {"missing after known", {{0, 0}, {1, NONE}, {5, NONE}}, {{0, 0}, {40, 0}, {200, 0}}, {1, 2, 3}},
        {"pts missing", {{NONE, 0}, {NONE, 1}}, {{0, 0}, {40, 0}}, {1, 2}},
        // The waiting ones take the stream ticks just before the known decoding time, and their
        // presentation times follow.
        {"waiting before known", {{3, NONE}, {4, NONE}, {5, 5}}, {{0, 0}, {1, 0}, {2, 0}}, {0, 0, 1}},
        {"waiting get earlier ticks", {{9, NONE}, {9, NONE}, {9, 9}}, {{0, 0}, {0, 0}, {0, 0}}, {0, 0, 1}},
        {"negative", {{-2, -2}, {-1, NONE}, {0, 0}}, {{0, 0}, {40, 0}, {80, 0}}, {1, 2, 3}},
    };
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Case names contain spaces, which works because Probe puts the path in quotes.
        const std::string path = TempPath(std::string("repair-") + c.name + ".mkv");
        auto writer = MakeWriter(new FormatFile("matroska"), new Output(path));
        const unsigned index = writer->AddStream(source.codec);
        writer->WriteHeader(1);
        // In "all missing" the count stays at 0 for nine packets, as they wait. The tenth releases
        // the whole group, yet the count goes up by one for each Write from there on; the packets
        // left over reach the file in Close.
        for (std::size_t i = 0; i < c.given.size(); ++i) {
            const auto packet = CopyPacket(*source.packets[i], ticks(c.given[i].first), ticks(c.given[i].second));
            writer->Write(index, packet);
            // The repair has to work on a packet of its own, since the caller may use the one it
            // handed over again.
            EXPECT_EQ(packet->GetDecodeTime(), ticks(c.given[i].second)) << "the caller's packet is left alone";
            if (i < c.reached.size()) {
                EXPECT_EQ(writer->GetStatistic().GetChildren().at(0).GetChildValue("count"),
                          std::to_string(c.reached[i]))
                    << "after packet " << i;
            }
        }
        writer->Close();
        // Matroska keeps presentation times only; its block order is the decoding order.
        const QJsonArray packets = Probe(path)["packets"].toArray();
        // Stops the case on a wrong count, before the loop below indexes into both lists.
        ASSERT_EQ(std::size_t(packets.size()), c.written.size());
        // Compared relative to the first packet, because the muxer may move the whole file, as
        // with the case that begins at tick -2.
        for (std::size_t i = 0; i < c.written.size(); ++i)
            EXPECT_EQ(packets.at(int(i)).toObject()["pts"].toInt() - packets.at(0).toObject()["pts"].toInt(),
                      c.written[i].first)
                << "packet " << i;
    }
}

TEST(AvWriter, DecodeTimesAfterRepairInStreamTicks)
{
    // MP4 serves here because it keeps decoding times, which the Matroska files of the table above
    // cannot show.
    const Stream& source = Coded("mpeg4", "mp4", 12);
    const std::string path = TempPath("repair-dts.mp4");
    auto writer = MakeWriter(new FormatFile("mp4"), new Output(path));
    const unsigned index = writer->AddStream(source.codec);
    writer->WriteHeader(1);
    // Three waiting, then a known decoding time 3, then missing ones that follow it.
    const int given[][2] = {{0, NONE}, {1, NONE}, {2, NONE}, {3, 3}, {4, NONE}, {5, NONE}};
    for (std::size_t i = 0; i < std::size(given); ++i)
        writer->Write(index,
                      CopyPacket(*source.packets[i], std::int64_t(given[i][0]) * 40000,
                                 given[i][1] == NONE ? IDataPacket::NO_TIMESTAMP : std::int64_t(given[i][1]) * 40000));
    writer->Close();
    // Repairs count in the stream's own ticks: the waiting packets take the three ticks before the
    // known one, the later ones follow it tick by tick, and no presentation precedes its decoding.
    const QJsonArray packets = Probe(path)["packets"].toArray();
    ASSERT_EQ(packets.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const QJsonObject packet = packets.at(i).toObject();
        // With the known time at K ticks, the six decoding times are K-3, K-2, K-1, K, K+1 and
        // K+2, so packet i lies i ticks after the first.
        EXPECT_EQ(packet["dts"].toInt(), packets.at(0).toObject()["dts"].toInt() + i) << i;
        EXPECT_GE(packet["pts"].toInt(), packet["dts"].toInt()) << i;
    }
    EXPECT_EQ(DecodeErrors(path), "");
}

// Data that is not a coded packet, for the type check in Write. Its times are placeholders without
// influence on the result.
class NotAPacket final : public RefCounted<IData>
{
public:
    std::int64_t GetDuration() const override { return 0; }
    void SetDuration(std::int64_t) override {}
    std::int64_t GetTime() const override { return 0; }
    void SetTime(std::int64_t) override {}
};

TEST(AvWriter, ErrorTable)
{
    const Stream& stream = Coded("mpeg4", "mp4", 12);
    auto writer = MakeWriter(new FormatFile("matroska"), new Output(TempPath("errors.mkv")));
    writer->AddStream(stream.codec);
    writer->WriteHeader(1);
    // Turns the expected exception into its text so that one comparison covers both type and
    // message. An exception of another type passes through and fails the test.
    const auto message = [&](auto call) -> std::string {
        try {
            call();
        } catch (const MuxerException& error) {
            return MessageOf(error);
        }
        return "no error";
    };
    // One stream was added, so 0 is the valid index and 1 is the first one out of range.
    EXPECT_EQ(message([&] { writer->Write(1, stream.packets[0]); }), "Invalid stream index");
    EXPECT_EQ(message([&] { writer->Write(0, new NotAPacket); }), "Input data is not instance of IDataPacket.");
    // Not expected to throw: the two refused calls were mistakes of the caller and do not count as
    // failed packets.
    writer->Close();
    // Close gives up the muxer and the output, so the format name can no longer be asked for and
    // the output is null.
    EXPECT_THROW(writer->GetOutputFormatName(), std::logic_error);
    EXPECT_FALSE(writer->GetDataOutput());

    // A header and no packets: the file is finished, and the log says that nothing was in it.
    Testing::LogCapture log;
    // The capture begins after the first writer was closed, which had no packets either; this way
    // exactly one message is expected.
    auto empty = MakeWriter(new FormatFile("matroska"), new Output(TempPath("empty.mkv")));
    empty->AddStream(stream.codec);
    empty->WriteHeader(1);
    empty->Close();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"There are no packets have been written into output container"});
    empty->Close(); // a second time does nothing
}

// A full disk through a custom output stops the writing loudly, with the transcoding code.
TEST(AvWriter, FullDiskThrowsAndCloseFails)
{
    const Stream& stream = Coded("libx264", "mp4");
    boost::intrusive_ptr<Output> output = new Output;
    // Leaves room for the header and some of the packets, so the failure comes while packets are
    // being written.
    output->failAfter = 6000;
    auto writer = MakeWriter(new FormatFile(IFormatFile::FORMAT_MPEGTS), output);
    const unsigned index = writer->AddStream(stream.codec);
    writer->WriteHeader(1);
    const TranscodingErrors* code = nullptr;
    std::string text;
    try {
        // Buffering decides which Write meets the error, so the test accepts whichever one throws.
        for (const auto& packet : stream.packets)
            writer->Write(index, packet);
    } catch (const MuxerException& error) {
        text = MessageOf(error);
        code = boost::get_error_info<TranscodingErrorCode>(error);
        ASSERT_TRUE(code);
        EXPECT_EQ(int(*code), 22);
    }
    // Checked outside the handler, so the test also fails if no Write threw and the text stayed
    // empty. The words are the system's message for the ENOSPC the output reports.
    EXPECT_EQ(text, "No space left on device");
    // The failure is remembered: closing afterwards must not look like success.
    EXPECT_THROW(writer->Close(), MuxerException);
}

TEST(AvWriter, FailingTrailerMakesCloseThrow)
{
    const Stream& stream = Coded("libx264", "mp4");
    boost::intrusive_ptr<Output> output = new Output;
    auto writer = MakeWriter(new FormatFile("matroska"), output);
    const unsigned index = writer->AddStream(stream.codec);
    writer->WriteHeader(1);
    for (const auto& packet : stream.packets)
        writer->Write(index, packet);
    // Set after the last Write, so the header and the packets went through and the error can come
    // from nothing but Close.
    output->failWith = EIO;
    // Matroska keeps its last cluster for the trailer.
    EXPECT_THROW(writer->Close(), MuxerException);
}

// A packet the muxer refuses is not lost quietly, and the file at the path stays as it was.
TEST(AvWriter, RefusedPacketKeepsTheOldFile)
{
    const Stream& stream = Coded("mpeg4", "mp4", 12);
    const std::string path = TempPath("keep.mp4");
    // Stands for a result of an earlier run, which a failed writer must not damage.
    std::ofstream(path) << "old";
    auto writer = MakeWriter(new FormatFile("mp4"), new Output(path));
    const unsigned index = writer->AddStream(stream.codec);
    writer->WriteHeader(1);
    Testing::LogCapture log;
    writer->Write(index, CopyPacket(*stream.packets[0], 400000, 400000));
    // From 400000 back to 40000, that is from 0.4 s to 0.04 s. The queue passes known decoding
    // times on unchanged, so the muxer gets to refuse this one. Write itself returns normally; the
    // error is logged and raised by Close.
    writer->Write(index, CopyPacket(*stream.packets[1], 40000, 40000)); // decoding time going back
    EXPECT_THROW(writer->Close(), MuxerException);
    EXPECT_FALSE(log.Errors().empty());
    EXPECT_EQ(ReadFile(path), "old");
    std::size_t leftovers = 0;
    // Counts names with ".part" in the work directory: the file written beside the target has to
    // be gone after the failure. Each match adds 1, as the comparison gives a bool.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
        leftovers += entry.path().filename().string().find(".part") != std::string::npos;
    EXPECT_EQ(leftovers, 0u);
}

TEST(AvWriter, RegistersEveryContainerOfTheList)
{
    const auto& formats = Conf::GetFormatList();
    // Equal sizes first, because the loop uses one index for both lists. Matching position by
    // position also proves that the creators are offered in the order of the list.
    ASSERT_EQ(Creators().size(), formats.size());
    for (std::size_t i = 0; i < formats.size(); ++i) {
        EXPECT_EQ(Creators()[i]->GetFormatName(), formats[i]);
        EXPECT_EQ(Creators()[i]->GetImplName(), IFormatFile::MUXER_FFMPEG_IMPL);
        EXPECT_TRUE(Creators()[i]->IsAvailable());
    }
    // Writers outlive the creator that made them.
    boost::intrusive_ptr<IMuxerCreator> creator = Creators().front();
    auto writer = creator->Create(new FormatFile("matroska"), new Output(TempPath("outlive.mkv")));
    // The format comes from the FormatFile given to Create, whatever name the creator was
    // registered under.
    EXPECT_EQ(writer->GetOutputFormatName(), "matroska");
}

TEST(AvWriter, MissingFileOrOutputIsRefused)
{
    const auto message = [](auto call) -> std::string {
        try {
            call();
        } catch (const MuxerException& error) {
            return MessageOf(error);
        }
        return "no error";
    };
    // One argument is null at a time, so each message can be tied to its own check. The refusal
    // comes while the writer is being made, before a stream is added.
    EXPECT_EQ(message([] { MakeWriter(nullptr, new Output); }), "pFormatFile is NULL.");
    EXPECT_EQ(message([] { MakeWriter(new FormatFile("mp4"), nullptr); }), "pOutput is NULL.");
}

} // namespace
} // namespace Zantro::Proc::AvTest
