/*
 * Makes short test streams with the ffmpeg program and returns FFmpeg's own reading of them.
 * Encode writes a file into the folder of WorkDir; its path then goes to TraceHeaders for the
 * syntax elements or to Demux for extradata and packets, and Filter turns one Demuxed into
 * another. The remaining helpers convert between bit strings, packets, blobs and byte vectors.
 * Failures are recorded in GoogleTest without stopping the test, so callers run on with whatever
 * value they get.
 */
#include "TestStreams.h"

#include <AvBridge/Packets.h>
#include <ConfIface/IFormatCodec.h>
#include <MediaKinds/BlobFF.h>

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/bsf.h>
#include <libavformat/avformat.h>
}

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace Zantro::Proc::CodecParsers::Test {

const std::string& WorkDir()
{
    // The lambda runs on the first call only, so later callers share one folder. mkdtemp replaces
    // the X characters in place and therefore needs the string's writable buffer.
    static const std::string dir = [] {
        std::string pattern = ::testing::TempDir() + "codec-streams-XXXXXX";
        if (!mkdtemp(pattern.data()))
            ADD_FAILURE() << "no temporary folder";
        return pattern;
    }();
    return dir;
}

std::string RunTool(const std::string& command)
{
    std::string output;
    // popen hands over standard output only; 2>&1 adds standard error, where ffmpeg writes the log
    // that TraceHeaders parses.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return output;
    }
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        output.append(buffer, read);
    // The output is read to its end first, so the program cannot block on a full pipe while pclose
    // waits for it.
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << command << "\n" << output;
    return output;
}

Bytes ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.good()) << path;
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string Encode(const std::string& name, const std::string& size, int frames, const std::string& options)
{
    const std::string path = WorkDir() + "/" + name;
    // The options stand between input and output, so ffmpeg applies them to the output; they are
    // unquoted so that the shell splits them. -y replaces a file of the same name.
    RunTool("ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=" + size + ":rate=25 -frames:v " +
            std::to_string(frames) + " " + options + " '" + path + "'");
    return path;
}

TraceUnits TraceHeaders(const std::string& path)
{
    // Unlike Encode, this sets no log level: the fields arrive as log messages, which the error
    // level would drop.
    const std::string output = RunTool("ffmpeg -hide_banner -i '" + path + "' -c copy -bsf:v trace_headers -f null -");
    // Matches a line like "[trace_headers @ 0x55d0] 8 profile_idc 01100100 = 100", capturing name,
    // bits and value. A title has a capital letter where a field has its position, so the two
    // cannot be confused.
    static const std::regex FIELD(R"(^\[trace_headers @ 0x[0-9a-f]+\] \d+\s+(\S+)\s+([01]+) = (-?\d+)$)");
    static const std::regex TITLE(R"(^\[trace_headers @ 0x[0-9a-f]+\] ([A-Z][A-Za-z ]+)$)");
    TraceUnits units;
    std::vector<TraceField>* current = nullptr;
    std::istringstream lines(output);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_match(line, match, TITLE)) {
            const std::string title = match[1];
            // A repeated kind sets current to null, so its fields are skipped until a new kind
            // begins. The pointer survives later insertions because std::map does not move its
            // elements.
            current = units.count(title) ? nullptr : &units[title];
        } else if (current && std::regex_match(line, match, FIELD)) {
            current->push_back({match[1], match[2], std::stoll(match[3])});
        }
    }
    return units;
}

std::int64_t FieldValue(const std::vector<TraceField>& unit, const std::string& name, std::int64_t fallback)
{
    for (const TraceField& field : unit) {
        if (field.name == name)
            return field.value;
    }
    return fallback;
}

Bytes FieldBytes(const std::vector<TraceField>& unit, const std::string& first, const std::string& end)
{
    std::string bits;
    bool inside = false;
    for (const TraceField& field : unit) {
        if (field.name == first)
            inside = true;
        // Testing for the end before appending keeps that field out; if it comes before the first
        // field, the result is empty. Without it, the bits run to the end of the unit.
        if (field.name == end)
            break;
        if (inside)
            bits += field.bits;
    }
    Bytes bytes;
    // Bits after the last full byte are dropped: 12 bits give one byte.
    for (std::size_t i = 0; i + 8 <= bits.size(); i += 8)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(bits.substr(i, 8), nullptr, 2)));
    return bytes;
}

Demuxed Demux(const std::string& path)
{
    Demuxed result;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) {
        ADD_FAILURE() << "cannot open " << path;
        return result;
    }
    avformat_find_stream_info(format, nullptr);
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodecParameters* parameters = format->streams[stream]->codecpar;
    result.extradata.assign(parameters->extradata, parameters->extradata + parameters->extradata_size);
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == stream) {
            result.packets.push_back({Bytes(packet->data, packet->data + packet->size),
                                      (packet->flags & AV_PKT_FLAG_KEY) != 0, packet->pts, packet->dts,
                                      packet->duration, packet->pos});
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    return result;
}

