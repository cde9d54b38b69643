#pragma once

#include <CodecParsers/H264_HEVC_Common.h>

#include <CoreIface/Exception.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

struct AVPacket;

// Streams made by the ffmpeg program at test time, and FFmpeg's own readings of them.
namespace Zantro::Proc::CodecParsers::Test {

using Bytes = std::vector<std::uint8_t>;

// A fresh folder of this process for the streams.
const std::string& WorkDir();
// Runs a shell command of fixed text; returns its standard output and error, fails the test on
// a non-zero exit.
std::string RunTool(const std::string& command);
Bytes ReadBytes(const std::string& path);

// Encodes a few frames of a test pattern: ffmpeg -f lavfi -i testsrc2=size=..., then options,
// into WorkDir()/name (the extension picks the container). Returns the path.
std::string Encode(const std::string& name, const std::string& size, int frames, const std::string& options);

// One syntax element as trace_headers prints it.
struct TraceField
{
    std::string name;
    std::string bits;
    std::int64_t value = 0;
};
// The first unit of each kind ("Sequence Parameter Set", ...) that trace_headers prints.
using TraceUnits = std::map<std::string, std::vector<TraceField>>;
TraceUnits TraceHeaders(const std::string& path);
// The value of the first field of that name, or fallback when the unit has none.
std::int64_t FieldValue(const std::vector<TraceField>& unit, const std::string& name, std::int64_t fallback = 0);
// The bits of the fields from `first` up to, not including, `end`, concatenated as bytes.
Bytes FieldBytes(const std::vector<TraceField>& unit, const std::string& first, const std::string& end);

// A demuxed video stream: the decoder configuration and the packets with their time stamps.
struct DemuxedPacket
{
    Bytes data;
    bool key = false;
    std::int64_t pts = 0;
    std::int64_t dts = 0;
    std::int64_t duration = 0;
    std::int64_t position = -1; // byte position in the file
};
struct Demuxed
{
    Bytes extradata;
    std::vector<DemuxedPacket> packets;
};
Demuxed Demux(const std::string& path);

// Runs one of FFmpeg's bitstream filters over packets of the codec (IFormatCodecVideo's ids),
// with the extradata as the stream's;
// returns the filtered packets (new extradata side data, when the filter gives it, in extradata).
Demuxed Filter(const std::string& filter, const Demuxed& input, const std::string& codecId);

// A processing-layer packet holding a copy of the bytes.
PacketPtr MakePacket(const Bytes& payload, bool key = false, std::int64_t pts = 0, std::int64_t dts = 0,
                     std::int64_t duration = 0);
ConstBlobPtr MakeBlob(const Bytes& bytes);
Bytes PayloadBytes(const ConstPacketPtr& packet);
Bytes BlobBytes(const ConstBlobPtr& blob);
// "0100..." as bytes, the first bit the most significant, the last byte padded with 0 bits.
Bytes BitsToBytes(const std::string& bits);
// Annex B NAL units as byte vectors, for comparing NAL sequences.
std::vector<Bytes> AnnexBUnits(const Bytes& data);

// The description entry of an Exception thrown by f, or the text of a std::logic_error up to its
// first line feed; "no exception" when none is thrown.
template <class F>
std::string ErrorOf(F&& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return GetDescription(e);
    } catch (const std::logic_error& e) {
        const std::string text = e.what();
        return text.substr(0, text.find('\n'));
    }
    return "no exception";
}

} // namespace Zantro::Proc::CodecParsers::Test
