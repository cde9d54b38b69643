#pragma once

#include <ProcIface/IDataPacket.h>
#include <ProcIface/IMuxerRegistry.h>

#include <ConfIface/IFormatCodec.h>
#include <ConfIface/IFormatFile.h>

#include <CoreIface/RefCounted.h>

#include <QJsonObject>

#include <cerrno>
#include <string>
#include <vector>

// What the engine hands the container writer, coded streams made by FFmpeg's own tools, and the
// plug-in loaded as the engine loads it.
namespace Zantro::Proc::AvTest {

class FormatFile final : public RefCounted<Conf::IFormatFile>
{
public:
    explicit FormatFile(std::string container) : name_(container) { EditProperty().SetChild(TAG_CONTAINER, container); }
    std::string GetFormatName() const override { return name_; }
    FormatFile& Set(const std::string& tag, const std::string& value)
    {
        EditProperty().SetChild(tag, value);
        return *this;
    }
    FormatFile& Tag(const std::string& key, const std::string& value)
    {
        EditMetadata().AddChild(Core::Property(key, value));
        return *this;
    }

private:
    std::string name_;
};

class VideoCodec final : public RefCounted<Conf::IFormatCodecVideo>
{
public:
    std::string GetCodecID() const override { return codecId; }
    const Core::Property& GetStreamMetadata() const override { return streamMetadata; }
    boost::intrusive_ptr<const IBlob> GetPrivateData() const override { return privateData; }
    unsigned GetWidth() const override { return width; }
    unsigned GetHeight() const override { return height; }
    VideoCodec& Set(const std::string& tag, const std::string& value)
    {
        EditProperty().SetChild(tag, value);
        return *this;
    }

    boost::intrusive_ptr<VideoCodec> Clone() const
    {
        boost::intrusive_ptr<VideoCodec> copy = new VideoCodec;
        copy->codecId = codecId;
        copy->width = width;
        copy->height = height;
        copy->privateData = privateData;
        copy->streamMetadata = streamMetadata;
        copy->EditProperty() = GetProperty();
        return copy;
    }

    std::string codecId;
    unsigned width = 0;
    unsigned height = 0;
    boost::intrusive_ptr<const IBlob> privateData;
    Core::Property streamMetadata;
};

// A file output, or with no path an output kept in memory that can be made to fail.
class Output final : public RefCounted<Core::IDataOutput>
{
public:
    explicit Output(std::string path = {}) : path_(std::move(path)) {}
    void Write(const void* data, std::size_t size) override
    {
        if (failWith != 0 || (failAfter >= 0 && bytes.size() + size > std::size_t(failAfter))) {
            status = failWith != 0 ? failWith : ENOSPC;
            return;
        }
        bytes.append(static_cast<const char*>(data), size);
    }
    ioPath GetPath() const override { return ioPath(path_); }
    std::uint64_t GetSize() const override { return bytes.size(); }
    std::int64_t GetStatus() const override { return status; }

    std::string bytes;
    std::int64_t status = 0;
    // Every later write fails with this error number.
    int failWith = 0;
    // Writes past this many bytes fail with ENOSPC.
    long long failAfter = -1;

private:
    std::string path_;
};

// One video stream coded by the ffmpeg program, demuxed by libavformat.
struct Stream
{
    boost::intrusive_ptr<VideoCodec> codec;
    // Time stamps in the processing layer's time base.
    std::vector<boost::intrusive_ptr<IDataPacket>> packets;
    std::string file; // what ffmpeg wrote
};

// ffmpeg's lavfi test source, 64x48 at 25 frames a second, through `encoder` (with its options)
// into a file of that extension.
const Stream& Coded(const std::string& encoder, const std::string& extension, int frames = 20);

boost::intrusive_ptr<IDataPacket> CopyPacket(const IDataPacket& packet, std::int64_t pts, std::int64_t dts);

// The creators the plug-in's Registrator offered.
const std::vector<boost::intrusive_ptr<IMuxerCreator>>& Creators();
boost::intrusive_ptr<IMuxer> MakeWriter(const boost::intrusive_ptr<FormatFile>& file,
                                        const boost::intrusive_ptr<Output>& output);
// Writes every packet of the stream and closes.
void WriteAll(IMuxer& writer, const Stream& stream);

std::string TempPath(const std::string& name);
// The output and exit status of a command.
int RunCommand(const std::string& command, std::string* output = nullptr);
// ffprobe's -show_format -show_streams -show_packets of the file, as JSON.
QJsonObject Probe(const std::string& path);
// What `ffmpeg -v error -i path -f null -` says; empty when it decodes cleanly.
std::string DecodeErrors(const std::string& path);

} // namespace Zantro::Proc::AvTest
