/*
 * Saves documents through the engine and judges the result from outside, with Qt, libpng,
 * ImageMagick, libtiff's tiffinfo, exiv2 and exiftool reading the files back. A typical test
 * writes a source picture into a temporary folder, opens a core on it, saves under a new name and
 * then checks both the file and the state the document is left in. Another group makes the save
 * fail and checks that the old file, the folder and the document are as before. Tests that depend
 * on an outside tool skip themselves when it is not installed.
 */
#include "TestSupport.h"

#include <PictureCore/IDrawable.h>
#include <PictureCore/IImageMetadata.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/ImageEncoder.h>
#include <PictureCore/PictureCoreException.h>

#include <FormatHelper/FormatSettings.h>

#include <QColorSpace>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <boost/exception/diagnostic_information.hpp>
#include <gmock/gmock.h>
#include <png.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <set>

#include <sys/resource.h>
#include <unistd.h>

using namespace Zantro;
using namespace Zantro::PictureCore;
using namespace Zantro::PictureCore::Test;

namespace {

// Gives each test its own temporary folder and one event recorder. The recorder is a member, so it
// outlives the cores that the test bodies hold in local variables.
class SaveTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Cores opened in one test report to the same recorder, so a test that compares events has to
    // account for what each of them did.
    boost::intrusive_ptr<IPictureCore> Open(const std::string& path)
    {
        auto core = IPictureCore::Create(MakeInitializer(dir, path));
        core->RegisterCoreEventHandler(&events);
        return core;
    }

    // Starts from the document's current save settings and replaces the name, the extension and
    // the format options. The extension is what follows the last dot, so "locked/old.png" gives
    // "png". An empty option list replaces the options of an earlier save too, which leaves the
    // writer to its defaults.
    IPictureCoreIO::SaveResult SaveAs(IPictureCore& core, const QString& name,
                                      const PictureUtil::FormatSettingsList& options = {})
    {
        SettingsSave settings = core.GetIO().GetSaveSettings(true);
        settings.SetFileName(dir.filePath(name).toStdString());
        settings.SetFileExt(QFileInfo(name).suffix().toStdString());
        settings.SetFormatSettings(options);
        return core.GetIO().Save(settings);
    }

    void TearDown() override
    {
        for (auto* core : opened)
            core->UnregisterCoreEventHandler(&events);
    }

    QTemporaryDir dir;
    EventRecorder events;
    std::vector<IPictureCore*> opened;
};

bool HaveImageMagick()
{
    return HasTool("identify") && HasTool("compare");
}

TEST_F(SaveTest, SavedPixelsMatchTheDocumentForAnIndependentDecoder)
{
    REQUIRE_FLIP_EFFECT();
    if (!HaveImageMagick())
        GTEST_SKIP() << "ImageMagick is not installed";
    auto core = Open(WriteImage(dir, "photo.png", MakeImage(48, 32)));
    core->ApplyEffect(Flip(), {});
    ASSERT_EQ(SaveAs(*core, "saved.png"), IPictureCoreIO::SAVE_RESULT_SUCCESS);

    // The expected picture: the source mirrored, written by Qt.
    WriteImage(dir, "expected.png", MakeImage(48, 32).mirrored(true, false));
    EXPECT_EQ(RunTool("identify", {"-format", "%m %w %h", dir.filePath("saved.png")}), "PNG 48 32");
    int code = -1;
    // The AE metric counts the pixels that differ, so "0" means that the two files decode to the
    // same picture.
    const QString differing =
        RunTool("compare", {"-metric", "AE", dir.filePath("saved.png"), dir.filePath("expected.png"), "null:"}, &code);
    EXPECT_EQ(differing, "0");
    // A successful save makes the written file the document's own: nothing is left unsaved, and
    // the next save proposes the new name.
    EXPECT_TRUE(core->GetIO().IsDocumentUnchanged());
    EXPECT_EQ(core->GetIO().GetSaveSettings(true).GetFileName(), dir.filePath("saved.png").toStdString());
    // The number is the save's result, 0 here and 2 in the failing saves below. Comparing the
    // whole list also proves that the save was reported once and nothing was thrown.
    EXPECT_EQ(events.Take(), std::vector<std::string>{"Saved:0"});
}

// One file name to save under and the line identify must print for it: format, width and height.
// BMP3 is ImageMagick's own name for a common kind of BMP.
struct FormatCase
{
    const char* name;
    const char* magick;
};

TEST_F(SaveTest, WritesEverySavableFormat)
{
    if (!HaveImageMagick())
        GTEST_SKIP() << "ImageMagick is not installed";
    auto core = Open(WriteImage(dir, "photo.png", MakeImage(40, 30)));
    const FormatCase cases[] = {
        {"out.jpg", "JPEG 40 30"}, {"out.png", "PNG 40 30"},   {"out.bmp", "BMP3 40 30"},
        {"out.tif", "TIFF 40 30"}, {"out.webp", "WEBP 40 30"},
    };
    // The same core writes the formats one after the other, so each save starts from the settings
    // that the one before it left behind.
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(SaveAs(*core, c.name), IPictureCoreIO::SAVE_RESULT_SUCCESS);
        EXPECT_EQ(RunTool("identify", {"-format", "%m %w %h", dir.filePath(c.name)}), c.magick);
    }
}

