#pragma once

#include <TestStreams.h>

#include <gtest/gtest.h>

#include <ProcIface/IMuxerRegistry.h>

#include <ConfIface/IFormatCodec.h>

#include <CoreIface/RefCounted.h>

#include <string>
#include <vector>

// Stand-ins for what the engine hands the writer, and the plug-in loaded as the engine loads it.
namespace Zantro::Proc::HeifTest {

using CodecParsers::Test::Bytes;

class FormatFile final : public RefCounted<Conf::IFormatFile>
{
public:
    std::string GetFormatName() const override { return Conf::IFormatFile::FORMAT_HEIC; }
};

class FileOutput final : public RefCounted<Core::IDataOutput>
{
public:
    explicit FileOutput(std::string path, std::int64_t status = 0) : path_(std::move(path)), status_(status) {}
    void Write(const void*, std::size_t) override { ADD_FAILURE() << "the writer uses the path, not the stream"; }
    ioPath GetPath() const override { return ioPath(path_); }
    std::uint64_t GetSize() const override { return 0; }
    std::int64_t GetStatus() const override { return status_; }

private:
    std::string path_;
    std::int64_t status_;
};

class VideoCodec final : public RefCounted<Conf::IFormatCodecVideo>
{
public:
    VideoCodec(unsigned width, unsigned height, const Bytes& configuration)
        : width_(width), height_(height),
          configuration_(configuration.empty() ? nullptr : CodecParsers::Test::MakeBlob(configuration))
    {}
    std::string GetCodecID() const override { return CODEC_ID_H265; }
    const Core::Property& GetStreamMetadata() const override { return metadata_; }
    boost::intrusive_ptr<const IBlob> GetPrivateData() const override { return configuration_; }
    unsigned GetWidth() const override { return width_; }
    unsigned GetHeight() const override { return height_; }

    void AddMetadata(const std::string& name, const std::string& value)
    {
        metadata_.AddChild(Core::Property(name, value));
    }
    void MakeMain(bool main) { SetMainStream(main); }

private:
    unsigned width_;
    unsigned height_;
    boost::intrusive_ptr<const IBlob> configuration_;
    Core::Property metadata_;
};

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

// The plug-in's creators, registered through its Registrator.
Registry& LoadedPlugin();
boost::intrusive_ptr<IMuxer> MakeWriter(const std::string& path, std::int64_t status = 0);

// One coded picture of a test pattern by libx265, as an MP4 demuxer gives it: the hvcC record and
// the length-prefixed picture; annexB is the same picture as FFmpeg's own filter frames it.
struct Picture
{
    unsigned width = 0;
    unsigned height = 0;
    Bytes hvcC;
    Bytes payload;
    Bytes annexB;
    std::string pngPath; // the pattern before coding
};
const Picture& CodedPicture(const std::string& size, const std::string& pixelFormat = "yuv420p");

boost::intrusive_ptr<VideoCodec> CodecOf(const Picture& picture);
CodecParsers::PacketPtr PacketOf(const Picture& picture);

// Writes one stream through the plug-in and closes the writer.
void WriteOne(const std::string& path, const boost::intrusive_ptr<VideoCodec>& codec, const Picture& picture);

std::string TempPath(const std::string& name);

} // namespace Zantro::Proc::HeifTest
