/*
 * Feeds real picture files from a temporary folder to a PreviewRequestManager and checks which
 * previews come back, in which modes, order, size and colour. A Requester registers a path with a
 * box size and records what OnPreviewReady hands it, and WaitDone blocks until the last record
 * completes the request. Behind the manager sits a RecordingSource shared with the fixture, so a
 * test can also see what was looked up, stored and cleaned. Tests run in one pattern: write the
 * file, register, wait, then compare the list of modes. The pictures are coloured so that one
 * pixel tells which part or which source was used.
 */
#include <VarnelUtil/Workspace/PreviewRequestManager.h>
#include <VarnelUtil/Workspace/PreviewRequester.h>

#include <PictureLoader/tests/SamplePictures.h>
#include <PictureUtilInt/IPreviewSimpleSource.h>
#include <ProcIface/IDataVideo.h>
#include <QtPixmapUtil/ImageUtils.h>
#include <TestSupport/WaitUntil.h>

#include <exiv2/exiv2.hpp>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace Zantro;
using namespace Zantro::Varnel;
using Mode = PictureUtil::IPreviewRequester::Mode;

namespace {

class RecordingSource : public PictureUtil::IPreviewSimpleSource
{
public:
    void StorePreviews(const std::vector<PictureUtil::PreviewItem>& previews) override { stored.push_back(previews); }
    std::vector<PictureUtil::CacheEntry> FindPreviews(const std::vector<ioPath>& paths) override
    {
        // Paths of successive lookups are joined into one list, so its size counts paths asked
        // for, not calls.
        looked.insert(looked.end(), paths.begin(), paths.end());
        // The same entries are returned whatever paths were asked for, so a test that fills found
        // has to look up one path at a time.
        return found;
    }
    void CleanupPreviews(const std::vector<ioPath>& paths) override { cleaned.push_back(paths); }

    // One inner vector per StorePreviews call, which lets a test tell a single batch of two from
    // two batches of one.
    std::vector<std::vector<PictureUtil::PreviewItem>> stored;
    std::vector<ioPath> looked;
    std::vector<std::vector<ioPath>> cleaned;
    // Empty unless a test fills it, which makes each lookup a miss.
    std::vector<PictureUtil::CacheEntry> found;
};

struct Preview
{
    Mode mode;
    QImage image;
};

class Requester : public PreviewRequester
{
public:
    explicit Requester(bool nonCached = false) : nonCached(nonCached) {}
    void OnPreviewReady(Mode mode, const QPixmap& preview) override
    {
        // Recorded before the callback runs, because the callback may delete this requester. The
        // pixmap becomes a QImage so that single pixels can be read.
        previews.push_back({mode, preview.toImage()});
        // Nothing may follow this call in the method, since the object may be gone when it
        // returns.
        if (onPreview)
            onPreview();
    }
    bool NonCachedRequired() const override { return nonCached; }

    std::vector<Mode> Modes() const
    {
        std::vector<Mode> modes;
        for (const Preview& preview : previews)
            modes.push_back(preview.mode);
        return modes;
    }
    // Until the request is complete (a full or failed preview), or the time is up.
    bool WaitDone(int ms = 10000) const
    {
        // Judged by the last record alone. A requester whose final answer is CACHED would use up
        // the whole time and get false, so tests that expect just that check Modes() directly.
        return Testing::WaitUntil(
            [this] {
                return !previews.empty() && previews.back().mode != PictureUtil::IPreviewRequester::THUMBNAIL &&
                       previews.back().mode != PictureUtil::IPreviewRequester::CACHED;
            },
            ms);
    }

    bool nonCached;
    std::vector<Preview> previews;
    // Optional hook run at the end of OnPreviewReady; an empty function is skipped.
    std::function<void()> onPreview;
};

// Three vertical bands, red, green and blue, so the colour at the centre of a preview shows
// where it was cropped.
QImage Bands(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        // Integer division sets the edges: for a width of 600, red covers 0 to 199, green 200 to
        // 399 and blue 400 to 599.
        const QRgb colour = x < width / 3 ? qRgb(255, 0, 0) : x < 2 * width / 3 ? qRgb(0, 255, 0) : qRgb(0, 0, 255);
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, colour);
    }
    return image;
}

