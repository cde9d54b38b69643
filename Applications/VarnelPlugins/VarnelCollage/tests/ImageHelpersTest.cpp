/*
 * Checks how a photo is fitted into a collage cell and how photo files are loaded and edited. The
 * first half feeds synthetic gradients to the cell helper and compares sizes, centres and pixels:
 * a photo is scaled to cover its cell, multiplied by the user's scaling, and the centre is a point
 * on that scaled image. The second half loads files from a temporary folder and edits frames in
 * place. Both halves convert between QImage and Frame, and use RGB888 wherever whole pictures are
 * compared.
 */
#include <VarnelCollage/Helpers/CollageImageHelper.h>
#include <VarnelCollage/Helpers/EditImageHelper.h>

#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/TranscalableImageInfo.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <PrefsHub/PrefsHub.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Zantro::Varnel::VarnelCollage::Test {

namespace {

using PictureCore::TranscalableImageInfo;

// A picture whose pixels tell where they came from: red grows to the right, green downwards.
QImage Gradient(int width, int height)
{
    // Dividing by the side less one makes the last column and row reach exactly 255; both sides
    // must therefore be at least 2.
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor(x * 255 / (width - 1), y * 255 / (height - 1), 40));
    return image;
}

Frame FrameOf(const QImage& image)
{
    return Util::ImageUtils::ImageToFrame(image);
}

QImage ImageOf(const Frame& frame)
{
    // QImage equality also depends on the pixel format, so pictures are brought to the format of
    // Gradient before they are compared.
    return Util::ImageUtils().FrameToImage(frame).convertToFormat(QImage::Format_RGB888);
}

// A 100 x 75 cell showing a 400 x 300 photo (zoomed in four times), the centre placed by hand.
class PlacedPhoto : public ::testing::Test
{
protected:
    // Puts the photo into the cell with the given centre. Covering 100 x 75 takes a quarter of 400
    // x 300, and scaling 4 brings it back to 400 x 300, so centre coordinates equal photo pixels.
    void Place(const QPointF& centre)
    {
        helper.SetCellRect(QRectF(0, 0, 100, 75), Qt::white);
        TranscalableImageInfo info(25);
        info.scaling = 4.0;
        // With the default centre left on, the middle of the image would be used in place of the
        // point set below.
        info.rendering.defaultCenter = false;
        helper.GetInfo().rendering.defaultCenter = false;
        info.centerX = centre.x();
        info.centerY = centre.y();
        helper.Update(info, FrameOf(Gradient(400, 300)), true);
        // The expected values in the tests below hold only for this image size.
        ASSERT_EQ(helper.GetImageRect(), QRectF(0, 0, 400, 300));
    }
    CollageImageHelper helper;
};

} // namespace

TEST(CollageImageHelperTest, CoverSizes)
{
    // The larger of the two side ratios wins, so no part of the cell stays bare. For 4000 x 3000
    // in 300 x 300 the ratios are 0.075 and 0.1; 0.1 gives 400 x 300, and scaling 1.5 makes that
    // 600 x 450. In the last case 0.333 gives 33.3, which becomes 33.
    const struct
    {
        std::uint32_t w, h;
        QRectF cell;
        double scaling;
        std::uint32_t cw, ch;
    } cases[] = {
        {4000, 3000, {0, 0, 300, 300}, 1.0, 400, 300},
        {4000, 3000, {0, 0, 300, 300}, 1.5, 600, 450},
        {3000, 4000, {0, 0, 300, 100}, 1.0, 300, 400},
        {100, 100, {0, 0, 33.3, 10}, 1.0, 33, 33},
    };
    for (const auto& c : cases) {
        const Conf::FrameInfo size = CollageImageHelper::CoverSize(c.w, c.h, c.cell, c.scaling);
        EXPECT_EQ(size.width, c.cw) << c.w << " x " << c.h << " at " << c.scaling;
        EXPECT_EQ(size.height, c.ch) << c.w << " x " << c.h << " at " << c.scaling;
    }
}

TEST(CollageImageHelperTest, WithoutAPhotoTheCellIsTransparent)
{
    CollageImageHelper helper;
    // The image size is the cell size rounded to the nearest pixel: 10.6 gives 11 and 20.4 gives
    // 20.
    const QImage empty = helper.RenderImage(QRectF(0, 0, 10.6, 20.4));
    EXPECT_EQ(empty.size(), QSize(11, 20));
    EXPECT_EQ(qAlpha(empty.pixel(5, 5)), 0);
    EXPECT_FALSE(helper.HasImage());
}

