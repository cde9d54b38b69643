/*
 * Makes real coded video, feeds it to the plug-in's writer and inspects the result with the ffmpeg
 * and ffprobe programs. Coded runs ffmpeg and passes the file to Demux, which yields packets that
 * WriteAll or a test hands to a writer from MakeWriter. Probe and DecodeErrors then read the
 * finished file back. The loaded plug-in, the work directory and the coded streams are
 * function-local statics, made on first use and shared by the tests of one run.
 */
#include "AvFixtures.h"

#include <AvBridge/Bridge.h>

#include <MediaKinds/BlobFF.h>
#include <MediaKinds/DataPacketFF.h>

#include <CoreIface/DyLib.h>

#include <gtest/gtest.h>

#include <QJsonDocument>

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

namespace Zantro::Proc::AvTest {
namespace {

// Stands in for the engine's registry and keeps the creators in the order they were offered, which
// the registration test compares with the format list.
class Registry final : public IMuxerRegistry
{
public:
    bool RegisterMuxerCreator(const boost::intrusive_ptr<IMuxerCreator>& creator) override
    {
        creators.push_back(creator);
        return true;
    }
    std::vector<boost::intrusive_ptr<IMuxerCreator>> creators;
};

Registry& LoadedPlugin()
{
    // Runs once per process. On a load failure the test fails with the loader's message and the
    // registry stays empty, so MakeWriter later finds no creator.
    static Registry registry = [] {
        Registry loaded;
        Core::DyLib library;
        if (!library.Open(ioPath(AV_WRITER_MODULE))) {
            ADD_FAILURE() << library.GetError();
            return loaded;
        }
        auto entry = reinterpret_cast<void (*)(IMuxerRegistry*)>(library.GetProc("Registrator"));
        // Comes before the local library object goes out of scope, because the entry point and the
        // creators run code from that module.
        library.Detach();
        if (entry)
            entry(&loaded);
        return loaded;
    }();
    return registry;
}

// Reads the first stream's description into a VideoCodec and collects the packets in file order,
// which is decoding order. If the file cannot be opened or analysed, the returned stream has no
// codec and no packets.
Stream Demux(const std::string& file)
{
    Stream stream;
    stream.file = file;
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, file.c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(input, nullptr) < 0) {
        ADD_FAILURE() << "cannot demux " << file;
        return stream;
    }
    const AVStream* source = input->streams[0];
    const AVCodecParameters* p = source->codecpar;
    stream.codec = new VideoCodec;
    stream.codec->codecId = avcodec_get_name(p->codec_id);
    stream.codec->width = p->width;
    stream.codec->height = p->height;
    if (p->extradata_size > 0)
        stream.codec->privateData = BlobFF::Create(p->extradata, p->extradata_size);
    stream.codec->Set(Conf::IFormatCodec::TAG_MEDIA_TYPE, "1")
        .Set(Conf::IFormatCodecVideo::TAG_PIX_FMT, "yuv420p")
        .Set(Conf::IFormatCodecVideo::TAG_FRAME_RATE, "25/1");
    // The marker for a missing time must skip the rescaling, or it would turn into an ordinary
    // number. One frame at 25 a second becomes 40000, the step the repair tests use.
    const auto toGlobal = [&](std::int64_t value) {
        return value == AV_NOPTS_VALUE ? value : av_rescale_q(value, source->time_base, GlobalTimeBase());
    };
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(input, packet) >= 0) {
        const std::int64_t pts = toGlobal(packet->pts), dts = toGlobal(packet->dts),
                           duration = toGlobal(packet->duration);
        AVPacketPtr own(av_packet_alloc());
        // The new packet takes its own reference to the data, so it survives the unref of the
        // reused read packet below.
        av_packet_ref(own.get(), packet);
        stream.packets.push_back(DataPacketFF::Create(std::move(own), 1, pts, dts, duration));
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&input);
    return stream;
}

std::filesystem::path WorkDir()
{
    // The process number keeps test runs that go on at the same time out of each other's files.
    return std::filesystem::temp_directory_path() / ("avwriter-" + std::to_string(getpid()));
}

