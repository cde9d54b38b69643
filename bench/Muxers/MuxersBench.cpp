// Packets a second of a ten-minute 1080p stream at 25 frames a second (15000 packets of 2000
// bytes) through the container writer, as "Mux/Ours/<container>", and through libavformat
// directly, as "Mux/FFmpeg/<container>", in the same run: MP4 into a file, MPEG-TS through a
// 4 KiB custom output. After the runs a line gives our rate as a share of libavformat's. Then the
// network-API writer's records a second into a file, unbuffered (one write per field) and buffered.

#include <AvBridge/Bridge.h>
#include <AvBridge/Packets.h>

#include <MediaKinds/BlobFF.h>
#include <MediaKinds/DataPacketFF.h>

#include <ProcIface/IMuxerRegistry.h>

#include <ConfIface/IFormatCodec.h>
#include <ConfIface/IFormatFile.h>

#include <CoreIface/DyLib.h>
#include <CoreIface/RefCounted.h>

#include <RunTimesReporter.h>

#include <benchmark/benchmark.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace Zantro::Proc {
namespace {

// Measures how many packets a second two writer modules can take, with libavformat driven directly
// as the peer of the first. Creators loads a module and returns what it registers; MuxOurs,
// MuxFFmpeg and NetRecords then push the one shared list from Packets through a writer, described
// by FormatFile and VideoCodec. Sink and FileOutput stand at the far end, one counting bytes or
// naming a file, the other writing to a descriptor. main registers the runs under composed names
// and looks the same names up in the reporter afterwards to print the shares.
constexpr int PACKETS = 15000;
// A run carries 15000 * 2000 = 30,000,000 bytes of payload; what the "bytes" counter shows above
// that is the container's overhead.
constexpr int PAYLOAD = 2000;

class FormatFile final : public RefCounted<Conf::IFormatFile>
{
public:
    explicit FormatFile(std::string container) : name_(container) { EditProperty().SetChild(TAG_CONTAINER, container); }
    std::string GetFormatName() const override { return name_; }

private:
    std::string name_;
};

class VideoCodec final : public RefCounted<Conf::IFormatCodecVideo>
{
public:
    // The private data is sixteen bytes of value 1; nothing in these benchmarks decodes the
    // stream.
    VideoCodec() : privateData_(BlobFF::Create(std::string(16, '\1').data(), 16))
    {
        EditProperty().SetChild(TAG_MEDIA_TYPE, "1");
        EditProperty().SetChild(TAG_FRAME_RATE, "25/1");
        EditProperty().SetChild(TAG_PIX_FMT, "yuv420p");
    }
    std::string GetCodecID() const override { return "mpeg4"; }
    const Core::Property& GetStreamMetadata() const override { return metadata_; }
    boost::intrusive_ptr<const IBlob> GetPrivateData() const override { return privateData_; }
    unsigned GetWidth() const override { return 1920; }
    unsigned GetHeight() const override { return 1080; }

private:
    boost::intrusive_ptr<const IBlob> privateData_;
    Core::Property metadata_;
};

// Counts what it is given; with a path it only names the file FFmpeg writes itself.
class Sink final : public RefCounted<Core::IDataOutput>
{
public:
    explicit Sink(std::string path = {}) : path_(std::move(path)) {}
    void Write(const void*, std::size_t size) override { bytes_ += size; }
    ioPath GetPath() const override { return ioPath(path_); }
    std::uint64_t GetSize() const override { return bytes_; }
    std::int64_t GetStatus() const override { return 0; }

private:
    std::string path_;
    std::uint64_t bytes_ = 0;
};

// A file written field by field: straight to the descriptor, or through a 64 KiB buffer.
class FileOutput final : public RefCounted<Core::IDataOutput>
{
public:
    // O_TRUNC empties the file on opening, so iterations that share one path each start from
    // nothing.
    FileOutput(const std::string& path, bool buffered)
        : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)), buffered_(buffered)
    {}
    ~FileOutput() override
    {
        // What is still in the buffer has to go out before the descriptor is closed, so a buffered
        // file is complete only once the last reference to this object is gone.
        Flush();
        ::close(fd_);
    }
    void Write(const void* data, std::size_t size) override
    {
        if (!buffered_) {
            Put(data, size);
            return;
        }
        // Flushes when the new block would not fit: with 65000 bytes held and 2000 coming, the
        // 65000 are written first and the 2000 start a new buffer.
        if (buffer_.size() + size > 65536)
            Flush();
        // A block this large skips the buffer. The order of the bytes holds, because the buffer is
        // empty here: anything in it would have pushed the sum above 65536 and been flushed.
        if (size >= 65536)
            Put(data, size);
        else
            buffer_.insert(buffer_.end(), static_cast<const char*>(data), static_cast<const char*>(data) + size);
    }
    ioPath GetPath() const override { return ioPath("records.mnp"); }
    // Bytes still waiting in the buffer are included, so the size reads the same with and without
    // buffering.
    std::uint64_t GetSize() const override { return written_ + buffer_.size(); }
    std::int64_t GetStatus() const override { return 0; }