// The tolerance of less than 40 per channel absorbs JPEG loss and scaling, yet the pure band
// colours stay distinct because they differ by 255 in two channels.
bool Near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 &&
           std::abs(qBlue(a) - qBlue(b)) < 40;
}

// Each test gets a fresh folder, source and manager. The source has to be declared before the
// cache, whose initializer passes it to Create; destruction then runs the other way round, cache
// first and folder last.
class PreviewRequestManagerTest : public ::testing::Test
{
protected:
    ioPath Write(const QString& name, const QImage& image, const char* format = "PNG")
    {
        const QString path = dir.filePath(name);
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(image.save(path, format));
        return ioPath(path.toStdString());
    }
    // A JPEG whose embedded thumbnail is plain red while the picture itself is blue.
    ioPath WriteWithThumbnail(const QString& name)
    {
        QImage blue(320, 240, QImage::Format_RGB32);
        blue.fill(qRgb(0, 0, 255));
        // The blue picture is saved first and Exiv2 then edits the metadata of the finished file,
        // so the picture data stays blue.
        const ioPath path = Write(name, blue, "JPG");
        QImage red(160, 120, QImage::Format_RGB32);
        red.fill(qRgb(255, 0, 0));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "JPG");
        auto image = Exiv2::ImageFactory::open(path.utf8string());
        // Read before the change, because writeMetadata puts back the metadata held in memory and
        // would otherwise drop what the file already had.
        image->readMetadata();
        Exiv2::ExifThumb thumb(image->exifData());
        thumb.setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(jpeg.constData()), jpeg.size());
        image->writeMetadata();
        return path;
    }
    void Touch(const ioPath& path, int secondsLater)
    {
        // Shifts the file's own time instead of taking the clock, so the new stamp differs even
        // when writing and touching happen within the same instant.
        std::filesystem::last_write_time(path.native(), std::filesystem::last_write_time(path.native()) +
                                                            std::chrono::seconds(secondsLater));
    }
    // The cast is repeated on each call because a test may replace the cache; CleanupCache is
    // called on the concrete class.
    PreviewRequestManager& Manager() { return *dynamic_cast<PreviewRequestManager*>(cache.get()); }

    QTemporaryDir dir;
    std::shared_ptr<RecordingSource> source = std::make_shared<RecordingSource>();
    std::unique_ptr<PictureUtil::ICache> cache = PreviewRequestManager::Create(source);
};

} // namespace

