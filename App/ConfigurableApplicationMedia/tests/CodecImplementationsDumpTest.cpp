/*
 * Checks the codec report at two levels: one section written from a fake factory into a string,
 * and the whole file written from the real factory. The last test covers a path that cannot be
 * opened.
 */
#include <ConfigurableApplicationMedia/CodecImplementationsDump.h>

#include <CoreIface/RefCounted.h>
#include <ProcIface/ICodecFactory.h>
#include <TestSupport/LogCapture.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <boost/intrusive_ptr.hpp>

#include <sstream>

using namespace Zantro;

namespace {

// Video has two codecs, one of them served by only one of its two implementations; audio none.
class FakeCodecs : public RefCounted<Proc::ICodecFactory>
{
public:
    ImplementationsByCodec GetEncoderImplementations(int type) const override
    {
        if (type != Proc::MEDIA_VIDEO)
            return {};
        // "vp9" stands first here while the expected text starts with "h264", so codecs come out
        // sorted by name; the names within a codec keep their listed order.
        return {{"vp9", {"libvpx-vp9"}}, {"h264", {"libx264", "h264_vaapi"}}};
    }
    ImplementationsByCodec GetDecoderImplementations(int) const override { return {}; }
    std::vector<std::string> GetEncoderCodecs(const std::string& name, bool, bool) const override
    {
        if (name == "libx264")
            return {"h264"};
        if (name == "libvpx-vp9")
            return {"vp9"};
        // "h264_vaapi" ends up here: it is listed for "h264" but serves no codec, which makes its
        // line "unavailable".
        return {};
    }
    std::vector<std::string> GetDecoderCodecs(const std::string&, bool, bool) const override { return {}; }
};

} // namespace

TEST(CodecImplementationsDump, WritesOneLinePerImplementationWithItsAvailability)
{
    // The fake is reference counted, so the intrusive pointer owns it and frees it at the end of
    // the test.
    boost::intrusive_ptr<FakeCodecs> codecs(new FakeCodecs);
    std::ostringstream video;
    App::WriteCodecSection(Proc::MEDIA_VIDEO, true, *codecs, video);
    EXPECT_EQ(video.str(), "h264\t\tlibx264\t\tavailable\n"
                           "h264\t\th264_vaapi\t\tunavailable\n"
                           "vp9\t\tlibvpx-vp9\t\tavailable\n");
    // With no implementations the section adds nothing at all; headings come from
    // DumpCodecImplementations, not from WriteCodecSection.
    std::ostringstream audio;
    App::WriteCodecSection(Proc::MEDIA_AUDIO, true, *codecs, audio);
    EXPECT_TRUE(audio.str().empty());
}

TEST(CodecImplementationsDump, WritesTheSixSectionsOfTheMediaLibraries)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("codecs.txt");
    App::DumpCodecImplementations(path.toStdString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList headings;
    bool pngDecoderAvailable = false;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.endsWith(':'))
            headings << QString::fromUtf8(line);
        // Counts the png line only once more than three headings have been read, that is from
        // "Video decoders:" on, so a png encoder line cannot satisfy the check.
        pngDecoderAvailable |= line == "png\t\tpng\t\tavailable" && headings.size() > 3;
    }
    EXPECT_EQ(headings, (QStringList{"Video encoders:", "Audio encoders:", "Text subtitles encoders:",
                                     "Video decoders:", "Audio decoders:", "Text subtitles decoders:"}));
    EXPECT_TRUE(pngDecoderAvailable);
}

TEST(CodecImplementationsDump, AFolderThatDoesNotExistIsReportedAndWritesNothing)
{
    QTemporaryDir folder;
    // The temporary folder exists but its "missing" subfolder does not, and opening an output
    // stream creates no folders.
    const QString path = folder.filePath("missing/codecs.txt");
    // Starts capturing before the call, so exactly one error, the one naming the path, is
    // expected.
    Testing::LogCapture log;
    App::DumpCodecImplementations(path.toStdString());
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Can't open file: " + path.toStdString());
}