TEST(CollageImageHelperTest, RenderingScalesThePhotoToCoverTheCell)
{
    CollageImageHelper helper;
    helper.SetCellRect(QRectF(0, 0, 100, 100), Qt::white);
    TranscalableImageInfo info(25);
    info.scaling = 2.0;
    helper.Update(info, FrameOf(Gradient(400, 300)), true);
    const QImage image = helper.GetImage();
    // Covering the cell takes a third of the photo, 133.3 x 100. Scaling 2 doubles that to 266.7 x
    // 200, and the expected width is 266, not 267.
    EXPECT_EQ(image.size(), QSize(266, 200));
    // The default centre is the middle of the rendered photo, and the photo is the source's.
    EXPECT_DOUBLE_EQ(helper.GetInfo().centerX, 133);
    EXPECT_DOUBLE_EQ(helper.GetInfo().centerY, 100);
    // The far corners must show the gradient's full red and green, which proves that the whole
    // photo was scaled and not cropped. The tolerance of 8 allows for blending by the scaler.
    EXPECT_NEAR(QColor(image.pixel(265, 199)).red(), 255, 8);
    EXPECT_NEAR(QColor(image.pixel(0, 199)).green(), 255, 8);
    // Rendering leaves the held photo as it was.
    EXPECT_EQ(ImageOf(helper.GetFrame()), Gradient(400, 300));
}

TEST_F(PlacedPhoto, QuarterTurnsAndMirrorsMoveTheCentre)
{
    // On the 400 x 300 image a clockwise turn takes (x, y) to (300 - y, x), and the other way to
    // (y, 400 - x). So (100, 100) becomes (200, 100) or (100, 300), while the middle lands on the
    // new middle either way.
    const struct
    {
        QPointF centre;
        bool clockwise;
        QPointF expected;
    } turns[] = {
        {{200, 150}, true, {150, 200}},
        {{200, 150}, false, {150, 200}},
        {{100, 100}, true, {200, 100}},
        {{100, 100}, false, {100, 300}},
    };
    for (const auto& t : turns) {
        Place(t.centre);
        const TranscalableImageInfo turned = helper.MakeRotatedInfo(t.clockwise);
        EXPECT_NEAR(turned.centerX, t.expected.x(), 1e-9) << t.centre.x() << " " << t.clockwise;
        EXPECT_NEAR(turned.centerY, t.expected.y(), 1e-9) << t.centre.x() << " " << t.clockwise;
        // The helper itself is left as it was.
        EXPECT_EQ(helper.GetInfo().centerX, t.centre.x());
    }

    // Two mirrors bring the centre back.
    TranscalableImageInfo info = helper.GetInfo();
    // A point off the middle, since the middle would not move when mirrored: 400 - 250 = 150, and
    // 400 - 150 = 250 again. The height stays at 140.
    info.centerX = 250;
    info.centerY = 140;
    helper.Update(info, helper.GetFrame(), false);
    const TranscalableImageInfo once = helper.MakeFlippedInfo(true);
    EXPECT_DOUBLE_EQ(once.centerX, 150);
    helper.Update(once, helper.GetFrame(), false);
    const TranscalableImageInfo twice = helper.MakeFlippedInfo(true);
    EXPECT_DOUBLE_EQ(twice.centerX, 250);
    EXPECT_DOUBLE_EQ(twice.centerY, 140);
}

TEST_F(PlacedPhoto, UpdatesOfAHiddenCellAndDragsKeepThePlacementInside)
{
    Place({200, 150});
    // A record that is not present, passed with an empty frame: the id, cell index, presence and
    // scaling must be taken over, while the centre and the photo stay. The 1 in centerX would show
    // up below if the centre were copied.
    TranscalableImageInfo hidden(25);
    hidden.SetId(9);
    hidden.cellIndex = 3;
    hidden.SetPresent(false);
    hidden.scaling = 4.0;
    hidden.centerX = 1;
    helper.Update(hidden, {}, true);
    EXPECT_EQ(helper.GetInfo().GetId(), 9);
    EXPECT_EQ(helper.GetInfo().cellIndex, 3);
    EXPECT_FALSE(helper.GetInfo().IsPresent());
    EXPECT_EQ(helper.GetInfo().scaling, 4.0);
    EXPECT_EQ(helper.GetInfo().centerX, 200);
    EXPECT_TRUE(helper.HasImage());

    // Dragging the photo right moves the window left, never past the photo's edge.
    helper.MoveCenter({50, -20});
    // The centre moves against the drag: 200 - 50 = 150 and 150 + 20 = 170.
    EXPECT_EQ(helper.GetInfo().centerX, 150);
    EXPECT_EQ(helper.GetInfo().centerY, 170);
    helper.MoveCenter({500, 0});
    // 150 - 500 would be -350; the centre stops at 50, half the cell width, where the window
    // touches the photo's left edge.
    EXPECT_EQ(helper.GetInfo().centerX, 50);
    // Zooming out to the cover size (100 x 75): the centre scales by a quarter and is pulled
    // back to the middle, 37.5 rounded away from zero.
    const TranscalableImageInfo whole = helper.MakeScaledInfo(1.0);
    // A quarter of (50, 170) is (12.5, 42.5). The image is now as large as the cell, so only its
    // middle leaves no gap.
    EXPECT_EQ(whole.scaling, 1.0);
    EXPECT_EQ(whole.centerX, 50);
    EXPECT_EQ(whole.centerY, 38);
}