TEST_F(PreviewRequestManagerTest, FullPreviewsAreCroppedToTheBoxThenServedFromTheCache)
{
    const ioPath wide = Write("wide.png", Bands(600, 200));
    const ioPath tall = Write("tall.png", Bands(200, 600));
    Requester first;
    Requester second;
    first.RegisterPreviewRequest("wide", wide, 60, 60);
    second.RegisterPreviewRequest("tall", tall, 30, 50);
    ASSERT_TRUE(first.WaitDone());
    ASSERT_TRUE(second.WaitDone());

    ASSERT_EQ(first.Modes(), std::vector<Mode>{PictureUtil::IPreviewRequester::FULL});
    const QImage& widePreview = first.previews[0].image;
    // The height decides the scale here: 600x200 becomes 180x60 with bands 60 wide, and a centred
    // crop of 60 keeps columns 60 to 119, exactly the green band.
    EXPECT_EQ(widePreview.size(), QSize(60, 60));
    // Only the middle band is left after cropping the sides.
    EXPECT_TRUE(Near(widePreview.pixel(5, 30), qRgb(0, 255, 0)));
    // Checked near both edges, so a crop that is off centre by more than a few pixels lets red or
    // blue in.
    EXPECT_TRUE(Near(widePreview.pixel(54, 30), qRgb(0, 255, 0)));
    ASSERT_EQ(second.Modes(), std::vector<Mode>{PictureUtil::IPreviewRequester::FULL});
    // For the tall picture the width decides: 200x600 becomes 30x90, and the height is then
    // cropped to 50.
    EXPECT_EQ(second.previews[0].image.size(), QSize(30, 50));

    // Both new cache frames reach the source in one batch about a second later.
    EXPECT_TRUE(source->stored.empty());
    ASSERT_TRUE(Testing::WaitUntil([this] { return !source->stored.empty(); }, 3000));
    // Exactly one call holding both items; two separate calls would fail here.
    ASSERT_EQ(source->stored.size(), 1u);
    ASSERT_EQ(source->stored[0].size(), 2u);

    // A later request at another size comes from memory; the source is asked only on a miss.
    const std::size_t lookups = source->looked.size();
    Requester again;
    again.RegisterPreviewRequest("wide", wide, 20, 40);
    // There is no wait after registering, so a memory hit has to be delivered inside
    // RegisterPreviewRequest itself.
    ASSERT_EQ(again.Modes(), std::vector<Mode>{PictureUtil::IPreviewRequester::CACHED});
    EXPECT_EQ(again.previews[0].image.size(), QSize(20, 40));
    EXPECT_TRUE(Near(again.previews[0].image.pixel(10, 20), qRgb(0, 255, 0)));
    EXPECT_EQ(source->looked.size(), lookups);
}

// Picture, thumbnail and box all have a 4:3 shape, so nothing is cropped and the colour alone
// tells the source: red for the embedded thumbnail, blue for the decoded image.
TEST_F(PreviewRequestManagerTest, EmbeddedThumbnailComesFirstThenTheWholeImage)
{
    const ioPath photo = WriteWithThumbnail("photo.jpg");
    Requester requester;
    requester.RegisterPreviewRequest("photo", photo, 40, 30);
    ASSERT_TRUE(requester.WaitDone());
    ASSERT_EQ(requester.Modes(),
              (std::vector<Mode>{PictureUtil::IPreviewRequester::THUMBNAIL, PictureUtil::IPreviewRequester::FULL}));
    for (const Preview& preview : requester.previews)
        EXPECT_EQ(preview.image.size(), QSize(40, 30));
    EXPECT_TRUE(Near(requester.previews[0].image.pixel(20, 15), qRgb(255, 0, 0)));
    EXPECT_TRUE(Near(requester.previews[1].image.pixel(20, 15), qRgb(0, 0, 255)));
}

TEST_F(PreviewRequestManagerTest, RequesterWantingUncachedPreviewsGetsBoth)
{
    const ioPath path = Write("bands.png", Bands(300, 300));
    Requester warm;
    warm.RegisterPreviewRequest("k", path, 50, 50);
    ASSERT_TRUE(warm.WaitDone());
    // Lets the batch of the first decode reach the source, so that the count at the end starts
    // from a known one.
    ASSERT_TRUE(Testing::WaitUntil([this] { return !source->stored.empty(); }, 3000));

    // NonCachedRequired returns true here, so a cached answer does not finish the request and a
    // decode has to follow.
    Requester demanding(true);
    demanding.RegisterPreviewRequest("k", path, 50, 50);
    EXPECT_EQ(demanding.Modes(), std::vector<Mode>{PictureUtil::IPreviewRequester::CACHED});
    // Registering again while the request is outstanding is answered from the cache only.
    demanding.RegisterPreviewRequest("k", path, 50, 50);
    ASSERT_TRUE(demanding.WaitDone());
    // Two registrations give two cached answers but a single FULL, so the outstanding request was
    // not doubled.
    EXPECT_EQ(demanding.Modes(),
              (std::vector<Mode>{PictureUtil::IPreviewRequester::CACHED, PictureUtil::IPreviewRequester::CACHED,
                                 PictureUtil::IPreviewRequester::FULL}));
    // The second decode is not cached, so nothing new goes to the source.
    Testing::WaitUntil([] { return false; }, 1300);
    // The wait of 1300 ms outlasts the delay of about a second before a batch is stored, so a
    // second batch would have shown up by now.
    EXPECT_EQ(source->stored.size(), 1u);
}

