/*
 * Exercises the muxer plugin through its public interface, from registration to the file on disk.
 * Writers come from MakeWriter and follow the order AddStream, optionally WriteHeader(1), Write,
 * then Close; releasing an unclosed writer closes it as well. Results are judged by exact error
 * texts, by the statistic record, by whether the file exists and by PrimaryWidthAndCount, which
 * reads it back with libheif. The tests share one loaded plugin and one work folder, so a file
 * name used twice refers to the same file.
 */
#include "WriterFixtures.h"

#include <ProcIface/MuxerException.h>

#include <boost/exception/get_error_info.hpp>

#include <gtest/gtest.h>
#include <libheif/heif.h>

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>

namespace Zantro::Proc::HeifTest {
namespace {

using CodecParsers::Test::ErrorOf;
using CodecParsers::Test::MakeBlob;
using CodecParsers::Test::MakePacket;
using CodecParsers::Test::ReadBytes;

// Width of the primary image and the number of top-level images of a HEIF file.
std::pair<int, int> PrimaryWidthAndCount(const std::string& path)
{
    // Both numbers stay -1 when the file cannot be read or has no primary image, which matches no
    // expected result. The fixtures' pictures are 64 or 96 wide, so the width is enough to tell
    // which of them is primary.
    heif_context* context = heif_context_alloc();
    std::pair<int, int> result{-1, -1};
    if (heif_context_read_from_file(context, path.c_str(), nullptr).code == heif_error_Ok) {
        heif_image_handle* primary = nullptr;
        if (heif_context_get_primary_image_handle(context, &primary).code == heif_error_Ok) {
            result = {heif_image_handle_get_width(primary), heif_context_get_number_of_top_level_images(context)};
            heif_image_handle_release(primary);
        }
    }
    heif_context_free(context);
    return result;
}

TEST(HeifWriterRegistration, OffersOneCreatorPerHeifFormat)
{
    Registry& registry = LoadedPlugin();
    // The size is asserted first because the next lines index the vector. The order matters beyond
    // this test: MakeWriter takes the last creator, which is the one for heic.
    ASSERT_EQ(registry.creators.size(), 2u);
    EXPECT_EQ(registry.creators[0]->GetFormatName(), "heif");
    EXPECT_EQ(registry.creators[1]->GetFormatName(), "heic");
    for (const auto& creator : registry.creators) {
        EXPECT_EQ(creator->GetImplName(), Conf::IFormatFile::MUXER_LIBHEIF_IMPL);
        EXPECT_TRUE(creator->IsAvailable());
    }
}

TEST(HeifWriterRegistration, WriterOutlivesItsCreator)
{
    Registry registry;
    LoadedPlugin();
    // This copies the smart pointer, so the creator has two references: the registry's and
    // entry's. A writer that kept its creator would raise the count read below to 3.
    auto entry = LoadedPlugin().creators.front();
    boost::intrusive_ptr<IMuxer> writer = entry->Create(new FormatFile, new FileOutput(TempPath("outlive.heic")));
    const unsigned before = entry->GetRefCount();
    entry.reset();
    // The registry's reference is the one left; the writer holds none.
    EXPECT_EQ(before, 2u);
    const Picture& picture = CodedPicture("64x48");
    writer->Write(writer->AddStream(CodecOf(picture)), PacketOf(picture));
    writer->Close();
    EXPECT_EQ(PrimaryWidthAndCount(TempPath("outlive.heic")).first, 64);
}

TEST(HeifWriter, RefusesWhatItCannotWrite)
{
    const Picture& picture = CodedPicture("64x48");
    auto creator = LoadedPlugin().creators.back();
    const std::string missingFolder = TempPath("no-such-folder/out.heic");
    struct Case
    {
        const char* what;
        std::function<void()> run;
        std::string message;
    };
    // Each case builds what it needs inside its own lambda, so the cases share no writer and a
    // failure in one does not change the next. The whole message is compared, including the image
    // number, which counts from one.
    const std::vector<Case> cases = {
        {"no format file", [&] { creator->Create(nullptr, new FileOutput(TempPath("x.heic"))); },
         "formatFile is NULL."},
        {"no data output", [&] { creator->Create(new FormatFile, nullptr); }, "dataOutput is NULL."},
        {"audio stream",
         [&] {
             // The least that satisfies the audio interface. AddStream must receive a real object
             // that is not video, because the null codec in the next case is refused with the same
             // message.
             struct Audio final : RefCounted<Conf::IFormatCodecAudio>
             {
                 std::string GetCodecID() const override { return "aac"; }
                 const Core::Property& GetStreamMetadata() const override { return metadata; }
                 boost::intrusive_ptr<const IBlob> GetPrivateData() const override { return nullptr; }
                 unsigned GetSampleRate() const override { return 48000; }
                 Core::Property metadata;
             };
             MakeWriter(TempPath("x.heic"))->AddStream(new Audio);
         },
         "Attempted to add non-video stream."},
        {"empty codec", [&] { MakeWriter(TempPath("x.heic"))->AddStream(nullptr); },
         "Attempted to add non-video stream."},
        {"no streams", [&] { MakeWriter(TempPath("x.heic"))->WriteHeader(1); }, "No streams"},
        {"unknown index",
         [&] {
             auto writer = MakeWriter(TempPath("x.heic"));
             const unsigned index = writer->AddStream(CodecOf(picture));
             // The writer has a single stream, so the index after the one AddStream returned
             // belongs to none.
             writer->Write(index + 1, PacketOf(picture));
         },
         "Invalid stream index"},
        {"empty data",
         [&] {
             auto writer = MakeWriter(TempPath("x.heic"));
             writer->Write(writer->AddStream(CodecOf(picture)), nullptr);
         },
         "Input data is not instance of IDataPacket."},
        {"missing folder",
         [&] {
             auto writer = MakeWriter(missingFolder);
             writer->Write(writer->AddStream(CodecOf(picture)), PacketOf(picture));
             writer->Close();
         },
         "Cannot open output file"},
        {"no decoder configuration",
         [&] {
             auto writer = MakeWriter(TempPath("x.heic"));
             // The codec has a size but an empty configuration record, without which a decoder
             // could not be set up.
             writer->AddStream(new VideoCodec(64, 48, {}));
             writer->WriteHeader(1);
         },
         "Stream #1 has no decoder configuration"},
        {"packet without payload",
         [&] {
             auto writer = MakeWriter(TempPath("x.heic"));
             // The packet object exists but holds no bytes, unlike the null packet of the earlier
             // case, and gets a message of its own.
             writer->Write(writer->AddStream(CodecOf(picture)), MakePacket({}, true));
         },
         "The packet for image #1 has no payload"},
        {"stream without picture",
         [&] {
             auto writer = MakeWriter(TempPath("nopicture.heic"));
             writer->AddStream(CodecOf(picture));
             writer->Close();
         },
         "No picture was written for image #1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool muxerError = false;
        std::string message;
        try {
            c.run();
            // Reached when nothing was thrown, so that the comparison below fails with a readable
            // text.
            message = "no exception";
        } catch (const MuxerException& e) {
            muxerError = true;
            message = GetDescription(e);
            EXPECT_NE(boost::get_error_info<TagCallStack>(e), nullptr);
        } catch (const std::exception& e) {
            message = e.what();
        }
        // The flag is checked apart from the message, so another exception type carrying the right
        // text still fails.
        EXPECT_TRUE(muxerError);
        EXPECT_EQ(message, c.message);
    }
    // By now the writer has been released as well, so this shows that neither the failed Close nor
    // the release left a file.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(TempPath("nopicture.heic"))));
}

TEST(HeifWriter, HeaderPassesOtherThanTheFirstDoNothing)
{
    auto writer = MakeWriter(TempPath("pass2.heic"), 1);
    // No stream was added, and WriteHeader(1) throws "No streams" in that state, as the table
    // above shows. Silence here therefore means that passes 2 and 0 return before any such check.
    EXPECT_NO_THROW(writer->WriteHeader(2));
    EXPECT_NO_THROW(writer->WriteHeader(0));
}

TEST(HeifWriter, PrimaryImageIsTheMainStreamOrElseTheFirst)
{
    const Picture& small = CodedPicture("64x48");
    const Picture& large = CodedPicture("96x64");
    struct Case
    {
        const char* what;
        int smallMain; // -1: not said
        int largeMain;
        int primaryWidth;
    };
    // The rows fix the rule: a stream marked as main takes the place of an earlier one, and a
    // stream marked as not main leaves the choice alone. With 1 and 0 the first stays primary, at
    // width 64; with 1 and 1 the second wins, at width 96.
    for (const Case& c : std::vector<Case>{{"none said", -1, -1, 64},
                                           {"second is main", -1, 1, 96},
                                           {"both main: the last", 1, 1, 96},
                                           {"first main, second not", 1, 0, 64},
                                           {"neither main", 0, 0, 64}}) {
        SCOPED_TRACE(c.what);
        const std::string path = TempPath("two.heic");
        auto writer = MakeWriter(path);
        auto first = CodecOf(small);
        auto second = CodecOf(large);
        if (c.smallMain >= 0)
            first->MakeMain(c.smallMain == 1);
        if (c.largeMain >= 0)
            second->MakeMain(c.largeMain == 1);
        const unsigned a = writer->AddStream(first);
        const unsigned b = writer->AddStream(second);
        EXPECT_NE(a, b);
        writer->WriteHeader(1);
        // The packets arrive in the opposite order to the streams, so the choice cannot come from
        // which picture was written first, and each packet must find its image by index.
        writer->Write(b, PacketOf(large));
        writer->Write(a, PacketOf(small));
        writer->Close();
        EXPECT_EQ(PrimaryWidthAndCount(path), std::make_pair(c.primaryWidth, 2));
    }
}

TEST(HeifWriter, KeepsOnlyTheFirstPacketOfAStream)
{
    const Picture& picture = CodedPicture("64x48");
    // The later packets hold a picture of another size, so the width read back at the end would be
    // 96 if one of them had replaced the first.
    const Picture& other = CodedPicture("96x64");
    const std::string path = TempPath("sequence.heic");
    auto writer = MakeWriter(path);
    const unsigned index = writer->AddStream(CodecOf(picture));
    writer->WriteHeader(1);
    writer->Write(index, PacketOf(picture));
    writer->Write(index, PacketOf(other));
    writer->Write(index, PacketOf(other));
    // Taken before Close: the count is 1 after three calls to Write, so dropped packets are not
    // counted.
    const Core::Property statistic = writer->GetStatistic();
    ASSERT_EQ(statistic.GetChildren().size(), 1u);
    const Core::Property& record = statistic.GetChildren().front();
    EXPECT_EQ(record.GetName(), "Zantro::Proc::HeifWriter::GetStatistic");
    EXPECT_EQ(record.GetChildValue("count"), "1");
    EXPECT_EQ(record.GetChildValue("value"), "0");
    EXPECT_EQ(record.GetChildValue("Destination"), path);
    writer->Close();
    EXPECT_EQ(PrimaryWidthAndCount(path), std::make_pair(64, 1));
}

TEST(HeifWriter, WritesNothingWhenTheOutputReportsAFailure)
{
    const Picture& picture = CodedPicture("64x48");
    const std::string path = TempPath("status.heic");
    // The status reaches the writer through its FileOutput. Close must then return without an
    // exception and without a file.
    auto writer = MakeWriter(path, 28);
    writer->Write(writer->AddStream(CodecOf(picture)), PacketOf(picture));
    writer->Close();
    // Released before the check because a release can also write the file.
    writer.reset();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

TEST(HeifWriter, ClosesOnceAndOnReleaseWhenNotClosed)
{
    const Picture& picture = CodedPicture("64x48");
    const std::string path = TempPath("release.heic");
    {
        // This writer goes out of scope without a call to Close, so the file asserted below can
        // only come from its release.
        auto writer = MakeWriter(path);
        writer->Write(writer->AddStream(CodecOf(picture)), PacketOf(picture));
    }
    ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));
    const Bytes written = ReadBytes(path);
    // Removed so that the next comparison reads what the second writer produced and not what the
    // first one left.
    QFile::remove(QString::fromStdString(path));

    auto writer = MakeWriter(path);
    writer->Write(writer->AddStream(CodecOf(picture)), PacketOf(picture));
    writer->Close();
    // Closing by hand and closing on release must give the same bytes, which also requires that
    // the output does not vary from run to run.
    EXPECT_EQ(ReadBytes(path), written);
    QFile::remove(QString::fromStdString(path));
    // With the file gone, a second Close that wrote again would bring it back.
    writer->Close();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

TEST(HeifWriter, FailedWriteLeavesTheOldFileAsItWas)
{
    const Picture& picture = CodedPicture("96x64");
    const std::string path = TempPath("full-disk.heic");
    {
        // The inner scope closes the file, so its text is on disk before the writer runs.
        QFile old(QString::fromStdString(path));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old file");
    }
    auto writer = MakeWriter(path);
    writer->Write(writer->AddStream(CodecOf(picture)), PacketOf(picture));
    // A file-size limit below the file's size fails the write as a full disk would.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write call fails with an error instead, and that is what the writer has to
    // handle.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // Just the soft limit is lowered, so it can be raised again without privileges. It holds for
    // the whole process, so ErrorOf wraps nothing but Close and the old limit is restored right
    // after.
    limit.rlim_cur = 200;
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string error = ErrorOf([&] { writer->Close(); });
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    // rfind from position 0 tests the start of the message; what follows it may vary.
    EXPECT_EQ(error.rfind("Cannot write output file", 0), 0u) << error;
    const Bytes old = ReadBytes(path);
    EXPECT_EQ(std::string(old.begin(), old.end()), "the old file");
    // The pattern and the Hidden flag also find a temporary file whose name begins with the
    // target's, so a failed write may not leave one beside the old file.
    const QStringList left =
        QDir(QString::fromStdString(TempPath(""))).entryList({"full-disk.heic*"}, QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{"full-disk.heic"});
}

TEST(HeifWriter, OutputFormatNameFollowsTheExtension)
{
    // The extension alone decides, whatever its case, and anything other than heif gives heic. The
    // last row has its dot in the folder name, which must not be read as an extension.
    for (const auto& [name, format] : std::vector<std::pair<std::string, std::string>>{
             {"a.heif", "heif"},
             {"a.HEIF", "heif"},
             {"a.HeIf", "heif"},
             {"a.heic", "heic"},
             {"a.jpg", "heic"},
             {"a.hei", "heic"},
             {"noextension", "heic"},
             {"folder.heif/noextension", "heic"},
         }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(MakeWriter(TempPath(name), 1)->GetOutputFormatName(), format);
    }
}

} // namespace
} // namespace Zantro::Proc::HeifTest
