/*
 * Supplies what the writer tests share: the loaded plugin, writers made from it, and small coded
 * pictures with the same stream in MP4 and Annex B form. Plugin and pictures are built on first
 * use and kept for the whole run, so later calls are cheap and return the same objects.
 */
#include "WriterFixtures.h"

#include <CoreIface/DyLib.h>

#include <gtest/gtest.h>

namespace Zantro::Proc::HeifTest {

using namespace CodecParsers::Test;

// The load runs once; if it fails, the failure is recorded in the test that came first, and later
// callers just get an empty registry.
Registry& LoadedPlugin()
{
    static Registry registry = [] {
        Registry loaded;
        // Left loaded, as the engine's loader leaves every module.
        Core::DyLib library;
        if (!library.Open(ioPath(HEIF_WRITER_MODULE))) {
            ADD_FAILURE() << library.GetError();
            return loaded;
        }
        auto entry = reinterpret_cast<void (*)(IMuxerRegistry*)>(library.GetProc("Registrator"));
        library.Detach();
        if (!entry)
            ADD_FAILURE() << "no Registrator";
        else
            entry(&loaded);
        return loaded;
    }();
    return registry;
}

boost::intrusive_ptr<IMuxer> MakeWriter(const std::string& path, std::int64_t status)
{
    Registry& registry = LoadedPlugin();
    if (registry.creators.empty())
        return nullptr;
    return registry.creators.back()->Create(new FormatFile, new FileOutput(path, status));
}

// References into a std::map stay valid when more entries are added, so a test can hold two
// pictures at once.
const Picture& CodedPicture(const std::string& size, const std::string& pixelFormat)
{
    static std::map<std::string, Picture> pictures;
    const std::string key = size + "-" + pixelFormat;
    auto found = pictures.find(key);
    if (found != pictures.end())
        return found->second;
    const std::string mp4 = Encode("picture-" + key + ".mp4", size, 1,
                                   "-pix_fmt " + pixelFormat + " -c:v libx265 -x265-params log-level=error");
    Picture picture;
    picture.pngPath = WorkDir() + "/picture-" + key + ".png";
    RunTool("ffmpeg -v error -y -f lavfi -i testsrc2=size=" + size + " -frames:v 1 " + picture.pngPath);
    const Demuxed demuxed = Demux(mp4);
    EXPECT_EQ(demuxed.packets.size(), 1u);
    picture.hvcC = demuxed.extradata;
    picture.payload = demuxed.packets.at(0).data;
    const Demuxed annexB = Filter("hevc_mp4toannexb", demuxed, Conf::IFormatCodecVideo::CODEC_ID_H265);
    picture.annexB = annexB.packets.at(0).data;
    const auto x = size.find('x');
    // For "96x64" the x is at position 2, which gives 96 and 64.
    picture.width = unsigned(std::stoul(size.substr(0, x)));
    picture.height = unsigned(std::stoul(size.substr(x + 1)));
    return pictures.emplace(key, std::move(picture)).first->second;
}

boost::intrusive_ptr<VideoCodec> CodecOf(const Picture& picture)
{
    return new VideoCodec(picture.width, picture.height, picture.hvcC);
}

CodecParsers::PacketPtr PacketOf(const Picture& picture)
{
    return MakePacket(picture.payload, true);
}

// A failed assertion ends this function but not the test that called it.
void WriteOne(const std::string& path, const boost::intrusive_ptr<VideoCodec>& codec, const Picture& picture)
{
    auto writer = MakeWriter(path);
    ASSERT_TRUE(writer);
    const unsigned index = writer->AddStream(codec);
    writer->WriteHeader(1);
    writer->Write(index, PacketOf(picture));
    writer->Close();
}

std::string TempPath(const std::string& name)
{
    return WorkDir() + "/" + name;
}

} // namespace Zantro::Proc::HeifTest
