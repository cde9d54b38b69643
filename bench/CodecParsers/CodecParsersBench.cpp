// The codec parsers over a 100 MB H.264 stream (the packets of a small encoded clip, repeated),
// in MB/s of input. Mp4toAnnexB runs as "Mp4toAnnexB/Ours" and "Mp4toAnnexB/FFmpeg" (the
// h264_mp4toannexb filter through libavcodec's bitstream-filter API); after the runs a line gives
// our CPU time as a ratio to FFmpeg's.

#include <TestStreams.h>

#include <AvBridge/Packets.h>
#include <CodecParsers/H264_HEVC_Common.h>
#include <ConfIface/IFormatCodec.h>

#include <RunTimesReporter.h>

#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/bsf.h>
}

#include <cstdio>
#include <cstring>
#include <map>

using namespace Zantro::Proc;
using namespace Zantro::Proc::CodecParsers;
using namespace Zantro::Proc::CodecParsers::Test;

namespace {

// 104,857,600 bytes, a lower bound: TheStream adds whole clips and checks the size between them,
// so the buffer ends up to one clip longer.
constexpr std::size_t kStreamBytes = 100u << 20;

// The clip's length-prefixed packets repeated to 100 MB, their Annex B form (FFmpeg's), and both
// as one buffer.
struct Stream
{
    Demuxed mp4;
    // Entry i is the converted form of mp4.packets[i]; both lists grow together.
    std::vector<DemuxedPacket> annexB;
    Bytes mp4Bytes;
    Bytes annexBBytes;
};

// Built on the first call and kept until the program ends, so references and pointers into it stay
// valid across benchmarks. The benchmarks call it before their timed loops, which keeps the
// encoding and filtering out of the results.
const Stream& TheStream()
{
    static const Stream stream = [] {
        Stream s;
        // B-frames and a key frame at least every 25 frames give a mix of key and non-key packets,
        // which the MP4 to Annex B conversion treats differently.
        const Demuxed clip = Demux(Encode("bench.mp4", "176x144", 50, "-pix_fmt yuv420p -c:v libx264 -bf 2 -g 25"));
        const Demuxed clipAnnexB = Filter("h264_mp4toannexb", clip, Zantro::Conf::IFormatCodecVideo::CODEC_ID_H264);
        s.mp4.extradata = clip.extradata;
        while (s.mp4Bytes.size() < kStreamBytes) {
            // Both forms are read with the same index, which relies on the filter giving one
            // output packet for each input packet.
            for (std::size_t i = 0; i < clip.packets.size(); ++i) {
                s.mp4.packets.push_back(clip.packets[i]);
                s.annexB.push_back(clipAnnexB.packets[i]);
                s.mp4Bytes.insert(s.mp4Bytes.end(), clip.packets[i].data.begin(), clip.packets[i].data.end());
                s.annexBBytes.insert(s.annexBBytes.end(), clipAnnexB.packets[i].data.begin(),
                                     clipAnnexB.packets[i].data.end());
            }
        }
        return s;
    }();
    return stream;
}

// Call it after the timed loop, when the iteration count is final: 3 passes over 104,857,600 bytes
// report 314,572,800 bytes, from which the library works out the rate.
void CountBytes(benchmark::State& state, std::size_t bytes)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_FindAnnexBNalus(benchmark::State& state)
{
    const Bytes& data = TheStream().annexBBytes;
    NaluList nalus;
    for (auto _ : state) {
        // One list serves all passes; clearing it makes each pass start from an empty one.
        nalus.clear();
        FindAnnexBNalus(data.data(), data.size(), nalus);
        benchmark::DoNotOptimize(nalus.data());
    }
    CountBytes(state, data.size());
}
BENCHMARK(BM_FindAnnexBNalus)->Unit(benchmark::kMillisecond);

void BM_FindMP4Nalus(benchmark::State& state)
{
    const Bytes& data = TheStream().mp4Bytes;
    NaluList nalus;
    for (auto _ : state) {
        nalus.clear();
        FindMP4Nalus(data.data(), data.size(), nalus, 4);
        benchmark::DoNotOptimize(nalus.data());
    }
    CountBytes(state, data.size());
}
BENCHMARK(BM_FindMP4Nalus)->Unit(benchmark::kMillisecond);

void BM_RemoveEmulationPrevention(benchmark::State& state)
{
    const Bytes& data = TheStream().annexBBytes;
    NaluList nalus;
    // The units are located once, outside the timing, so the loop measures only the unescaping and
    // the making of its result. The rate still counts the whole buffer, start codes included.
    FindAnnexBNalus(data.data(), data.size(), nalus);
    for (auto _ : state) {
        for (const NaluRef& nalu : nalus)
            benchmark::DoNotOptimize(RemoveEmulationPrevention(nalu.first, nalu.second).data());
    }
    CountBytes(state, data.size());
}
BENCHMARK(BM_RemoveEmulationPrevention)->Unit(benchmark::kMillisecond);

void BM_AnnexBtoMp4(benchmark::State& state)
{
    // Wrapping the data in packets is left out of the timing; the same packet objects are then
    // converted in every pass.
    std::vector<PacketPtr> packets;
    for (const DemuxedPacket& packet : TheStream().annexB)
        packets.push_back(MakePacket(packet.data, packet.key));
    for (auto _ : state) {
        for (const PacketPtr& packet : packets)
            benchmark::DoNotOptimize(AnnexBtoMp4(packet, 4).get());
    }
    CountBytes(state, TheStream().annexBBytes.size());
}
BENCHMARK(BM_AnnexBtoMp4)->Unit(benchmark::kMillisecond);

// Non-key frames are rewritten in place, so each pass first copies the packet back.
void BM_Mp4toAnnexB_Ours(benchmark::State& state)
{
    const Stream& stream = TheStream();
    const ConstBlobPtr header = MakeBlob(stream.mp4.extradata);
    std::vector<PacketPtr> packets;
    for (const DemuxedPacket& packet : stream.mp4.packets)
        packets.push_back(MakePacket(packet.data, packet.key));
    for (auto _ : state) {
        for (std::size_t i = 0; i < packets.size(); ++i) {
            BlobPtr payload;
            packets[i]->GetPayload(payload);
            // This restores the length-prefixed bytes that the previous pass may have overwritten.
            // It lies inside the timed loop, so the copy counts towards our time in the ratio.
            std::memcpy(payload->GetData(), stream.mp4.packets[i].data.data(), stream.mp4.packets[i].data.size());
            benchmark::DoNotOptimize(
                Mp4toAnnexB(packets[i], 4, header, Zantro::Conf::IFormatCodecVideo::CODEC_ID_H264).get());
        }
    }
    CountBytes(state, stream.mp4Bytes.size());
}
BENCHMARK(BM_Mp4toAnnexB_Ours)->Name("Mp4toAnnexB/Ours")->Unit(benchmark::kMillisecond);

void BM_Mp4toAnnexB_FFmpeg(benchmark::State& state)
{
    const Stream& stream = TheStream();
    AVBSFContext* context = nullptr;
    av_bsf_alloc(av_bsf_get_by_name("h264_mp4toannexb"), &context);
    // The input parameters have to be complete before av_bsf_init, which reads them to set up the
    // filter.
    context->par_in->codec_type = AVMEDIA_TYPE_VIDEO;
    context->par_in->codec_id = AV_CODEC_ID_H264;
    // The context owns this buffer and frees it with FFmpeg's own allocator, so it must come from
    // av_mallocz and not from new. The zeroed padding is there because FFmpeg's readers may read
    // past the end of the data.
    context->par_in->extradata =
        static_cast<std::uint8_t*>(av_mallocz(stream.mp4.extradata.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    std::memcpy(context->par_in->extradata, stream.mp4.extradata.data(), stream.mp4.extradata.size());
    context->par_in->extradata_size = static_cast<int>(stream.mp4.extradata.size());
    // RunTimesReporter skips runs with an error, so after this no FFmpeg time is stored and main
    // prints no ratio.
    if (av_bsf_init(context) < 0) {
        state.SkipWithError("h264_mp4toannexb cannot be set up");
        return;
    }
    // Packets made once; each pass sends a new reference, as a demuxer would hand them over.
    std::vector<AVPacketPtr> packets;
    for (const DemuxedPacket& in : stream.mp4.packets) {
        packets.push_back(CreatePacket(in.data.size()));
        std::memcpy(packets.back()->data, in.data.data(), in.data.size());
        if (in.key)
            packets.back()->flags |= AV_PKT_FLAG_KEY;
    }
    AVPacket* sent = av_packet_alloc();
    AVPacket* received = av_packet_alloc();
    for (auto _ : state) {
        for (const AVPacketPtr& packet : packets) {
            // The reference shares the packet's data instead of copying it. A successful send
            // takes the reference over and leaves the sent packet blank, ready for the next one.
            av_packet_ref(sent, packet.get());
            av_bsf_send_packet(context, sent);
            // The filter is drained before the next send, since it refuses new input while output
            // is waiting. No end-of-stream packet is sent, so the same context can go on into the
            // next pass.
            while (av_bsf_receive_packet(context, received) == 0)
                av_packet_unref(received);
        }
    }
    av_packet_free(&sent);
    av_packet_free(&received);
    av_bsf_free(&context);
    CountBytes(state, stream.mp4Bytes.size());
}
BENCHMARK(BM_Mp4toAnnexB_FFmpeg)->Name("Mp4toAnnexB/FFmpeg")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // CPU time is kept per iteration, under the names given with Name(), which the lookups below
    // must repeat exactly.
    Zantro::Bench::RunTimesReporter reporter(Zantro::Bench::RunTimesReporter::Clock::Cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ours = reporter.seconds.find("Mp4toAnnexB/Ours");
    const auto theirs = reporter.seconds.find("Mp4toAnnexB/FFmpeg");
    // A benchmark left out by a filter or ended by an error has no entry, and then no line is
    // printed. Otherwise 0.05 s against 0.10 s prints 0.50: below 1, ours takes less.
    if (ours != reporter.seconds.end() && theirs != reporter.seconds.end() && theirs->second > 0)
        std::printf("Mp4toAnnexB CPU time, ours to FFmpeg's h264_mp4toannexb: %.2f\n", ours->second / theirs->second);
    benchmark::Shutdown();
    return 0;
}