// The steps build on one another: the decode after the change renews the cached preview that
// answers once the file is deleted, and the cleanup and the reset then remove entries one after
// the other.
TEST_F(PreviewRequestManagerTest, ChangedDeletedAndForgottenFiles)
{
    const ioPath path = Write("bands.png", Bands(300, 300));
    const ioPath other = Write("other.png", Bands(90, 90));
    for (const ioPath& file : {path, other}) {
        Requester warm;
        warm.RegisterPreviewRequest("k", file, 50, 50);
        ASSERT_TRUE(warm.WaitDone());
    }

    // Changed on disk: decoded again.
    Touch(path, 5);
    // The file is now five seconds newer than its cached preview, which therefore must not be
    // used, not even as a first answer.
    Requester changed;
    changed.RegisterPreviewRequest("k", path, 50, 50);
    ASSERT_TRUE(changed.WaitDone());
    EXPECT_EQ(changed.Modes(), std::vector<Mode>{PictureUtil::IPreviewRequester::FULL});

    // Deleted: the cached preview completes the request.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(path.utf8string())));
    Requester deleted;
    deleted.RegisterPreviewRequest("k", path, 50, 50);
    EXPECT_EQ(deleted.Modes(), std::vector<Mode>{PictureUtil::IPreviewRequester::CACHED});

    // Only files that still exist are forgotten and passed on.
    Manager().CleanupCache({path, other});
    ASSERT_EQ(source->cleaned.size(), 1u);
    EXPECT_EQ(source->cleaned[0], std::vector<ioPath>{other});
    Requester forgotten;
    // The file is still there and unchanged, and the source finds nothing, so a FULL answer shows
    // that the memory entry was dropped.
    forgotten.RegisterPreviewRequest("k", other, 50, 50);
    ASSERT_TRUE(forgotten.WaitDone());
    EXPECT_EQ(forgotten.Modes(), std::vector<Mode>{PictureUtil::IPreviewRequester::FULL});

    // Reset empties the memory cache; the deleted file now gets no answer at all.
    cache->Reset();
    Requester afterReset;
    afterReset.RegisterPreviewRequest("k", path, 50, 50);
    Testing::WaitUntil([] { return false; }, 200);
    // A file that is gone and not cached does not even produce FAILED.
    EXPECT_TRUE(afterReset.previews.empty());
}

// Separates three outcomes: a file that exists but can't be decoded reports FAILED with a null
// image, a path without a file stays silent, and a withdrawn or destroyed requester hears nothing.
TEST_F(PreviewRequestManagerTest, FailuresAndWithdrawnRequests)
{
    QFile broken(dir.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // Closed before the request so the bytes are on disk when the file is read.
    broken.close();
    Requester failing;
    failing.RegisterPreviewRequest("k", ioPath(broken.fileName().toStdString()), 50, 50);
    ASSERT_TRUE(failing.WaitDone());
    ASSERT_EQ(failing.Modes(), std::vector<Mode>{PictureUtil::IPreviewRequester::FAILED});
    EXPECT_TRUE(failing.previews[0].image.isNull());

    Requester missing;
    missing.RegisterPreviewRequest("k", ioPath(dir.filePath("none.png").toStdString()), 50, 50);

    // Gone before its request reaches a worker, and withdrawn while it is under way.
    const ioPath path = Write("bands.png", Bands(300, 300));
    auto gone = std::make_unique<Requester>();
    gone->RegisterPreviewRequest("k", path, 50, 50);
    // Destroyed without unregistering first, so the destructor has to withdraw the request; a
    // result sent to it later would touch freed memory.
    gone.reset();
    // Slow to decode, so the worker is still at it when the request is withdrawn: once the
    // dispatch is due, one round of events hands the request to a worker and nothing more.
    QImage noise(1500, 1500, QImage::Format_RGB32);
    // The uneven pattern compresses badly and fills 2.25 million pixels. The largest sum, about
    // 169 million at x = y = 1499, still fits an int.
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) & 0xFF, (x * y) & 0xFF, (x ^ y) & 0xFF));
    const ioPath slow = Write("noise.png", noise);
    Requester withdrawn;
    withdrawn.RegisterPreviewRequest("k", slow, 50, 50);
    // A plain sleep runs no events, so the dispatch becomes due but stays pending until the single
    // processEvents call below.
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    QCoreApplication::processEvents();
    withdrawn.UnregisterPreviewRequest();
    Testing::WaitUntil([] { return false; }, 1000);
    // The second of waiting above gives the worker time to finish, so a result that ignored the
    // withdrawal would have been recorded.
    EXPECT_TRUE(withdrawn.previews.empty());
    EXPECT_TRUE(missing.previews.empty());
}

