// The background library fetches a stock image from the content server (here a loopback
// server), keeps it only when its checksum matches the catalogue, and offers only a fetched
// image: a click on one still missing chooses nothing. A damaged downloaded catalogue gives way
// to the built-in one.
#include <VarnelBackgroundRemove/UI/ImageLibrary/DownloadableImageButton.h>
#include <VarnelBackgroundRemove/UI/ImageLibrary/ImageLibraryWidget.h>
#include <VarnelBackgroundRemove/UI/ImageLibrary/ImagesConfigParser.h>

#include <VarnelUtil/DownloadingUtil/DownloadableButton.h>
#include <VarnelUtil/DownloadingUtil/tests/LoopbackContent.h>

#include <PathTools/PathTools.h>
#include <PictureUtilInt/Checksum.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdlib>

#include <TestSupport/WaitUntil.h>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelBackgroundRemove::Test {
namespace {

using Zantro::Testing::WaitUntil;

// Points the library widget at a temporary data folder and a loopback server, then watches its
// cells, its signal and the stored files. A test writes a catalogue into that folder first, or
// leaves it out, and then builds the widget or reads the entries directly. In the download test,
// pictures made in memory are both what the server sends and the source of the catalogue's
// checksums, so a match or a mismatch is set up per image. The fetches run asynchronously, so
// their end states are awaited before files, icons and clicks are checked.
QByteArray Jpeg(QRgb colour)
{
    QImage image(64, 40, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return buffer.data();
}

// Gives the checksum as eight upper-case hex digits, padded with zeros on the left: 0x1A2B becomes
// "00001A2B". QString writes hex letters in lower case, hence the toUpper.
QString Crc(const QByteArray& bytes)
{
    const std::uint32_t crc = PictureUtil::crc32(bytes.constData(), std::size_t(bytes.size()));
    return QStringLiteral("%1").arg(crc, 8, 16, QChar('0')).toUpper();
}

class LibraryDownloadTest : public ::testing::Test
{
protected:
    // Members are initialised before this body runs, so the folder already exists when its path is
    // exported. Each test has a new fixture and so a folder of its own, with nothing left from the
    // test before.
    LibraryDownloadTest() { qputenv("XDG_DATA_HOME", data.path().toUtf8()); }

    // The downloaded catalogue of the library, as the configuration fetch leaves it.
    static void WriteCatalogue(const QByteArray& json)
    {
        const QString configs = QString::fromStdString(
            PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_CONFIGS));
        // mkpath also succeeds when the folder is there already, and WriteOnly truncates, so a
        // second call in one test replaces the first catalogue. A failed ASSERT leaves this helper
        // only, not the calling test.
        ASSERT_TRUE(QDir().mkpath(configs));
        QFile file(configs + "/backgrounds.json");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }
    static QString Stored(const QString& name)
    {
        return QString::fromStdString(PictureUtil::GetDownloadableResourcesPath("backgrounds")) + "/" + name + ".jpg";
    }

    QTemporaryDir data;
    Varnel::Testing::LoopbackContent content;
    // Refers into content and therefore has to be declared after it.
    LoopbackServer& server = content.server;
};

TEST_F(LibraryDownloadTest, AStockImageIsFetchedCheckedAndOnlyThenChosen)
{
    const QByteArray wall = Jpeg(qRgb(200, 120, 40));
    const QByteArray spare = Jpeg(qRgb(20, 120, 240));
    server.Serve("/backgrounds/wall.jpg", {200, wall});
    server.Serve("/backgrounds/spare.jpg", {200, spare});
    // Served bytes that are not the catalogue's.
    server.Serve("/backgrounds/tampered.jpg", {200, Jpeg(qRgb(0, 0, 0))});
    // The tampered entry carries the wall's checksum while the server sends a black picture for
    // it, so its download arrives complete and still has to be rejected.
    WriteCatalogue(QStringLiteral(R"({"config":{"schemaVersion":0,"items":[
        {"name":"wall","hash":"%1"},
        {"name":"tampered","hash":"%2"},
        {"name":"spare","hash":"%3","hidden":true}]}})")
                       .arg(Crc(wall), Crc(wall), Crc(spare))
                       .toUtf8());

    ImageLibraryWidget library(nullptr);
    library.show();
    std::vector<std::pair<QString, ImageLibraryWidget::ImageSource>> chosen;
    QObject::connect(
        &library, &ImageLibraryWidget::backgroundFileChanged,
        [&](const QString& file, ImageLibraryWidget::ImageSource type) { chosen.emplace_back(file, type); });
    const auto button = [&](const char* name) {
        // ASSERT cannot be used in a lambda that returns a value, so a missing button is only
        // recorded here; the ASSERT_TRUE after the three lookups stops the test before a null
        // pointer is used.
        auto* found = library.findChild<DownloadableImageButton*>(QStringLiteral("downloadableImageButton_") + name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    };
    DownloadableImageButton* wallButton = button("wall");
    DownloadableImageButton* tamperedButton = button("tampered");
    DownloadableImageButton* spareButton = button("spare");
    ASSERT_TRUE(wallButton && tamperedButton && spareButton);
    EXPECT_FALSE(spareButton->isVisibleTo(&library)) << "a hidden image has no cell";
    EXPECT_TRUE(library.GetReadyImages().empty());

    const auto clickImage = [](DownloadableImageButton* target) {
        target->findChild<QPushButton*>("imageButton")->click();
    };
    // The middle of the cell's picture: the image's own colour once it is fetched.
    const auto cellColour = [](DownloadableImageButton* target) {
        // Samples at half the width and a quarter of the height, which is (32, 10) in a 64 by 40
        // picture. A null picture gives an invalid colour, which near() refuses.
        const auto* image = target->findChild<QPushButton*>("imageButton");
        const QImage picture = image->icon().pixmap(image->iconSize()).toImage();
        return picture.isNull() ? QColor() : picture.pixelColor(picture.width() / 2, picture.height() / 4);
    };
    // JPEG coding and scaling shift colours a little, so the three channel differences are summed
    // and must stay below 30: (205, 115, 45) against (200, 120, 40) gives 15 and passes.
    const auto near = [](const QColor& a, QRgb b) {
        return a.isValid() &&
               std::abs(a.red() - qRed(b)) + std::abs(a.green() - qGreen(b)) + std::abs(a.blue() - qBlue(b)) < 30;
    };
    // Kept as the reference for later: the tampered cell must show this same colour before and
    // after its failed download.
    const QColor placeholder = cellColour(wallButton);
    ASSERT_TRUE(placeholder.isValid()) << "a cell not fetched yet shows a drawn card";
    EXPECT_FALSE(near(placeholder, qRgb(200, 120, 40)));
    EXPECT_EQ(cellColour(tamperedButton), placeholder);
    clickImage(wallButton);
    EXPECT_EQ(chosen.size(), 0u) << "an image not fetched yet is no background";

    for (DownloadableImageButton* target : {wallButton, tamperedButton, spareButton})
        emit target->findChild<DownloadableButton*>()->startDownload();
    ASSERT_TRUE(WaitUntil([&] { return wallButton->GetDownloadInfo().state == Downloaded; }, 20000));
    ASSERT_TRUE(WaitUntil([&] { return spareButton->GetDownloadInfo().state == Downloaded; }, 20000));
    // The failure has to be awaited as well, since a missing file would prove nothing while the
    // download was still running.
    ASSERT_TRUE(WaitUntil([&] { return tamperedButton->GetDownloadInfo().state == Failed; }, 20000));
    // Only a lower bound, so a repeated request for an image does not break the test.
    EXPECT_GE(server.Requests(), 3);

    QFile stored(Stored("wall"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), wall);
    EXPECT_FALSE(QFile::exists(Stored("tampered"))) << "bytes that fail the checksum are not kept";
    EXPECT_TRUE(near(cellColour(wallButton), qRgb(200, 120, 40))) << "the fetched image, scaled into the cell";
    EXPECT_EQ(cellColour(tamperedButton), placeholder) << "a failed image keeps the card";

    clickImage(wallButton);
    ASSERT_EQ(chosen.size(), 1u);
    // Both paths are cleaned so that a doubled separator does not make them differ.
    EXPECT_EQ(QDir::cleanPath(chosen.front().first), QDir::cleanPath(Stored("wall")));
    EXPECT_EQ(chosen.front().second, ImageLibraryWidget::Library);
    clickImage(tamperedButton);
    EXPECT_EQ(chosen.size(), 1u) << "a failed image chooses nothing";

    // The random pick draws among the fetched images, the hidden one too.
    QStringList ready;
    for (const ImageLibraryWidget::ReadyImage& image : library.GetReadyImages())
        ready << QFileInfo(image.fileName).fileName();
    // Sorted because the order of the ready images is not part of what is tested.
    ready.sort();
    EXPECT_EQ(ready, (QStringList{"spare.jpg", "wall.jpg"}));
}