// The files of a run go with it.
class RemoveWorkDir final : public ::testing::Environment
{
public:
    void TearDown() override
    {
        // With an error code remove_all reports through it instead of throwing, so a failed
        // cleanup does not end the run with an exception.
        std::error_code ignored;
        std::filesystem::remove_all(WorkDir(), ignored);
    }
};
// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// environment and deletes it.
const auto* const removeWorkDir = ::testing::AddGlobalTestEnvironment(new RemoveWorkDir);

} // namespace

std::string TempPath(const std::string& name)
{
    static const std::string dir = [] {
        std::filesystem::create_directories(WorkDir());
        return WorkDir().string();
    }();
    return dir + "/" + name;
}

// Collects standard output and error together. The result is -1 if the pipe cannot be opened,
// otherwise the raw status from pclose: zero means success, but other values are not plain exit
// codes.
int RunCommand(const std::string& command, std::string* output)
{
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    std::string text;
    char buffer[4096];
    // Reading to the end before pclose keeps the command from blocking on a full pipe.
    while (std::size_t read = fread(buffer, 1, sizeof(buffer), pipe))
        text.append(buffer, read);
    const int status = pclose(pipe);
    if (output)
        *output = text;
    return status;
}

const Stream& Coded(const std::string& encoder, const std::string& extension, int frames)
{
    static std::map<std::string, Stream> made;
    const std::string key = encoder + "." + extension + std::to_string(frames);
    auto found = made.find(key);
    if (found == made.end()) {
        // Numbered by the map's size, which only grows, because the encoder text may hold spaces
        // and options and would make a poor file name.
        const std::string file = TempPath("source-" + std::to_string(made.size()) + "." + extension);
        std::string log;
        if (RunCommand("ffmpeg -v error -y -f lavfi -i testsrc=size=64x48:rate=25 -frames:v " + std::to_string(frames) +
                           " -pix_fmt yuv420p -c:v " + encoder + " '" + file + "'",
                       &log) != 0)
            ADD_FAILURE() << log;
        found = made.emplace(key, Demux(file)).first;
    }
    // References into a std::map stay valid when more entries are added, so a test can hold
    // several streams at once.
    return found->second;
}

// The copy shares the coded data by reference but carries its own times, so the cached source
// packet stays as it was.
boost::intrusive_ptr<IDataPacket> CopyPacket(const IDataPacket& packet, std::int64_t pts, std::int64_t dts)
{
    AVPacketPtr own(av_packet_alloc());
    av_packet_ref(own.get(), packet.GetAVPacket());
    return DataPacketFF::Create(std::move(own), packet.GetMediaType(), pts, dts, packet.GetDuration());
}

const std::vector<boost::intrusive_ptr<IMuxerCreator>>& Creators()
{
    return LoadedPlugin().creators;
}

// The mp4 creator serves for every container the tests write: the FormatFile handed to Create
// decides the format.
boost::intrusive_ptr<IMuxer> MakeWriter(const boost::intrusive_ptr<FormatFile>& file,
                                        const boost::intrusive_ptr<Output>& output)
{
    for (const auto& creator : LoadedPlugin().creators) {
        if (creator->GetFormatName() == Conf::IFormatFile::FORMAT_MP4)
            return creator->Create(file, output);
    }
    ADD_FAILURE() << "no mp4 creator";
    return nullptr;
}

// Follows the order a writer needs: streams first, then the header, the packets, and Close, which
// finishes the file.
void WriteAll(IMuxer& writer, const Stream& stream)
{
    const unsigned index = writer.AddStream(stream.codec);
    writer.WriteHeader(1);
    for (const auto& packet : stream.packets)
        writer.Write(index, packet);
    writer.Close();
}

QJsonObject Probe(const std::string& path)
{
    std::string json;
    RunCommand("ffprobe -v error -show_format -show_streams -show_packets -of json '" + path + "'", &json);
    // Text that does not parse as JSON gives an empty object, so a failed probe shows up in the
    // caller's checks on its fields.
    return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
}

std::string DecodeErrors(const std::string& path)
{
    std::string text;
    if (RunCommand("ffmpeg -v error -i '" + path + "' -f null -", &text) != 0 && text.empty())
        text = "ffmpeg failed";
    return text;
}

} // namespace Zantro::Proc::AvTest