TEST_F(PreviewRequestManagerTest, RequesterDestroyedInsideItsCachedPreviewIsNotRegistered)
{
    const ioPath path = Write("bands.png", Bands(300, 300));
    Requester warm;
    warm.RegisterPreviewRequest("k", path, 50, 50);
    ASSERT_TRUE(warm.WaitDone());

    // A raw pointer, because the requester is deleted from within its own callback; the non-cached
    // flag makes the manager want to go on after the cached preview.
    auto* demanding = new Requester(true);
    // The lambda goes with its owner: nothing of it is read after the delete.
    demanding->onPreview = [&demanding] {
        // exchange clears the local pointer before the delete starts, so the captured reference is
        // not needed once the lambda is destroyed along with the requester.
        delete std::exchange(demanding, nullptr);
    };
    // The cached preview arrives inside this call, so the requester is deleted before the call
    // returns and neither it nor the manager may use the object afterwards.
    demanding->RegisterPreviewRequest("k", path, 50, 50);
    EXPECT_EQ(demanding, nullptr);
    // No worker result may reach the destroyed requester.
    Testing::WaitUntil([] { return false; }, 1000);
}

TEST_F(PreviewRequestManagerTest, PreviewsOfTheSourceServeAsCachedWhileCurrent)
{
    const ioPath path = Write("bands.png", Bands(300, 300));
    QImage green(90, 90, QImage::Format_RGB32);
    green.fill(qRgb(0, 255, 0));
    struct Case
    {
        const char* name;
        // Added to the file's write time to form the entry's time; 0 makes the entry current.
        std::int64_t timeOffset;
        bool withFrame;
        std::vector<Mode> modes;
    };
    const Case cases[] = {
        {"current", 0, true, {PictureUtil::IPreviewRequester::CACHED}},
        {"stale", -10, true, {PictureUtil::IPreviewRequester::FULL}},
        {"no frame", 0, false, {PictureUtil::IPreviewRequester::FULL}},
    };
    for (const Case& c : cases) {
        // A new manager starts with an empty memory cache, so each case has to go to the source.
        cache = PreviewRequestManager::Create(source);
        source->found = {{path.last_write_time() + c.timeOffset,
                          c.withFrame ? PictureUtil::ImageUtils::ImageToFrame(green) : nullptr}};
        Requester requester;
        requester.RegisterPreviewRequest("k", path, 30, 30);
        // Waits for a first preview rather than WaitDone, which would not accept the CACHED answer
        // of the current case as an end.
        Testing::WaitUntil([&requester] { return !requester.previews.empty(); }, 10000);
        // A little longer, so that an unwanted second preview would also be in the list.
        Testing::WaitUntil([] { return false; }, 100);
        EXPECT_EQ(requester.Modes(), c.modes) << c.name;
        // The EXPECT above does not stop the test, so the list may be empty here and must be
        // checked before it is indexed.
        if (c.withFrame && c.timeOffset == 0 && !requester.previews.empty()) {
            EXPECT_TRUE(Near(requester.previews[0].image.pixel(15, 15), qRgb(0, 255, 0))) << c.name;
        }
    }
}