TEST_F(SaveTest, JpegQualityAndTiffCompressionFollowTheOptions)
{
    if (!HaveImageMagick())
        GTEST_SKIP() << "ImageMagick is not installed";
    auto core = Open(WriteImage(dir, "photo.png", MakeImage(64, 64)));
    auto best = PictureUtil::JpegFormatSettings::Create();
    // The scale runs against the usual JPEG percentage: 1 is the best quality and 32 the poorest.
    // identify estimates the percentage from the file's quantisation tables, hence bounds (at
    // least 98, at most 10) and not exact values.
    best->SetQuality(1);
    auto poorest = PictureUtil::JpegFormatSettings::Create();
    poorest->SetQuality(32);
    ASSERT_EQ(SaveAs(*core, "best.jpg", {best}), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    ASSERT_EQ(SaveAs(*core, "poorest.jpg", {poorest}), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    EXPECT_GE(RunTool("identify", {"-format", "%Q", dir.filePath("best.jpg")}).toInt(), 98);
    EXPECT_LE(RunTool("identify", {"-format", "%Q", dir.filePath("poorest.jpg")}).toInt(), 10);
    EXPECT_GT(QFileInfo(dir.filePath("best.jpg")).size(), QFileInfo(dir.filePath("poorest.jpg")).size());

    auto raw = PictureUtil::TiffFormatSettings::Create();
    raw->SetCompression(PictureUtil::Tiff::VAL_COMPRESSION_ALGORITHM_RAW);
    ASSERT_EQ(SaveAs(*core, "raw.tif", {raw}), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    // No options are given here, and the result must be LZW although the save just before chose
    // raw: the earlier choice does not carry over.
    ASSERT_EQ(SaveAs(*core, "lzw.tif"), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    EXPECT_EQ(RunTool("identify", {"-format", "%C", dir.filePath("raw.tif")}), "None");
    EXPECT_EQ(RunTool("identify", {"-format", "%C", dir.filePath("lzw.tif")}), "LZW");
}

// libtiff reads back the compression chosen, the pixels and the photo's Exif, whatever the choice;
// a transparent picture keeps its alpha as an extra sample.
TEST_F(SaveTest, EachTiffCompressionIsWrittenAsNamedWithTheExifAndThePixels)
{
    if (!HasTool("tiffinfo") || !HasTool("exiv2"))
        GTEST_SKIP() << "tiffinfo or exiv2 is missing";
    const std::string path = WriteImage(dir, "photo.jpg", MakeImage(96, 64), "jpeg", 95);
    int code = -1;
    RunTool("exiv2",
            {"-M", "set Exif.Image.Artist Tester", "-M", "set Exif.Photo.DateTimeOriginal 2023:05:06 07:08:09",
             QString::fromStdString(path)},
            &code);
    ASSERT_EQ(code, 0);
    auto core = Open(path);
    // JPEG is lossy, so the reference is the photo as decoded from its file and not the image it
    // was made from. Both sides are converted to RGB32 so that a different pixel format cannot
    // make equal pictures compare unequal.
    const QImage shown = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    const struct TiffCase
    {
        const std::string& compression;
        const char* scheme; // as tiffinfo names it
    } cases[] = {
        {PictureUtil::Tiff::VAL_COMPRESSION_ALGORITHM_RAW, "None"},
        {PictureUtil::Tiff::VAL_COMPRESSION_ALGORITHM_LZW, "LZW"},
        {PictureUtil::Tiff::VAL_COMPRESSION_ALGORITHM_DEFLATE, "AdobeDeflate"},
        {PictureUtil::Tiff::VAL_COMPRESSION_ALGORITHM_PACKBITS, "PackBits"},
    };
    std::set<qint64> sizes;
    for (const TiffCase& c : cases) {
        SCOPED_TRACE(c.scheme);
        // The compression's own name becomes the file name, which gives each case a separate file
        // whose size can be compared at the end.
        const QString name = QString::fromStdString(c.compression) + ".tif";
        auto options = PictureUtil::TiffFormatSettings::Create();
        options->SetCompression(c.compression);
        ASSERT_EQ(SaveAs(*core, name, {options}), IPictureCoreIO::SAVE_RESULT_SUCCESS);
        const QString info = RunTool("tiffinfo", {dir.filePath(name)}, &code);
        EXPECT_EQ(code, 0) << info.toStdString();
        EXPECT_THAT(info.toStdString(), ::testing::HasSubstr(std::string("Compression Scheme: ") + c.scheme));
        // tiffinfo can exit with 0 and still complain about a tag, so its text is searched as
        // well.
        EXPECT_THAT(info.toStdString(), ::testing::Not(::testing::HasSubstr("Warning")));
        EXPECT_EQ(RunTool("exiv2", {"-q", "-Pv", "-K", "Exif.Image.Artist", dir.filePath(name)}), "Tester");
        EXPECT_EQ(RunTool("exiv2", {"-q", "-Pv", "-K", "Exif.Photo.DateTimeOriginal", dir.filePath(name)}),
                  "2023:05:06 07:08:09");
        EXPECT_EQ(QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32), shown);
        // A set drops duplicates: if two choices were written with the same size, it would hold
        // fewer than the four entries expected below.
        sizes.insert(QFileInfo(dir.filePath(name)).size());
    }
    EXPECT_EQ(sizes.size(), std::size(cases)) << "every compression gives its own size";

    auto transparent = Open(WriteImage(dir, "alpha.png", MakeImage(40, 30, true)));
    ASSERT_EQ(SaveAs(*transparent, "alpha.tif"), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    EXPECT_THAT(RunTool("tiffinfo", {dir.filePath("alpha.tif")}).toStdString(),
                ::testing::HasSubstr("Extra Samples: 1<unassoc-alpha>"));
    const QImage back = QImage(dir.filePath("alpha.tif"));
    // Column 2 lies in the transparent left half of the 40 pixel wide picture and column 30 in the
    // opaque right half, so a lost or inverted alpha channel shows up in one of the two.
    EXPECT_EQ(back.pixelColor(2, 10).alpha(), 0);
    EXPECT_EQ(back.pixelColor(30, 10).alpha(), 255);
}

// The save dialog's estimate: the bytes the save writes, less the metadata, and following the
// quality of the lossy formats.
TEST_F(SaveTest, EncodedBytesAreThoseOfTheSavedFile)
{
    const QImage photo = QImage(PHOTO).convertToFormat(QImage::Format_RGB32);
    // The source is written as PNG, which is lossless, so the core saves the same pixels that
    // EncodeImage is given directly.
    auto core = Open(WriteImage(dir, "photo.png", photo));
    // Sets the poorest quality through the base class. The cast is unchecked, so pass only
    // settings that derive from QualityFormatSettings.
    const auto poorest = [](PictureUtil::FormatSettingsPtr settings) {
        static_cast<PictureUtil::QualityFormatSettings&>(*settings).SetQuality(32);
        return PictureUtil::FormatSettingsList{settings};
    };
    const struct EncodeCase
    {
        const char* extension;
        PictureUtil::FormatSettingsList poor; // empty: a lossless format
    } cases[] = {
        {"jpg", poorest(PictureUtil::JpegFormatSettings::Create())},
        {"webp", poorest(PictureUtil::WebpFormatSettings::Create())},
        {"heic", poorest(PictureUtil::HeifFormatSettings::Create())},
        {"png", {}},
        {"tif", {}},
    };
    for (const EncodeCase& c : cases) {
        SCOPED_TRACE(c.extension);
        const QByteArray encoded = EncodeImage(photo, c.extension, {});
        const QString name = QStringLiteral("saved.") + c.extension;
        ASSERT_EQ(SaveAs(*core, name), IPictureCoreIO::SAVE_RESULT_SUCCESS);
        // A large enough picture keeps the metadata within the tolerance below: for 10000 encoded
        // bytes, two per cent leaves room for roughly 200 bytes more in the file.
        ASSERT_GT(encoded.size(), 10000);
        EXPECT_NEAR(double(encoded.size()) / double(QFileInfo(dir.filePath(name)).size()), 1.0, 0.02);
        if (!c.poor.empty()) {
            // The poorest quality must take less than a third of the default's bytes, which shows
            // that the options reach the encoder. The lossless formats have no quality and skip
            // this.
            EXPECT_LT(EncodeImage(photo, c.extension, c.poor).size(), encoded.size() / 3);
        }
    }
}

// The JPEG writer puts the metadata in beside the picture: the photo's Exif and its colour profile
// come back, and the picture is libjpeg-turbo's as it coded it.
TEST_F(SaveTest, ASavedJpegKeepsTheExifAndTheColourProfile)
{
    if (!HasTool("exiv2"))
        GTEST_SKIP() << "exiv2 is not installed";
    QImage wide = MakeImage(64, 48);
    wide.setColorSpace(QColorSpace::AdobeRgb);
    const std::string path = WriteImage(dir, "wide.jpg", wide, "jpeg", 95);
    int code = -1;
    RunTool("exiv2", {"-M", "set Exif.Image.Artist Tester", QString::fromStdString(path)}, &code);
    ASSERT_EQ(code, 0);
    // Confirms that the source still carries the profile after exiv2 rewrote it. Otherwise a
    // missing profile in the saved file could be blamed on the wrong step.
    ASSERT_EQ(QImage(QString::fromStdString(path)).colorSpace(), QColorSpace(QColorSpace::AdobeRgb));
    auto core = Open(path);
    ASSERT_EQ(SaveAs(*core, "saved.jpg"), IPictureCoreIO::SAVE_RESULT_SUCCESS);

    const QString saved = dir.filePath("saved.jpg");
    EXPECT_EQ(RunTool("exiv2", {"-q", "-Pv", "-K", "Exif.Image.Artist", saved}), "Tester");
    const QImage back(saved);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.colorSpace(), QColorSpace(QColorSpace::AdobeRgb));
    EXPECT_EQ(back.size(), QSize(64, 48));
    // exiv2 -pS lists the file's segments. A JFIF header sits in APP0, so a count of 2 would mean
    // that a second header was put in along with the metadata.
    EXPECT_EQ(RunTool("exiv2", {"-pS", saved}).count("APP0"), 1) << "one JFIF segment, first";
}

// What libpng warns about while it reads the whole file, and the name of its colour profile.
struct PngRead
{
    // Filled from libpng's warning callback during the read, in the order in which the warnings
    // come.
    std::vector<std::string> warnings;
    std::string profileName;
    // Stays false when the file cannot be opened or libpng stops on an error, so a caller can tell
    // a failed read from one without warnings.
    bool read = false;
};

// Reads the file with libpng itself, because its warnings are what matters here. The result's
// address is handed over as the error pointer, which is how the warning callback finds the list to
// append to.
PngRead ReadWithLibpng(const QString& path)
{
    PngRead result;
    FILE* file = std::fopen(path.toLocal8Bit().constData(), "rb");
    if (!file)
        return result;
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, &result, [](png_structp, png_const_charp) {},
        [](png_structp read, png_const_charp message) {
            static_cast<PngRead*>(png_get_error_ptr(read))->warnings.emplace_back(message);
        });
    png_infop info = png_create_info_struct(png);
    // libpng reports a fatal error by jumping back here with a non-zero value. The block is then
    // skipped, `read` stays false, and the cleanup below runs on both paths.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        // Reads on to the end of the file, so chunks that follow the image data are checked too.
        png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
        png_charp name = nullptr;
        int compression = 0;
        png_bytep profile = nullptr;
        png_uint_32 length = 0;
        // The name points into the info structure. It has to be copied into the result before
        // png_destroy_read_struct releases that memory.
        if (png_get_iCCP(png, info, &name, &compression, &profile, &length) && name)
            result.profileName = name;
        result.read = true;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return result;
}

// Every writer's file is read by libpng, ImageMagick and exiftool without a complaint, and the
// formats that keep metadata keep the photo's Exif and, in a PNG, a named colour profile.
TEST_F(SaveTest, EveryWrittenFileReadsWithoutWarningsAndKeepsTheExif)
{
    if (!HasTool("identify") || !HasTool("exiftool") || !HasTool("exiv2"))
        GTEST_SKIP() << "ImageMagick, exiftool or exiv2 is missing";
    QImage wide = MakeImage(64, 48);
    wide.setColorSpace(QColorSpace::AdobeRgb);
    const QString photo = QString::fromStdString(WriteImage(dir, "wide.jpg", wide, "jpeg", 95));
    int code = -1;
    RunTool("exiv2", {"-M", "set Exif.Image.Artist Tester", photo}, &code);
    ASSERT_EQ(code, 0);
    // A PNG whose own profile is named: the name is not lost on the way either.
    const QString png = QString::fromStdString(WriteImage(dir, "named.png", wide));
    // The source must have a profile name to begin with, or the "again.png" case would prove
    // nothing.
    ASSERT_FALSE(ReadWithLibpng(png).profileName.empty());

    // The Exif is expected only where the source has it and the format keeps it: "again.png" comes
    // from a PNG that was never given an artist, and "out.bmp" is a format without the metadata.
    const struct WriterCase
    {
        QString source;
        const char* name;
        bool keepsExif;
    } cases[] = {
        {photo, "out.png", true},  {png, "again.png", false}, {photo, "out.jpg", true},  {photo, "out.tif", true},
        {photo, "out.webp", true}, {photo, "out.heic", true}, {photo, "out.bmp", false},
    };
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new core for each case, because the source changes between the photo and the PNG.
        auto core = Open(c.source.toStdString());
        ASSERT_EQ(SaveAs(*core, c.name), IPictureCoreIO::SAVE_RESULT_SUCCESS);
        const QString saved = dir.filePath(c.name);
        if (QFileInfo(saved).suffix() == "png") {
            const PngRead read = ReadWithLibpng(saved);
            EXPECT_TRUE(read.read);
            EXPECT_THAT(read.warnings, ::testing::IsEmpty());
            EXPECT_FALSE(read.profileName.empty()) << "the photo's colour profile is kept under a name";
        }
        const QString identified = RunTool("identify", {"-verbose", saved}, &code);
        EXPECT_EQ(code, 0);
        EXPECT_FALSE(identified.contains("warning", Qt::CaseInsensitive)) << identified.right(400).toStdString();
        // With -s3 exiftool prints bare values, so a file with neither a warning nor an error
        // gives no output.
        EXPECT_EQ(RunTool("exiftool", {"-s3", "-Warning", "-Error", saved}), QString());
        if (c.keepsExif) {
            EXPECT_EQ(RunTool("exiftool", {"-s3", "-Artist", saved}), "Tester");
        }
    }
}

TEST_F(SaveTest, FlattensOnWhiteOnlyTheWrittenCopy)
{
    auto core = Open(WriteImage(dir, "alpha.png", MakeImage(40, 20, true)));
    ASSERT_EQ(SaveAs(*core, "flat.jpg"), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    const QImage saved(dir.filePath("flat.jpg"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_FALSE(saved.hasAlphaChannel());
    // The left half was fully transparent.
    const QColor corner = saved.pixelColor(2, 10);
    // White is 255, but JPEG coding may shift it a little. Transparent pixels flattened on black,
    // or with their alpha simply dropped, could land far below 245.
    EXPECT_GT(corner.red(), 245);
    EXPECT_GT(corner.green(), 245);
    EXPECT_GT(corner.blue(), 245);
    // The open document keeps its transparency.
    const auto statistics = core->GetAlphaStatistics(core->GetCurrentImage());
    EXPECT_TRUE(statistics.hasAlpha);
    EXPECT_EQ(statistics.minAlpha, 0);
    // Saving the same document as PNG after the JPEG shows the transparency in a file as well: had
    // the flattening touched the document, this pixel would be opaque.
    ASSERT_EQ(SaveAs(*core, "kept.png"), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    EXPECT_EQ(QImage(dir.filePath("kept.png")).pixelColor(2, 10).alpha(), 0);
}

TEST_F(SaveTest, AFailedSaveLeavesTheOldFileIntact)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "Folder permissions do not bind the superuser";
    auto core = Open(WriteImage(dir, "photo.png", MakeImage(40, 30)));
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    const QString target = dir.filePath("locked/old.png");
    ASSERT_TRUE(MakeImage(8, 8).save(target));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();
    // Without write permission on the folder no file can be created, renamed or removed in it,
    // although the old file itself stays readable.
    QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);

    // Empties the recorder, so that the list compared at the end holds the failed save's events
    // alone.
    events.Take();
    EXPECT_EQ(SaveAs(*core, "locked/old.png"), IPictureCoreIO::SAVE_RESULT_FAILED);
    // Write permission comes back before the remaining checks, as one that ends the test early
    // would otherwise leave a folder whose contents the temporary directory cannot delete.
    QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
    // Hidden files are listed too, because the save's temporary files have names that begin with a
    // dot.
    EXPECT_EQ(QDir(dir.filePath("locked")).entryList(QDir::Files | QDir::Hidden), QStringList{"old.png"});
    EXPECT_EQ(events.Take(),
              (std::vector<std::string>{"Throw:" + IStatisticsEventHandler::NAME_SAVING_IMAGE, "Saved:2"}));
}

// Keeps the exception of every failure the engine reports.
class ThrowRecorder : public ICoreEventHandler
{
public:
    // The pointer keeps the exception alive after the handler returns, so the test can rethrow it
    // later and look at its type and text.
    void Throw(const ThrowEvent& event) override { thrown.push_back(event.exception); }
    void Wait(bool) override {}
    void Saved(const SavedEvent&) override {}

    std::vector<boost::exception_ptr> thrown;
};

// A file system that really refuses the write, for the superuser too: a size limit on the
// process's files, or a small tmpfs that is full or mounted read-only (where mounting is allowed).
struct WriteFault
{
    // Serves three times: in the test's trace, as the session id and, with its spaces turned into
    // dashes, as the folder's name.
    const char* name;
    // The operating system's words for it.
    const char* reason;
    // Prepares `folder` (which holds the old file already); false when this machine cannot.
    bool (*set)(const QString& folder);
    // Takes back what `set` did. The test calls it only after `set` has returned true.
    void (*clear)(const QString& folder);
};

// Mounts over the folder, which hides the files already in it until the unmount. That is why the
// faults that use it write old.png once more afterwards. Returns false when mount exits with an
// error, for instance because the user may not mount.
bool Mount(const QString& folder, const QString& options)
{
    int code = -1;
    RunTool("mount", {"-t", "tmpfs", "-o", options, "tmpfs", folder}, &code);
    return code == 0;
}

void Unmount(const QString& folder)
{
    RunTool("umount", {folder});
}

const WriteFault WRITE_FAULTS[] = {
    {"file size limit", "File too large",
     [](const QString&) {
         // Going over the size limit raises SIGXFSZ, which ends the process by default. With the
         // signal ignored, the write fails with an error that the save can report.
         std::signal(SIGXFSZ, SIG_IGN);
         // Only the soft limit drops to 4096 bytes. The hard limit stays unlimited, because a
         // process without privileges may raise its soft limit again but not its hard one.
         const rlimit limit{4096, RLIM_INFINITY};
         return setrlimit(RLIMIT_FSIZE, &limit) == 0;
     },
     [](const QString&) {
         const rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
         setrlimit(RLIMIT_FSIZE, &limit);
     }},
    {"full file system", "No space left on device",
     [](const QString& folder) {
         if (!Mount(folder, "size=64k"))
             return false;
         EXPECT_TRUE(MakeImage(8, 8).save(folder + "/old.png"));
         return true;
     },
     Unmount},
    {"read-only folder", "Read-only file system",
     [](const QString& folder) {
         if (!Mount(folder, "size=64k"))
             return false;
         EXPECT_TRUE(MakeImage(8, 8).save(folder + "/old.png"));
         // The remount changes the mounted file system to read-only and keeps its contents, so
         // old.png has to be written before this step.
         return Mount(folder, "remount,ro");
     },
     Unmount},
};

TEST_F(SaveTest, AFailedSaveAsLeavesTheDocumentAndTheOldFileAsTheyWere)
{
    // Noise, so the PNG is far larger than the limits below.
    QImage noise(300, 200, QImage::Format_RGB32);
    std::uint32_t seed = 1;
    // A simple generator with a fixed seed gives the same noise on each run. Its upper 24 bits
    // become the colour: the first pixel is 1015568748 >> 8, or 0x3C8859. Such noise hardly
    // compresses, so 300 x 200 pixels at 3 bytes each need about 180000 bytes, against limits of
    // 4096 and 65536.
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
    const std::string photo = WriteImage(dir, "photo.png", noise);
    for (const WriteFault& fault : WRITE_FAULTS) {
        SCOPED_TRACE(fault.name);
        const QString folder = dir.filePath(QString::fromLatin1(fault.name).replace(' ', '-'));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(MakeImage(8, 8).save(folder + "/old.png"));
        // Opened before the fault is set, so that opening the document does not meet the fault,
        // and with a session of its own for each fault.
        auto core = IPictureCore::Create(MakeInitializer(dir, photo, fault.name));
        ThrowRecorder recorder;
        core->RegisterCoreEventHandler(&recorder);
        // The recorder is declared after the core and is destroyed before it, so it must be
        // unregistered on this early way out too.
        if (!fault.set(folder)) {
            core->UnregisterCoreEventHandler(&recorder);
            std::cout << "[ SKIPPED  ] " << fault.name << ": not possible on this machine\n";
            continue;
        }
        // A scope guard: the pointer's deleter frees nothing but unregisters the recorder and
        // clears the fault, also when an ASSERT leaves the function early. It is declared after
        // the core and the recorder, so it runs while both exist, and before the QFile below, so
        // that file is closed by the time the folder is unmounted.
        const std::unique_ptr<const WriteFault, std::function<void(const WriteFault*)>> cleared(
            &fault, [&](const WriteFault* set) {
                core->UnregisterCoreEventHandler(&recorder);
                set->clear(folder);
            });
        QFile old(folder + "/old.png");
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        // Read after the fault is set, because a mount replaces the old.png that was written
        // first.
        const QByteArray before = old.readAll();
        old.close();

        // The save dialog writes its choice into the live settings before the save.
        SettingsSave settings = core->GetIO().GetSaveSettings(true);
        settings.SetFileName((folder + "/old.png").toStdString());
        settings.SetFileExt("png");
        core->GetIO().SetSaveSettings(settings);
        EXPECT_EQ(core->GetIO().Save(settings), IPictureCoreIO::SAVE_RESULT_FAILED);

        // The failed save must not leave the new name behind, neither in the document's state nor
        // in the save settings that were changed just before it.
        EXPECT_EQ(core->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT).GetGeneralSettings().GetFileName(),
                  ioPath(photo));
        EXPECT_EQ(core->GetIO().GetSaveSettings(true).GetFileName(), photo);
        EXPECT_EQ(core->GetIO().GetSaveSettings(true).GetFileExt(), "png");
        EXPECT_TRUE(core->GetIO().IsDocumentUnchanged());
        // One failure is reported once. The count also guards the call to front() below, which
        // needs a non-empty list.
        ASSERT_EQ(recorder.thrown.size(), 1u);
        try {
            // Rethrowing is the way to get at the type. It must be the save exception, with the
            // system's reason in its description; another type is recorded as a failure with its
            // diagnostics.
            boost::rethrow_exception(recorder.thrown.front());
        } catch (const SaveFileExceptionVarnel& e) {
            EXPECT_THAT(GetDescription(e), ::testing::HasSubstr(fault.reason));
        } catch (...) {
            ADD_FAILURE() << "Not a save failure: " << boost::current_exception_diagnostic_information();
        }
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), before);
        old.close();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"old.png"});
    }
}