TEST_F(LibraryDownloadTest, ADamagedDownloadedCatalogueFallsBackToTheBuiltInOne)
{
    WriteCatalogue(R"({"config":{"schemaVersion":0,"items":[{"name":"wall","hash":"00000000"}]}})");
    // Reading a valid catalogue first shows that the downloaded file is really used; otherwise the
    // fallback below would also pass if that file were ignored.
    const std::vector<ImageEntry> downloaded = ReadImagesConfig();
    ASSERT_EQ(downloaded.size(), 1u);
    EXPECT_EQ(downloaded.front().name, QStringLiteral("wall"));

    // Two kinds of damage: text that does not parse, and valid JSON whose config has no items.
    for (const char* damaged : {"{ not json", R"({"config":{"schemaVersion":0}})"}) {
        WriteCatalogue(damaged);
        const std::vector<ImageEntry> builtIn = ReadImagesConfig();
        // The count and the first name mirror the built-in catalogue, so a change to its length or
        // its first entry has to be repeated here.
        ASSERT_EQ(builtIn.size(), 27u) << damaged;
        EXPECT_EQ(builtIn.front().name, QStringLiteral("eiffel_tower")) << damaged;
    }
}

TEST_F(LibraryDownloadTest, OfflineTheLibraryShowsTheBuiltInCellsEachWithAPicture)
{
    ImageLibraryWidget library(nullptr);
    std::size_t shown = 0;
    for (const ImageEntry& entry : ReadImagesConfig())
        shown += entry.hidden ? 0 : 1;
    // Without this guard, an empty catalogue and a widget with no cells would agree at zero and
    // pass.
    ASSERT_GT(shown, 0u);
    int pictured = 0;
    int cells = 0;
    for (DownloadableImageButton* cell : library.findChildren<DownloadableImageButton*>()) {
        // Hidden entries can have a button too, so they are skipped here just as in the expected
        // count.
        if (cell->GetEntry().hidden)
            continue;
        ++cells;
        const auto* image = cell->findChild<QPushButton*>("imageButton");
        // The && binds tighter than the conditional, so a cell without an image button counts as
        // one without a picture.
        pictured += image && !image->icon().pixmap(image->iconSize()).isNull() ? 1 : 0;
    }
    EXPECT_EQ(std::size_t(cells), shown) << "no catalogue was fetched: the built-in one's cells";
    EXPECT_EQ(pictured, cells) << "each cell carries a picture";
}

} // namespace
} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test
