/*
 * Saves a sample photo through the picture engine and checks the resulting files. The fixture
 * gives a test its own temporary folder with a tagged copy of the photo; Open starts an engine
 * session on a file and SaveAs saves from it. One test checks size, picture quality and metadata
 * of a cropped photo, the other a save that fails midway. The command-line programs must be
 * installed, since their printed output is what the checks of the first test largely read.
 */
#include <PictureCore/IEffectSettings.h>
#include <PictureCore/IImageMetadata.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreIO.h>

#include <Paramstore/SettingsEffectCrop.h>
#include <ProcIface/IDataVideo.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

// The engine saves an edited photo as HEIF through the writer plug-in; other programs and the
// engine itself open the result.
namespace Zantro::PictureCore {
namespace {

// Returns what the program printed, trimmed, with both channels merged because compare prints its
// figure on the error channel. The exit code is not looked at: a program that cannot start gives
// an empty text, so callers judge by the text.
QString RunTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    process.waitForFinished(120000);
    return QString::fromUtf8(process.readAll()).trimmed();
}

// Peak signal-to-noise ratio of two images in dB; higher means closer. Identical images print
// "inf", returned as 1000 so that a greater-than check passes. Text without a leading figure fails
// the test and gives 0.
double Psnr(const QString& a, const QString& b)
{
    const QString text = RunTool("compare", {"-metric", "PSNR", a, b, "null:"});
    const QRegularExpressionMatch match = QRegularExpression("^(inf|[0-9.]+)").match(text);
    if (!match.hasMatch()) {
        ADD_FAILURE() << "compare printed " << text.toStdString();
        return 0.0;
    }
    return match.captured(1) == "inf" ? 1000.0 : match.captured(1).toDouble();
}

class EngineHeifSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        photo = dir.filePath("rocket.jpg");
        ASSERT_TRUE(QFile::copy(SKIMAGE_DATA_DIR "/rocket.jpg", photo));
        // Camera data as a camera writes it, GPS among it.
        RunTool("exiftool", {"-q", "-overwrite_original", "-Make=Maker Optics", "-Model=Model 7", "-FNumber=2.8",
                             "-Artist=Jane Example", "-GPSLatitude=52.5", "-GPSLatitudeRef=N", "-GPSLongitude=13.4",
                             "-GPSLongitudeRef=E", photo});
        // Proves that the tags were really written; otherwise the later check that GPS is gone
        // would pass without meaning.
        ASSERT_NE(RunTool("exiftool", {"-GPSLatitude", photo}), "");
    }

    // Gives every session its own id and folder, session-1, then session-2, so a reopened file
    // does not share a folder with the session that saved it.
    boost::intrusive_ptr<IPictureCore> Open(const QString& path)
    {
        IPictureCore::Initializer init;
        init.path = ioPath(path.toStdString());
        init.sessionId = "session-" + std::to_string(++sessions);
        init.sessionFolder = ioPath(dir.filePath(QString::fromStdString(init.sessionId)).toStdString() + "/");
        return IPictureCore::Create(init);
    }

    // Saves into the temporary folder under the given name, whose suffix also becomes the file
    // extension of the settings. With removeGps the GPS block is taken out of the metadata
    // settings first.
    IPictureCoreIO::SaveResult SaveAs(IPictureCore& core, const QString& name, bool removeGps)
    {
        SettingsSave settings = core.GetIO().GetSaveSettings(true);
        settings.SetFileName(dir.filePath(name).toStdString());
        settings.SetFileExt(QFileInfo(name).suffix().toStdString());
        settings.SetFormatSettings({});
        if (removeGps) {
            MetadataSettings metadata = settings.GetMetadataSettings();
            std::vector<std::string> removed;
            metadata.GetMetadata()->Remove(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_GPS, {}, removed);
            // Shows that there were GPS tags to remove.
            EXPECT_FALSE(removed.empty());
            // The local metadata object is separate from settings, so the changed one is put back.
            settings.SetMetadataSettings(metadata);
        }
        return core.GetIO().Save(settings);
    }

    // Deleted with its contents when the fixture goes, so the tests leave no files behind.
    QTemporaryDir dir;
    QString photo;
    int sessions = 0;
};

