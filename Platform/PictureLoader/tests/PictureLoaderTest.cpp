/*
 * Checks the size, orientation and colours of what PictureLoader decodes, and that it throws
 * PictureLoaderException for files it cannot read. Samples are written to the fixture's temporary
 * directory and loaded back from there. Most are red on the left and blue on the right, so a wrong
 * turn shows in two pixels and a wrong scale in the size. Cases sit in tables whose names are
 * printed with a failure.
 */
#include "SamplePictures.h"

#include <PictureLoader/PictureLoader.h>
#include <PictureLoader/PictureLoaderException.h>

#include <PictureCore/IImageMetadata.h>
#include <PictureCore/MetadataSettings.h>
#include <ProcIface/IDataVideo.h>

#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <boost/exception/diagnostic_information.hpp>

#include <gtest/gtest.h>

#include <functional>

using namespace Zantro;
using namespace Zantro::PictureUtil;

namespace {

// Lossy coding shifts colours a little, so each channel may be off by up to 47; alpha is ignored.
// 250, 6, 3 still passes for 255, 0, 0, while blue misses red by 255 in two channels.
bool Near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 48 && std::abs(qGreen(a) - qGreen(b)) < 48 &&
           std::abs(qBlue(a) - qBlue(b)) < 48;
}

class PictureLoaderTest : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    ioPath Save(const QString& name, const QImage& picture, const char* format)
    {
        EXPECT_TRUE(picture.save(Path(name), format));
        return ioPath(Path(name).toStdString());
    }
    ioPath WriteBytes(const QString& name, const QByteArray& bytes)
    {
        // The destructor flushes and closes the file before the caller can open the returned path.
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return ioPath(Path(name).toStdString());
    }

    // gtest builds a new fixture for each test, so tests share no files; the directory is removed
    // with it.
    QTemporaryDir dir;
};

} // namespace

TEST_F(PictureLoaderTest, PicturesAreDecodedNoSmallerThanAsked)
{
    const ioPath jpeg = Save("photo.jpg", Samples::Halves(1600, 1200), "JPG");
    const ioPath png = Save("drawing.png", Samples::Halves(300, 200), "PNG");
    // The file's main picture is grey and 32 x 24, so a red and blue 320 x 240 can only come from
    // the preview.
    Samples::WriteRaw(Path("camera.nef"), Samples::Halves(320, 240));
    const ioPath raw(Path("camera.nef").toStdString());
    struct Case
    {
        const char* name;
        ioPath path;
        QSize atLeast;
        QSize expected;
    };
    // A JPEG may come back at a half, a quarter or an eighth, as long as it covers the request
    // both ways. An eighth of 1600 x 1200 is 200 x 150: enough for 100 x 100, but too low for 160
    // x 160, which takes a quarter. For 900 x 10 even a half is only 800 wide, so it stays whole.
    // An empty QSize asks for full size.
    const Case cases[] = {
        {"JPEG at full size", jpeg, QSize(), QSize(1600, 1200)},
        {"JPEG scaled by 8 while decoding", jpeg, QSize(100, 100), QSize(200, 150)},
        {"JPEG scaled by 4 to keep 160 on the smaller side", jpeg, QSize(160, 160), QSize(400, 300)},
        {"JPEG larger than a half is needed", jpeg, QSize(900, 10), QSize(1600, 1200)},
        {"PNG is not scaled", png, QSize(50, 50), QSize(300, 200)},
        {"RAW through its embedded preview", raw, QSize(), QSize(320, 240)},
    };
    for (const Case& c : cases) {
        const QImage image = PictureLoader::LoadImage(c.path, c.atLeast);
        EXPECT_EQ(image.size(), c.expected) << c.name;
        // Sampled near the outer edges, far from the middle seam where coding and scaling mix the
        // two colours.
        EXPECT_TRUE(Near(image.pixel(2, image.height() / 2), qRgb(255, 0, 0))) << c.name;
        EXPECT_TRUE(Near(image.pixel(image.width() - 3, image.height() / 2), qRgb(0, 0, 255))) << c.name;
    }
    const auto frame = PictureLoader::LoadFrame(jpeg, QSize(100, 100));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetFrameInfo().width, 200u);
    EXPECT_EQ(frame->GetFrameInfo().height, 150u);
}

TEST_F(PictureLoaderTest, HeifDecodesItsPictureOrALargeEnoughThumbnail)
{
    if (!Samples::CanWriteHeif())
        GTEST_SKIP() << "libheif has no HEVC encoder here";
    ASSERT_TRUE(Samples::WriteHeif(Path("photo.heic"), Samples::Halves(512, 256), 128));
    const ioPath heif(Path("photo.heic").toStdString());
    struct Case
    {
        const char* name;
        QSize atLeast;
        QSize expected;
    };
    // The box of 128 limits the longer side, so the thumbnail of the 512 x 256 picture is 128 x
    // 64. That covers 100 x 50 but not 200 x 100.
    const Case cases[] = {
        {"whole picture", QSize(), QSize(512, 256)},
        {"thumbnail covers the request", QSize(100, 50), QSize(128, 64)},
        {"thumbnail too small", QSize(200, 100), QSize(512, 256)},
    };
    for (const Case& c : cases) {
        const QImage image = PictureLoader::LoadImage(heif, c.atLeast);
        EXPECT_EQ(image.size(), c.expected) << c.name;
        EXPECT_TRUE(Near(image.pixel(4, image.height() / 2), qRgb(255, 0, 0))) << c.name;
        EXPECT_TRUE(Near(image.pixel(image.width() - 5, image.height() / 2), qRgb(0, 0, 255))) << c.name;
    }
}