Demuxed Filter(const std::string& filter, const Demuxed& input, const std::string& codecId)
{
    Demuxed result;
    AVBSFContext* context = nullptr;
    if (av_bsf_alloc(av_bsf_get_by_name(filter.c_str()), &context) < 0) {
        ADD_FAILURE() << "no filter " << filter;
        return result;
    }
    context->par_in->codec_type = AVMEDIA_TYPE_VIDEO;
    context->par_in->codec_id = codecId == Conf::IFormatCodecVideo::CODEC_ID_H264 ? AV_CODEC_ID_H264 : AV_CODEC_ID_HEVC;
    // av_bsf_free releases this buffer with FFmpeg's allocator, so it must come from av_mallocz,
    // with the zeroed padding FFmpeg expects after extradata. par_in must be complete before
    // av_bsf_init reads it.
    if (!input.extradata.empty()) {
        context->par_in->extradata =
            static_cast<std::uint8_t*>(av_mallocz(input.extradata.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        std::memcpy(context->par_in->extradata, input.extradata.data(), input.extradata.size());
        context->par_in->extradata_size = static_cast<int>(input.extradata.size());
    }
    EXPECT_GE(av_bsf_init(context), 0);
    AVPacket* packet = av_packet_alloc();
    const auto drain = [&] {
        while (av_bsf_receive_packet(context, packet) == 0) {
            std::size_t sideSize = 0;
            const std::uint8_t* side = av_packet_get_side_data(packet, AV_PKT_DATA_NEW_EXTRADATA, &sideSize);
            if (side && result.extradata.empty())
                result.extradata.assign(side, side + sideSize);
            result.packets.push_back({Bytes(packet->data, packet->data + packet->size),
                                      (packet->flags & AV_PKT_FLAG_KEY) != 0, packet->pts, packet->dts,
                                      packet->duration});
            av_packet_unref(packet);
        }
    };
    for (const DemuxedPacket& in : input.packets) {
        av_new_packet(packet, static_cast<int>(in.data.size()));
        std::memcpy(packet->data, in.data.data(), in.data.size());
        if (in.key)
            packet->flags |= AV_PKT_FLAG_KEY;
        // A successful send takes over the packet's data and leaves the packet blank, so drain can
        // reuse it. Draining after each send matters because a filter may refuse input while
        // output is waiting.
        EXPECT_GE(av_bsf_send_packet(context, packet), 0);
        drain();
    }
    // A null packet marks the end of the stream and makes the filter release what it still holds.
    av_bsf_send_packet(context, nullptr);
    drain();
    // Extradata from packet side data wins; the filter's output parameters are only the fallback.
    if (result.extradata.empty() && context->par_out->extradata)
        result.extradata.assign(context->par_out->extradata,
                                context->par_out->extradata + context->par_out->extradata_size);
    av_packet_free(&packet);
    av_bsf_free(&context);
    return result;
}

PacketPtr MakePacket(const Bytes& payload, bool key, std::int64_t pts, std::int64_t dts, std::int64_t duration)
{
    AVPacketPtr packet = CreatePacket(payload.size());
    // An empty vector may have a null data pointer, which memcpy must not be given.
    if (!payload.empty())
        std::memcpy(packet->data, payload.data(), payload.size());
    if (key)
        packet->flags |= AV_PKT_FLAG_KEY;
    return DataPacketFF::Create(std::move(packet), 1, pts, dts, duration);
}

ConstBlobPtr MakeBlob(const Bytes& bytes)
{
    return BlobFF::Create(bytes.data(), bytes.size());
}

Bytes PayloadBytes(const ConstPacketPtr& packet)
{
    BlobPtr payload;
    packet->GetPayload(payload);
    return Bytes(payload->GetConstData(), payload->GetConstData() + packet->GetPayloadSize());
}

Bytes BlobBytes(const ConstBlobPtr& blob)
{
    return Bytes(blob->GetConstData(), blob->GetConstData() + blob->GetSize());
}

Bytes BitsToBytes(const std::string& bits)
{
    // Rounds up: 10 bits need 2 bytes, and bit 9 sets 0x80 >> 1 = 0x40 in the second.
    Bytes bytes((bits.size() + 7) / 8, 0);
    for (std::size_t i = 0; i < bits.size(); ++i) {
        if (bits[i] == '1')
            bytes[i / 8] |= static_cast<std::uint8_t>(0x80 >> (i % 8));
    }
    return bytes;
}

std::vector<Bytes> AnnexBUnits(const Bytes& data)
{
    NaluList nalus;
    FindAnnexBNalus(data.data(), data.size(), nalus);
    std::vector<Bytes> units;
    // The references point into data, so each unit is copied to outlive it.
    for (const NaluRef& nalu : nalus)
        units.emplace_back(nalu.first, nalu.first + nalu.second);
    return units;
}

} // namespace Zantro::Proc::CodecParsers::Test