// The PNG is lossless and comes from the same crop, which makes it the yardstick for the decoded
// HEIF file. The two HEIF files differ in extension and in whether GPS is removed.
TEST_F(EngineHeifSave, CroppedPhotoSavedAsHeifOpensEverywhere)
{
    auto core = Open(photo);
    // An odd size, as crops usually are.
    core->ApplyEffect(IEffectSettings::CreateEffectSettings(Proc::SettingsEffectCrop(101, 53, 333, 221)), {});
    ASSERT_EQ(SaveAs(*core, "reference.png", false), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    ASSERT_EQ(SaveAs(*core, "cropped.heic", true), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    ASSERT_EQ(SaveAs(*core, "with-gps.heif", false), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    const QString heic = dir.filePath("cropped.heic");

    const QString info = RunTool("heif-info", {heic});
    // HEVC codes whole blocks of at least 8 samples, so 333x221 is coded as 336x224 or larger and
    // cropped; the tool has to report the cropped size.
    EXPECT_TRUE(info.contains("image: 333x221 (id=1), primary")) << info.toStdString();
    EXPECT_TRUE(info.contains("alpha channel: no")) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Exif: \\d+ bytes"))) << info.toStdString();

    RunTool("heif-convert", {heic, dir.filePath("libheif.png")});
    RunTool("convert", {heic, dir.filePath("magick.png")});
    EXPECT_EQ(RunTool("identify", {"-format", "%wx%h", dir.filePath("libheif.png")}), "333x221");
    // The HEIF picture is coded with loss, so closeness is checked instead of equality, once for
    // each of the two converting programs.
    EXPECT_GT(Psnr(dir.filePath("reference.png"), dir.filePath("libheif.png")), 40.0);
    EXPECT_GT(Psnr(dir.filePath("reference.png"), dir.filePath("magick.png")), 40.0);

    // Any GPS tag left would add a line, so the exact match of four lines also shows that none
    // remains.
    const QString tags = RunTool("exiftool", {"-s", "-s", "-Make", "-Model", "-FNumber", "-Artist", "-GPS:all", heic});
    EXPECT_EQ(tags, "Make: Maker Optics\nModel: Model 7\nFNumber: 2.8\nArtist: Jane Example") << tags.toStdString();
    // The counterpart: saved without removeGps, the same photo keeps its latitude.
    EXPECT_TRUE(
        RunTool("exiftool", {"-s", "-s", "-GPSLatitude", dir.filePath("with-gps.heif")}).startsWith("GPSLatitude: 52"));
    // The brand stays heic although the extension is heif.
    EXPECT_EQ(RunTool("heif-info", {dir.filePath("with-gps.heif")}).contains("main brand: heic"), true);

    auto reopened = Open(heic);
    const auto frame = reopened->GetCurrentImage({});
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetFrameInfo().width, 333u);
    EXPECT_EQ(frame->GetFrameInfo().height, 221u);
}

// Puts a small file at the target, makes the save fail and expects both a reported failure and the
// old contents.
TEST_F(EngineHeifSave, FailedSaveLeavesTheOldFileAsItWas)
{
    auto core = Open(photo);
    const QString target = dir.filePath("kept.heic");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old file");
    }
    // A file-size limit fails the write as a full disk would.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Going over the limit raises SIGXFSZ, which by default ends the process; when it is ignored,
    // the write returns an error that can be reported.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // Small enough to stop the photo's file before its end. Only the soft limit is lowered, so the
    // old value can be restored without privileges.
    limit.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limit);
    const IPictureCoreIO::SaveResult result = SaveAs(*core, "kept.heic", false);
    // Restored before the checks, because limit and signal handling hold for the whole process and
    // an early end of the test would leave them changed.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(result, IPictureCoreIO::SAVE_RESULT_FAILED);
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the old file");
}

} // namespace
} // namespace Zantro::PictureCore