// The helper remembers the photo's folder in the user's settings, here a file of the test's own.
class EditImageHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The services are global to the process, so the settings go to a file in dir and the real
        // ones stay untouched.
        ApplicationServices services;
        services.userSettings = std::make_shared<App::PrefsHub>(dir.filePath("settings.ini"), QSettings::IniFormat);
        ApplicationServices::Set(services);
    }
    // Takes the settings out of the global services while their folder still exists, so no later
    // test finds them.
    void TearDown() override { ApplicationServices::Set({}); }

    // Creates a file in the temporary folder and returns its path. The QFile closes on return, so
    // the bytes are on disk before a test loads them.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        // Not an ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir dir;
    EditImageHelper helper;
};

TEST_F(EditImageHelperTest, LoadsGoodPhotosAndReportsTheOthers)
{
    const QString good = dir.filePath("good.png");
    ASSERT_TRUE(Gradient(40, 30).save(good));
    // A PNG that declares 20000 x 20000 pixels in its header and holds nothing more.
    QByteArray bomb = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") +
                      QByteArray::fromHex("00004e2000004e200802000000") + QByteArray(4, '\0');
    // Both Write calls run while this table is built, so the bad files exist before the first
    // load. A missing file fails without a report; a file that exists but cannot be used is
    // reported once.
    const struct
    {
        const char* name;
        QString path;
        bool loads;
        int reports;
    } cases[] = {
        {"a good photo", good, true, 0},
        {"a missing file", dir.filePath("missing.png"), false, 0},
        {"a corrupt file", Write("corrupt.jpg", QByteArray("\xff\xd8\xff\xe0 not really a jpeg")), false, 1},
        {"a bomb", Write("bomb.png", bomb), false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled directly during LoadFile. The connection is cut afterwards because the lambda
        // refers to this vector, which lives for one case only.
        std::vector<PictureCore::ICoreEventHandler::ThrowEvent> reports;
        const auto connection = QObject::connect(&helper, &EditImageHelper::throwEvent,
                                                 [&](const auto& event) { reports.push_back(event); });
        const Frame frame = helper.LoadFile(c.path);
        QObject::disconnect(connection);
        EXPECT_EQ(bool(frame), c.loads);
        // Fatal on a mismatch, so reports[0] is not read from an empty list below.
        ASSERT_EQ(int(reports.size()), c.reports);
        if (c.loads) {
            EXPECT_EQ(frame->GetFrameInfo().width, 40u);
        }
        if (c.reports) {
            EXPECT_EQ(reports[0].name, PictureCore::IStatisticsEventHandler::NAME_FILE_OPEN_ERROR);
            // The report carries the full path as it was passed in, not just the file name.
            EXPECT_EQ(reports[0].params.at(PictureCore::IStatisticsEventHandler::KEY_FILE_NAME), c.path.toStdString());
        }
    }
}

TEST_F(EditImageHelperTest, TurnsAndMirrorsTheFrameInPlace)
{
    // Unequal sides and two gradients at right angles make each turn and mirror give a different
    // picture. Quarter turns and mirrors only move pixels, so the comparison can be exact.
    const QImage source = Gradient(40, 30);
    const struct
    {
        const char* name;
        std::function<void(Frame&)> edit;
        QImage expected;
    } cases[] = {
        {"clockwise", [&](Frame& f) { helper.Rotate(f, true); }, source.transformed(QTransform().rotate(90))},
        {"counter-clockwise", [&](Frame& f) { helper.Rotate(f, false); }, source.transformed(QTransform().rotate(-90))},
        {"horizontal mirror", [&](Frame& f) { helper.Flip(f, true); }, source.mirrored(true, false)},
        {"vertical mirror", [&](Frame& f) { helper.Flip(f, false); }, source.mirrored(false, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case edits a fresh frame, since the helper changes it in place and edits would add
        // up.
        Frame frame = FrameOf(source);
        c.edit(frame);
        EXPECT_EQ(ImageOf(frame), c.expected.convertToFormat(QImage::Format_RGB888));
    }
    Frame enhanced = FrameOf(source);
    // The resulting colours are left open; only the size has to survive.
    helper.AutoEnhance(enhanced);
    EXPECT_EQ(ImageOf(enhanced).size(), source.size());
}

} // namespace Zantro::Varnel::VarnelCollage::Test