TEST_F(PreviewRequestManagerTest, PreviewsOfEveryFormatFillTheBoxAndBrokenFilesFail)
{
    namespace Samples = PictureUtil::Samples;
    using PictureUtil::IPreviewRequester;
    Write("photo.jpg", Bands(3000, 1500), "JPG");
    Write("drawing.png", Bands(300, 200));
    Samples::WriteRaw(dir.filePath("camera.nef"), Bands(640, 480));
    // The short circuit skips writing where HEIF can't be encoded, and the matching case is then
    // left out below.
    const bool heif = Samples::CanWriteHeif() && Samples::WriteHeif(dir.filePath("photo.heic"), Bands(512, 256));
    QFile::copy(dir.filePath("drawing.png"), dir.filePath("broken.heic"));
    QFile broken(dir.filePath("broken.heic"));
    ASSERT_TRUE(broken.open(QIODevice::ReadWrite));
    // ReadWrite does not truncate, so just the first 24 bytes of the copied PNG are replaced. The
    // length is given because the literal contains zero bytes, and it is split because the f would
    // otherwise be read as part of the hex escape.
    broken.write(QByteArray("\0\0\0\x18"
                            "ftypheic\0\0\0\0mif1heic",
                            24));
    broken.close();
    // A null image yields a raw file without a preview, which has to end in FAILED.
    Samples::WriteRaw(dir.filePath("nopreview.cr2"), QImage());

    struct Case
    {
        const char* file;
        std::vector<Mode> modes;
    };
    std::vector<Case> cases = {
        {"photo.jpg", {IPreviewRequester::FULL}},
        {"drawing.png", {IPreviewRequester::FULL}},
        // The preview is also the Exif thumbnail, so it comes first as a thumbnail.
        {"camera.nef", {IPreviewRequester::THUMBNAIL, IPreviewRequester::FULL}},
        {"broken.heic", {IPreviewRequester::FAILED}},
        {"nopreview.cr2", {IPreviewRequester::FAILED}},
    };
    if (heif)
        cases.push_back({"photo.heic", {IPreviewRequester::FULL}});
    for (const Case& c : cases) {
        Requester requester;
        // The box crops the sides of each picture: 3000x1500 becomes 80x40 and loses 16 columns
        // per side, so column 24 was column 40, inside the green band of about 27 to 53.
        requester.RegisterPreviewRequest("k", ioPath(dir.filePath(c.file).toStdString()), 48, 40);
        ASSERT_TRUE(requester.WaitDone()) << c.file;
        EXPECT_EQ(requester.Modes(), c.modes) << c.file;
        for (const Preview& preview : requester.previews) {
            // A failed preview carries no picture, so the size and colour checks don't apply.
            if (preview.mode == IPreviewRequester::FAILED) {
                EXPECT_TRUE(preview.image.isNull()) << c.file;
                continue;
            }
            // Fatal, because the pixel read below needs the coordinates to lie inside the image.
            ASSERT_EQ(preview.image.size(), QSize(48, 40)) << c.file;
            // The middle band stays in the middle whatever the format and decode size.
            EXPECT_TRUE(Near(preview.image.pixel(24, 20), qRgb(0, 255, 0))) << c.file;
        }
    }
    // The scaled-down decode of the large JPEG still leaves a full cache copy: a later, larger
    // request is served from memory at its own size.
    Requester again;
    again.RegisterPreviewRequest("k", ioPath(dir.filePath("photo.jpg").toStdString()), 150, 150);
    ASSERT_EQ(again.Modes(), std::vector<Mode>{IPreviewRequester::CACHED});
    EXPECT_EQ(again.previews[0].image.size(), QSize(150, 150));
}