// Wider than JPEG allows: the encoder fails after the save has started.
TEST_F(SaveTest, AnEncoderFailureLeavesTheOldFileIntact)
{
    // JPEG holds width and height in 16 bits each, so 65535 is the most it can express and 70000
    // cannot be encoded. PNG has room for it, which lets the source be written and opened.
    auto core = Open(WriteImage(dir, "wide.png", MakeImage(70000, 2)));
    const QString target = dir.filePath("old.jpg");
    ASSERT_TRUE(MakeImage(8, 8).save(target, "jpeg"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();
    EXPECT_EQ(SaveAs(*core, "old.jpg"), IPictureCoreIO::SAVE_RESULT_FAILED);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    // The source picture lives in the same folder. Once it is taken out of the list, old.jpg must
    // stand alone, with no temporary file beside it.
    left.removeAll("wide.png");
    EXPECT_EQ(left, QStringList{"old.jpg"});
}

// What saves killed before this process left beside a photo or a project goes with the next save
// of that file, and nothing else there does.
TEST_F(SaveTest, ASaveRemovesWhatKilledSavesOfTheSameFileLeft)
{
    auto core = Open(WriteImage(dir, "photo.png", MakeImage(16, 16)));
    const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
    // An exported picture and a project are both tried, as the same rule has to hold for each.
    for (const QString target : {"saved.jpg", "saved.zpp"}) {
        SCOPED_TRACE(target.toStdString());
        const struct
        {
            const char* name; // %1: the target's name
            bool old;
            bool link;
            bool removed;
        } leftovers[] = {
            {".%1.save-Ab12Cd", true, false, true},
            {".%1.save-Xy98Zw", false, false, false}, // newer than this process: another editor's
            {".%1.save-Lk34Mn", true, true, false},
            {".%1.save-Ab12Cde", true, false, false},
            {".%1.backup", true, false, false},
            {".other-%1.save-Ab12Cd", true, false, false},
        };
        for (const auto& leftover : leftovers) {
            const QString path = dir.filePath(QString(leftover.name).arg(target));
            if (leftover.link) {
                // The link points to the open photo, so a cleanup that followed it would reach a
                // file that must stay.
                ASSERT_TRUE(QFile::link(dir.filePath("photo.png"), path));
                continue;
            }
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("left");
            // The bytes must be written out before the date is set. Left in the buffer, they would
            // be written on closing and make the file new again.
            file.flush();
            if (leftover.old) {
                ASSERT_TRUE(file.setFileTime(anHourAgo, QFileDevice::FileModificationTime));
            }
        }
        ASSERT_EQ(SaveAs(*core, target), IPictureCoreIO::SAVE_RESULT_SUCCESS);
        QStringList kept;
        for (const auto& leftover : leftovers) {
            if (!leftover.removed)
                kept.append(QString(leftover.name).arg(target));
        }
        kept.sort();
        // The save's own temporary is gone too.
        const QStringList left = QDir(dir.path())
                                     .entryList({"." + target + "*", ".other-" + target + "*"},
                                                QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        EXPECT_EQ(left.join(' ').toStdString(), kept.join(' ').toStdString());
    }
}

TEST_F(SaveTest, UnknownFormatIsRefusedWithoutWriting)
{
    auto core = Open(WriteImage(dir, "photo.png", MakeImage(10, 10)));
    EXPECT_EQ(SaveAs(*core, "picture.xyz"), IPictureCoreIO::SAVE_RESULT_FAILED);
    // The refusal must come before a file is created, so not even an empty one may be there.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("picture.xyz")));
}

// Stands in for the workspace scene: paints a mark the engine's frame does not have.
class MarkingScene : public IDrawable
{
public:
    explicit MarkingScene(IPictureCore& core) : core_(core) {}
    // Counts the calls and ignores the margins. The deep clone matters: the mark is painted into
    // the copy, and the document's current image stays as it was.
    boost::intrusive_ptr<Proc::IDataVideo> Render(const Margins&) override
    {
        ++calls;
        auto frame = core_.GetCurrentImage()->Clone(Proc::IDataVideo::CLONE_DEEP);
        Proc::PlaneWritable plane = frame->GetPlane(0);
        std::memset(plane.GetOffsetPtr(0, 0), 0, 4 * 4); // four black pixels in the first row
        return frame;
    }
    int calls = 0;

private:
    IPictureCore& core_;
};

TEST_F(SaveTest, TheRegisteredSceneIsWhatTheFileHolds)
{
    auto core = Open(WriteImage(dir, "photo.png", MakeImage(20, 10)));
    MarkingScene scene(*core);
    core->SetDrawable(&scene);
    ASSERT_EQ(SaveAs(*core, "scene.png"), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    // The core holds a plain pointer to the scene, and the scene is destroyed first, so it is
    // taken out before the test ends.
    core->SetDrawable(nullptr);
    // One save asks the scene for exactly one frame.
    EXPECT_EQ(scene.calls, 1);
    const QImage saved(dir.filePath("scene.png"));
    // The mark covers columns 0 to 3 of the first row, so column 2 must be black and column 6 must
    // not. The mask drops the alpha byte and compares the colour alone.
    EXPECT_EQ(saved.pixel(2, 0) & 0xFFFFFF, 0u);
    EXPECT_NE(saved.pixel(6, 0) & 0xFFFFFF, 0u);
}

// Returns the bare value as exiv2 prints it, and empty text when the file does not have the key.
// The tests rely on the latter to show that a key is gone.
QString ExivValue(const QString& file, const QString& key)
{
    return RunTool("exiv2", {"-q", "-K", key, "-Pv", file});
}

TEST_F(SaveTest, MetadataIsCopiedWithNormalOrientationAndAFreshThumbnail)
{
    REQUIRE_FLIP_EFFECT();
    if (!HasTool("exiv2"))
        GTEST_SKIP() << "exiv2 is not installed";
    const std::string path = WriteImage(dir, "photo.jpg", MakeImage(64, 48), "jpeg");
    const QString file = QString::fromStdString(path);
    // A red thumbnail that does not look like the picture, as an unedited original's would not.
    QImage red(32, 24, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(dir.filePath("photo-thumb.jpg"), "jpeg");
    int code = -1;
    RunTool("exiv2",
            {"-M", "set Exif.Image.Artist Tester", "-M", "set Exif.Image.Orientation 1", "-M",
             "set Exif.GPSInfo.GPSLatitudeRef N", file},
            &code);
    ASSERT_EQ(code, 0);
    // exiv2 takes the thumbnail to insert from a file named after the photo, here photo-thumb.jpg
    // beside photo.jpg, so the red image has to be saved under that name first.
    RunTool("exiv2", {"-it", file}, &code);
    ASSERT_EQ(code, 0);

    auto core = Open(path);
    auto metadata = core->GetIO().GetMetadataSettings().GetMetadata();
    EXPECT_EQ(
        metadata->Get(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE, Proc::IImageMetadata::TAG_ARTIST)
            .GetChildValue(Proc::IImageMetadata::TEXT_VALUE),
        "Tester");
    EXPECT_FALSE(metadata->GetThumbnail().empty());
    core->ApplyEffect(Flip(), {});

    SettingsSave settings = core->GetIO().GetSaveSettings(true);
    // The changes are made on this metadata and given to the save through its settings. They must
    // reach the written file and not the document, which is checked further down.
    MetadataSettings written = core->GetIO().GetMetadataSettings();
    std::vector<std::string> removed;
    written.GetMetadata()->Remove(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_GPS, "", removed);
    // Removing the block reports the full keys that went, here the single GPS entry set above.
    EXPECT_EQ(removed, std::vector<std::string>{"Exif.GPSInfo.GPSLatitudeRef"});
    // Letters outside ASCII show whether the comment's text encoding survives the writing and the
    // reading back.
    written.GetMetadata()->Set(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_PHOTO,
                               Proc::IImageMetadata::TAG_USER_COMMENT, "Grüße");
    settings.SetMetadataSettings(written);
    settings.SetFileName(dir.filePath("edited.jpg").toStdString());
    ASSERT_EQ(core->GetIO().Save(settings), IPictureCoreIO::SAVE_RESULT_SUCCESS);

    const QString saved = dir.filePath("edited.jpg");
    EXPECT_EQ(ExivValue(saved, "Exif.Image.Artist"), "Tester");
    EXPECT_EQ(ExivValue(saved, "Exif.Image.Orientation"), "1");
    EXPECT_EQ(ExivValue(saved, "Exif.GPSInfo.GPSLatitudeRef"), "");
    EXPECT_TRUE(ExivValue(saved, "Exif.Photo.UserComment").contains(QString::fromUtf8("Grüße")));
    // The open document's own metadata was not changed by the save.
    EXPECT_FALSE(core->GetIO()
                     .GetMetadataSettings()
                     .GetMetadata()
                     ->Get(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_GPS, "GPSLatitudeRef")
                     .IsEmpty());

    // Extracts the saved file's thumbnail into the folder as edited-thumb.jpg, overwriting without
    // a question.
    RunTool("exiv2", {"-f", "-et", "-l", dir.path(), saved}, &code);
    const QImage thumbnail(dir.filePath("edited-thumb.jpg"));
    ASSERT_FALSE(thumbnail.isNull());
    const QColor centre = thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2);
    // The centre pixel decides: the old thumbnail would be close to pure red there, and the limits
    // of 200 and 60 leave room for JPEG losses.
    EXPECT_FALSE(centre.red() > 200 && centre.green() < 60 && centre.blue() < 60) << "the old thumbnail was kept";
}

TEST_F(SaveTest, ClearMetadataKeepsOnlyTheListedKeys)
{
    if (!HasTool("exiv2"))
        GTEST_SKIP() << "exiv2 is not installed";
    const std::string path = WriteImage(dir, "photo.jpg", MakeImage(16, 16), "jpeg");
    RunTool("exiv2", {"-M", "set Exif.Image.Artist Tester", "-M", "set Exif.Image.Software Other", "-M",
                      "set Exif.GPSInfo.GPSLatitudeRef N", QString::fromStdString(path)});
    auto core = Open(path);
    MetadataSettings metadata = core->GetIO().GetMetadataSettings();
    // An entry may be one full key or a whole group: "Exif.GPSInfo" keeps GPSLatitudeRef although
    // that key is not named itself.
    metadata.ClearMetadata({"Exif.Image.Artist", "Exif.GPSInfo"});
    SettingsSave settings = core->GetIO().GetSaveSettings(true);
    settings.SetMetadataSettings(metadata);
    settings.SetFileName(dir.filePath("cleared.jpg").toStdString());
    ASSERT_EQ(core->GetIO().Save(settings), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    const QString saved = dir.filePath("cleared.jpg");
    EXPECT_EQ(ExivValue(saved, "Exif.Image.Artist"), "Tester");
    EXPECT_EQ(ExivValue(saved, "Exif.GPSInfo.GPSLatitudeRef"), "N");
    // Software is in the source but matches nothing on the list, so it has to be gone from the
    // saved file.
    EXPECT_EQ(ExivValue(saved, "Exif.Image.Software"), "");
}

} // namespace