TEST_F(PictureLoaderTest, RawPreviewAndEmbeddedThumbnailsAreTurnedAsThePhotoIs)
{
    // Orientation 6: the camera was turned a quarter clockwise; the left half ends on top.
    Samples::WriteRaw(Path("turned.nef"), Samples::Halves(320, 240), 6);
    // The request counts in turned directions: half the preview would be 120 x 160 after the turn,
    // short of the 200 asked for in height, so the full size is expected.
    const QImage raw = PictureLoader::LoadImage(ioPath(Path("turned.nef").toStdString()), QSize(100, 200));
    ASSERT_EQ(raw.size(), QSize(240, 320));
    EXPECT_TRUE(Near(raw.pixel(120, 10), qRgb(255, 0, 0)));
    EXPECT_TRUE(Near(raw.pixel(120, 310), qRgb(0, 0, 255)));

    PictureCore::MetadataSettings metadata;
    metadata.CreateMetadata(ioPath(Path("turned.nef").toStdString()));
    const std::vector<std::uint8_t> thumbnail = metadata.GetMetadata()->GetThumbnail();
    ASSERT_FALSE(thumbnail.empty());
    // The thumbnail is turned by the metadata passed with it; with null, below, it stays 320 x 240
    // as stored.
    const QImage turned = PictureLoader::LoadImage(thumbnail, metadata.GetMetadata().get());
    EXPECT_EQ(turned.size(), QSize(240, 320));
    EXPECT_EQ(PictureLoader::LoadImage(thumbnail, nullptr).size(), QSize(320, 240));
    // Scaled while decoding, with the turn taken into account: 120 x 160 covers 100 x 150.
    EXPECT_EQ(PictureLoader::LoadImage(thumbnail, metadata.GetMetadata().get(), QSize(100, 150)).size(),
              QSize(120, 160));
}

// A PNG still being written is refused before libpng sees it, which would print "libpng error:
// Read Error" for it; a whole one loads, with data after its end too.
TEST_F(PictureLoaderTest, APngCutShortOrEmptyIsRefusedWithoutALibpngMessage)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(20, 140, 60));
    const ioPath whole = Save("whole.png", picture, "PNG");
    QFile file(QString::fromStdString(whole.utf8string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Static because a Qt message handler is a plain function pointer, so the lambda can capture
    // nothing; cleared in case the test is repeated in one process.
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { messages << message; });
    // A PNG starts with an 8-byte signature and a 25-byte header chunk, 33 in all, and ends with a
    // 12-byte end chunk whose last 4 bytes are its checksum. Dropping 1 byte therefore harms only
    // that checksum, while dropping 12 removes the whole chunk. A refusal is text the exception's
    // diagnostics must contain.
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* refusal; // nullptr: it loads
    } cases[] = {
        {"whole", bytes, nullptr},
        {"with data after its end", bytes + QByteArray(100, 'x'), nullptr},
        {"cut in the pixels", bytes.left(bytes.size() / 2), "cut short"},
        // libpng reads all pixels without the end chunk's checksum.
        {"cut in the end chunk's checksum", bytes.left(bytes.size() - 1), nullptr},
        {"cut before the end chunk", bytes.left(bytes.size() - 12), "cut short"},
        {"only the header and first chunk", bytes.left(33), "cut short"},
        // Created, nothing written yet.
        {"empty", QByteArray(), "empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ioPath path = WriteBytes(QString("case-%1.png").arg(c.bytes.size()), c.bytes);
        if (!c.refusal) {
            EXPECT_EQ(PictureLoader::LoadImage(path).pixel(10, 10), picture.pixel(10, 10));
        } else {
            try {
                PictureLoader::LoadImage(path);
                ADD_FAILURE() << "loaded";
            } catch (const PictureLoaderException& error) {
                EXPECT_NE(std::string(boost::diagnostic_information(error)).find(c.refusal), std::string::npos);
            }
        }
    }
    // The handler is process-wide, so the earlier one goes back before other tests run.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(messages.filter("libpng").isEmpty()) << messages.join("\n").toStdString();
}

TEST_F(PictureLoaderTest, UnreadablePicturesThrow)
{
    Samples::WriteRaw(Path("nopreview.dng"), QImage());
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    // The literal is split after \x18 because the f that follows is a hex digit and would join the
    // escape. The box size 0x18 is 24, the length of the header itself.
    QByteArray heifHeader("\0\0\0\x18"
                          "ftypheic\0\0\0\0mif1heic",
                          24);
    const struct
    {
        const char* name;
        // Deferred, so the exception is thrown inside EXPECT_THROW and not while the table is
        // built.
        std::function<void()> load;
    } cases[] = {
        {"missing file",
         [this] {
             PictureLoader::LoadImage(ioPath(Path("none.jpg").toStdString()));
         }},
        {"corrupt JPEG",
         [this] {
             PictureLoader::LoadImage(WriteBytes("broken.jpg", "\xFF\xD8\xFF junk"));
         }},
        {"HEIF header without content",
         [&] {
             PictureLoader::LoadImage(WriteBytes("broken.heic", heifHeader + QByteArray(64, 'x')));
         }},
        {"RAW without preview",
         [this] {
             PictureLoader::LoadImage(ioPath(Path("nopreview.dng").toStdString()));
         }},
        {"RAW that is no TIFF",
         [this] {
             PictureLoader::LoadImage(WriteBytes("broken.cr2", "II*\0 junk"));
         }},
        {"thumbnail that is no picture",
         [] {
             PictureLoader::LoadImage(std::vector<std::uint8_t>{1, 2, 3}, nullptr);
         }},
    };
    for (const auto& c : cases)
        EXPECT_THROW(c.load(), PictureLoaderException) << c.name;
}