private:
    void Put(const void* data, std::size_t size)
    {
        written_ += size;
        if (::write(fd_, data, size) < 0)
            std::perror("write");
    }
    void Flush()
    {
        if (!buffer_.empty())
            Put(buffer_.data(), buffer_.size());
        // clear keeps the vector's capacity, so later fills need not allocate again.
        buffer_.clear();
    }
    int fd_;
    bool buffered_;
    std::vector<char> buffer_;
    std::uint64_t written_ = 0;
};

// Returns an empty list when the module does not open or has no "Registrator"; the callers' at(0)
// then throws std::out_of_range.
std::vector<boost::intrusive_ptr<IMuxerCreator>> Creators(const char* module)
{
    // The registry lives on the stack and is meant for the entry call alone. The creators outlast
    // it through their intrusive pointers.
    struct Registry final : IMuxerRegistry
    {
        bool RegisterMuxerCreator(const boost::intrusive_ptr<IMuxerCreator>& creator) override
        {
            creators.push_back(creator);
            return true;
        }
        std::vector<boost::intrusive_ptr<IMuxerCreator>> creators;
    } registry;
    Core::DyLib library;
    if (library.Open(ioPath(module))) {
        if (auto entry = reinterpret_cast<void (*)(IMuxerRegistry*)>(library.GetProc("Registrator")))
            entry(&registry);
        // Done before the local library object goes out of scope, as the creators returned go on
        // running the module's code.
        library.Detach();
    }
    return registry.creators;
}

// Built on the first call and shared by all the benchmarks, so each writer gets the same bytes.
// The callers ask for it once ahead of their loops to keep the building untimed.
const std::vector<boost::intrusive_ptr<IDataPacket>>& Packets()
{
    static const auto packets = [] {
        std::vector<boost::intrusive_ptr<IDataPacket>> made;
        // A fixed seed makes the payload the same from one run of the program to the next.
        std::mt19937 random(1);
        for (int i = 0; i < PACKETS; ++i) {
            AVPacketPtr packet = CreatePacket(PAYLOAD);
            for (int b = 0; b < PAYLOAD; ++b)
                packet->data[b] = std::uint8_t(random());
            // One key frame a second: packets 0, 25, 50 and so on, 600 in all.
            if (i % 25 == 0)
                packet->flags |= AV_PKT_FLAG_KEY;
            // Times are in microseconds, 40000 being a 25th of a second, so packet 25 starts at
            // 1000000. Presentation and decode time are equal, which means no packet is reordered.
            const std::int64_t t = std::int64_t(i) * 40000;
            made.push_back(DataPacketFF::Create(std::move(packet), 1, t, t, 40000));
        }
        return made;
    }();
    return packets;
}

const char* const CONTAINERS[] = {"mp4", "mpegts"};

std::string OutputPath(const char* container)
{
    // The process id keeps two copies of the program that run at the same time from writing to the
    // same file.
    return (std::filesystem::temp_directory_path() / ("muxers-bench-" + std::to_string(getpid()) + "." + container))
        .string();
}

void MuxOurs(benchmark::State& state, int which)
{
    static const auto creators = Creators(AV_WRITER_MODULE);
    const char* container = CONTAINERS[which];
    // The choice hangs on the position in CONTAINERS: index 0, mp4, goes to a file and the other
    // to a byte counter. MuxFFmpeg decides in the same way, so reordering the array changes both.
    const bool toFile = which == 0;
    boost::intrusive_ptr<const Conf::IFormatCodec> codec = new VideoCodec;
    Packets(); // made once, outside the timing
    std::uint64_t bytes = 0;
    for (auto _ : state) {
        boost::intrusive_ptr<Sink> sink = new Sink(toFile ? OutputPath(container) : "");
        auto writer = creators.at(0)->Create(new FormatFile(container), sink);
        const unsigned index = writer->AddStream(codec);
        // The header follows AddStream, whose index every Write needs, and Close comes last.
        writer->WriteHeader(1);
        for (const auto& packet : Packets())
            writer->Write(index, packet);
        writer->Close();
        // Read after Close, when the output is complete; for a file the size comes from the disk,
        // as the Sink only names it.
        bytes = toFile ? std::filesystem::file_size(OutputPath(container)) : sink->GetSize();
    }
    state.counters["bytes"] = double(bytes);
    state.SetItemsProcessed(state.iterations() * PACKETS);
    // For mpegts no file was made; remove then returns false and does not throw.
    std::filesystem::remove(OutputPath(container));
}

// Reports the full size as written, as a custom output must, while it only adds to the counter
// behind opaque.
int CountingWrite(void* opaque, std::uint8_t*, int size)
{
    *static_cast<std::uint64_t*>(opaque) += std::uint64_t(size);
    return size;
}

void MuxFFmpeg(benchmark::State& state, int which)
{
    const char* container = CONTAINERS[which];
    const bool toFile = which == 0;
    VideoCodec codec;
    Packets();
    for (auto _ : state) {
        AVFormatContext* context = nullptr;
        avformat_alloc_output_context2(&context, nullptr, container, nullptr);
        AVStream* stream = avformat_new_stream(context, nullptr);
        FormatCodecToCodecParameters(codec, stream->codecpar);
        // Only a wish: avformat_write_header may replace the time base, which is why the packet
        // times below are converted with stream->time_base after the header.
        stream->time_base = AVRational{1, 25};
        // Declared before the output context that points to it and new in each iteration, so the
        // count starts at 0 and covers one run.
        std::uint64_t bytes = 0;
        std::uint8_t* buffer = nullptr;
        if (toFile) {
            avio_open(&context->pb, OutputPath(container).c_str(), AVIO_FLAG_WRITE);
        } else {
            // The buffer must come from av_malloc, since libavformat may free it and put another
            // in its place. That is also why the cleanup frees context->pb->buffer and not this
            // pointer.
            buffer = static_cast<std::uint8_t*>(av_malloc(4096));
            context->pb = avio_alloc_context(buffer, 4096, 1, &bytes, nullptr, &CountingWrite, nullptr);
            // There is no seek callback, so the muxer has to be told to write strictly forwards.
            context->pb->seekable = 0;
            context->flags |= AVFMT_FLAG_CUSTOM_IO;
        }
        if (avformat_write_header(context, nullptr) < 0) {
            state.SkipWithError("the peer cannot write the header");
            avformat_free_context(context);
            return;
        }
        AVPacket* packet = av_packet_alloc();
        for (const auto& source : Packets()) {
            // Takes a new reference, so the stream index and times set below do not touch the
            // shared packet. av_interleaved_write_frame takes that reference over and leaves the
            // packet blank for the next turn.
            av_packet_ref(packet, source->GetAVPacket());
            packet->stream_index = 0;
            // With a time base of 1/90000, packet 25 at 1000000 microseconds becomes 90000 and a
            // duration of 40000 becomes 3600.
            packet->pts = global_to_stream(source->GetTime(), stream->time_base);
            packet->dts = global_to_stream(source->GetDecodeTime(), stream->time_base);
            packet->duration = global_to_stream(source->GetDuration(), stream->time_base);
            av_interleaved_write_frame(context, packet);
        }
        av_packet_free(&packet);
        // Writes out the packets still queued for interleaving and the container's end, so the
        // output must stay open until after it.
        av_write_trailer(context);
        if (toFile) {
            avio_closep(&context->pb);
        } else {
            // avio_context_free does not free the buffer, so that goes first, while the context
            // still leads to it.
            av_freep(&context->pb->buffer);
            avio_context_free(&context->pb);
        }
        avformat_free_context(context);
        state.counters["bytes"] = double(toFile ? std::filesystem::file_size(OutputPath(container)) : bytes);
    }
    state.SetItemsProcessed(state.iterations() * PACKETS);
    std::filesystem::remove(OutputPath(container));
}

void NetRecords(benchmark::State& state, bool buffered)
{
    static const auto creators = Creators(NET_WRITER_MODULE);
    const std::string path = OutputPath("mnp");
    for (auto _ : state) {
        // The output is opened anew for each iteration, so opening and truncating the file are
        // part of the time in both modes.
        auto writer = creators.at(0)->Create(new FormatFile("mnp"), new FileOutput(path, buffered));
        const unsigned index = writer->AddStream(new VideoCodec);
        writer->WriteHeader(1);
        for (const auto& packet : Packets())
            writer->Write(index, packet);
        writer->Close();
    }
    state.SetItemsProcessed(state.iterations() * PACKETS);
    std::filesystem::remove(path);
}

} // namespace
} // namespace Zantro::Proc

int main(int argc, char** argv)
{
    using namespace Zantro::Proc;
    for (int which : {0, 1}) {
        const std::string container = CONTAINERS[which];
        // The names are put together here and again after the runs, and the shares are printed
        // only if both spellings agree.
        benchmark::RegisterBenchmark(("Mux/Ours/" + container).c_str(), MuxOurs, which)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Mux/FFmpeg/" + container).c_str(), MuxFFmpeg, which)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("NetWriter/Records/Unbuffered", NetRecords, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("NetWriter/Records/Buffered", NetRecords, true)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    // Wall time, so that waiting for the disk counts and not just the processor's work.
    Zantro::Bench::RunTimesReporter reporter(Zantro::Bench::RunTimesReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const std::string name : CONTAINERS) {
        const auto ours = reporter.seconds.find("Mux/Ours/" + name);
        const auto theirs = reporter.seconds.find("Mux/FFmpeg/" + name);
        // A run left out by a command-line filter is not in the map, and its line is skipped. Both
        // sides handle the same number of packets, so the share of the rates is the inverse of the
        // times: 0.30 s for libavformat against 0.25 s for ours prints 120 %.
        if (ours != reporter.seconds.end() && theirs != reporter.seconds.end() && ours->second > 0)
            std::printf("%s packets a second, ours as a share of libavformat's: %.0f %%\n", name.c_str(),
                        100.0 * theirs->second / ours->second);
    }
    benchmark::Shutdown();
    return 0;
}
