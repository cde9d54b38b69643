#include "DrawingToolsTestSupport.h"
#include "ItemBoundsProvider.h"

#include <VarnelDrawingTools/SceneItems/PixmapItem.h>
#include <VarnelUtil/DrawingTools/ScreenResample.h>

#include <Paramstore/SettingsResizer.h>
#include <ProcIface/IEffectFactory.h>
#include <ProcIface/IOneInputEffectVideo.h>
#include <QtPixmapUtil/ImageUtils.h>
#include <ServiceHub/ServiceHub.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <ConfIface/ImplNames.h>

#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace Zantro::Varnel::VarnelDrawingTools::Test {
namespace {

QImage Photo(int width, int height)
{
    return QImage(PhotoPath()).convertToFormat(QImage::Format_ARGB32).copy(40, 20, width, height);
}

// The picture the engine's resizer makes of `image` at `size`.
QImage Resampled(const QImage& image, const QSize& size)
{
    auto frame = PictureUtil::ImageUtils::ImageToFrame(image);
    Proc::SettingsResizer settings;
    settings.SetResizeMode(Proc::SettingsResizer::RESIZE_TO_FRAME);
    settings.SetCustomMode(Proc::SettingsResizer::CUSTOM_EXACT);
    settings.SetOutputFrameInfo(Conf::FrameInfo(std::uint32_t(size.width()), std::uint32_t(size.height()), 0, 0));
    settings.SetOddWidthAllowed(true);
    settings.SetOddHeightAllowed(true);
    settings.SetResizeMethod(Proc::SettingsResizer::METHOD_BICUBIC);
    Core::ServiceHub::Instance()
        .GetEffectFactory()
        ->CreateEffect(Proc::SettingsResizer::CLASS_ID, ImplNames::DEFAULT, &settings)
        ->Process(frame);
    return Util::ImageUtils().FrameToImage(frame).convertToFormat(QImage::Format_ARGB32);
}

class PixmapItemTest : public ::testing::Test
{
protected:
    PixmapItemTest() : view(&scene)
    {
        // The scene's corner stays at the viewport's at every zoom.
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.resize(400, 300);
        view.show();
    }

    // What the view draws of `item` at its zoom, into a viewport-sized picture.
    QImage Painted(QGraphicsPixmapItem& item) const
    {
        QImage out(CANVAS, QImage::Format_ARGB32);
        out.fill(Qt::black);
        QPainter painter(&out);
        painter.setTransform(item.deviceTransform(view.viewportTransform()));
        QStyleOptionGraphicsItem option;
        option.exposedRect = item.boundingRect();
        item.paint(&painter, &option, nullptr);
        return out;
    }
    QImage Plain(const QPixmap& pixmap, const QGraphicsItem& like) const
    {
        QGraphicsPixmapItem plain(pixmap);
        plain.setTransform(like.transform());
        plain.setRotation(like.rotation());
        plain.setTransformationMode(static_cast<const QGraphicsPixmapItem&>(like).transformationMode());
        QImage out(CANVAS, QImage::Format_ARGB32);
        out.fill(Qt::black);
        QPainter painter(&out);
        painter.setTransform(like.deviceTransform(view.viewportTransform()));
        QStyleOptionGraphicsItem option;
        option.exposedRect = plain.boundingRect();
        plain.paint(&painter, &option, nullptr);
        return out;
    }
    // The resampled copy drawn pixel for pixel at the item's place on the screen.
    QImage ExpectedCopy(const QImage& image, const QSize& size, const QGraphicsItem& item) const
    {
        QImage out(CANVAS, QImage::Format_ARGB32);
        out.fill(Qt::black);
        QPainter painter(&out);
        const QTransform t = item.deviceTransform(view.viewportTransform());
        painter.drawImage(QPointF(t.dx(), t.dy()), Resampled(image, size));
        return out;
    }

    // Large enough for the biggest zoom of the cases; larger than the viewport.
    static inline const QSize CANVAS{1400, 1000};
    QGraphicsScene scene{0, 0, 50, 50};
    QGraphicsView view;
};

TEST_F(PixmapItemTest, TheViewsZoomDecidesWhetherTheScreenCopyIsResampled)
{
    struct Case
    {
        const char* name;
        QSize pixmap;
        double zoom;
        bool inScene;
        bool fastPaint;
        bool resampled;
    };
    const Case cases[] = {
        {"shown smaller", {200, 150}, 0.5, true, false, true},
        {"at 1:1", {200, 150}, 1.0, true, false, false},
        {"9 pixels wide is never resampled", {9, 200}, 0.5, true, false, false},
        {"10 x 10 is", {10, 10}, 0.5, true, false, true},
        {"not in a scene", {200, 150}, 0.5, false, false, false},
        {"fast paint", {200, 150}, 0.5, true, true, false},
        {"zoomed past the viewport both ways", {200, 150}, 3.0, true, false, false},
        {"zoomed past the viewport's width only", {300, 40}, 2.0, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.resetTransform();
        view.scale(c.zoom, c.zoom);
        const QImage image = Photo(c.pixmap.width(), c.pixmap.height());
        auto item = std::make_unique<PixmapItem>(nullptr, QPixmap::fromImage(image));
        item->setPos(20, 10);
        if (c.inScene)
            scene.addItem(item.get());
        item->SetFastPaint(c.fastPaint);
        const QImage painted = Painted(*item);
        ASSERT_NE(painted.pixel(qRound(25 * c.zoom), qRound(15 * c.zoom)), qRgb(0, 0, 0)) << "the item is drawn";
        if (c.resampled) {
            const QSize target(qRound(c.pixmap.width() * c.zoom), qRound(c.pixmap.height() * c.zoom));
            EXPECT_EQ(painted, ExpectedCopy(image, target, *item));
            EXPECT_NE(painted, Plain(item->pixmap(), *item)) << "Qt's own scaling looks different";

        } else {
            EXPECT_EQ(painted, Plain(item->pixmap(), *item));
        }
        if (c.inScene)
            scene.removeItem(item.get());
    }
}

TEST_F(PixmapItemTest, ANewPixmapOfTheSameSizeGivesANewCopyAndATurnedPictureTheSameOne)
{
    view.scale(0.5, 0.5);
    const QImage first = Photo(200, 150);
    auto* item = new PixmapItem(nullptr, QPixmap::fromImage(first));
    scene.addItem(item);
    Painted(*item);
    QImage second = first.mirrored(true, false);
    item->SetPixmap(QPixmap::fromImage(second));
    EXPECT_EQ(Painted(*item), ExpectedCopy(second, {100, 75}, *item));

    // Turned by 90 degrees: the upright copy, drawn turned.
    item->setRotation(90);
    const QImage turned = Painted(*item);
    QImage expected(CANVAS, QImage::Format_ARGB32);
    expected.fill(Qt::black);
    QPainter painter(&expected);
    const QTransform t = item->deviceTransform(view.viewportTransform());
    painter.setTransform(QTransform(0, 1, -1, 0, t.dx(), t.dy()));
    painter.drawImage(0, 0, Resampled(second, {100, 75}));
    painter.end();
    EXPECT_EQ(turned, expected);
}

// A pixmap above the background threshold: the photo stretched to 2100 x 2000.
QImage LargePhoto(bool mirrored = false)
{
    const QImage image = Photo(400, 260).scaled(2100, 2000).mirrored(mirrored, false);
    EXPECT_GT(std::uint64_t(image.width()) * std::uint64_t(image.height()), BACKGROUND_RESAMPLE_PIXELS);
    return image;
}

// The paint of a large pixmap never resamples on the GUI thread: it draws what it holds and
// repaints when the copy made beside it is there.
TEST_F(PixmapItemTest, ALargePixmapIsResampledBesideThePaintThatAskedForIt)
{
    view.scale(0.18, 0.18);
    const QImage first = LargePhoto();
    auto* item = new PixmapItem(nullptr, QPixmap::fromImage(first));
    scene.addItem(item);
    QCoreApplication::processEvents();
    QSignalSpy repaints(&scene, &QGraphicsScene::changed);
    const auto copyShown = [&](const QImage& image, const QSize& size) {
        const QImage expected = ExpectedCopy(image, size, *item);
        return QTest::qWaitFor([&] { return Painted(*item) == expected; }, 20000);
    };

    EXPECT_EQ(Painted(*item), Plain(item->pixmap(), *item)) << "no copy yet: Qt scales the pixmap";
    EXPECT_TRUE(repaints.wait(20000)) << "the item repaints when its copy is made";
    EXPECT_TRUE(copyShown(first, {378, 360}));

    // Another zoom: the last copy stretched, then the new one.
    view.resetTransform();
    view.scale(0.1, 0.1);
    const QImage stretched = Painted(*item);
    EXPECT_NE(stretched, Plain(item->pixmap(), *item));
    EXPECT_NE(stretched, ExpectedCopy(first, {210, 200}, *item));
    EXPECT_TRUE(copyShown(first, {210, 200}));

    // A new pixmap while the copy of the one before is being made: that copy is never shown.
    const QImage second = LargePhoto(true);
    item->SetPixmap(QPixmap::fromImage(first));
    Painted(*item);
    item->SetPixmap(QPixmap::fromImage(second));
    EXPECT_TRUE(copyShown(second, {210, 200}));

    // Gone before its copy is there: the copy is dropped.
    item->SetPixmap(QPixmap::fromImage(first));
    Painted(*item);
    delete item;
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

// Pixels in a buffer of the test's own that tell on which thread they were let go.
struct TrackedPixels
{
    static void Freed(void* info)
    {
        auto* self = static_cast<TrackedPixels*>(info);
        self->freedOn = std::this_thread::get_id();
        self->freed = true;
    }

    // Just past the size from which freeing a pixmap's pixels is worth moving off the thread.
    static constexpr int WIDTH = 2100;
    static constexpr int HEIGHT = 2000;
    static_assert(std::uint64_t(WIDTH) * HEIGHT > BACKGROUND_RESAMPLE_PIXELS);
    std::vector<quint32> buffer = std::vector<quint32>(std::size_t(WIDTH) * HEIGHT, 0xff4080c0u);
    std::atomic<bool> freed{false};
    std::atomic<std::thread::id> freedOn{};

    QPixmap Pixmap()
    {
        const QImage image(reinterpret_cast<uchar*>(buffer.data()), WIDTH, HEIGHT, WIDTH * 4, QImage::Format_RGB32,
                           &TrackedPixels::Freed, this);
        return QPixmap::fromImage(image);
    }
};

TEST_F(PixmapItemTest, ALargePixmapLetGoByTheItemIsFreedBesideTheWindowsThread)
{
    struct Case
    {
        const char* name;
        // Lets the item's pixmap go: a new pixmap, or the item itself gone.
        std::function<void(std::unique_ptr<PixmapItem>& item)> letGo;
    };
    const Case cases[] = {
        {"a new pixmap",
         [](std::unique_ptr<PixmapItem>& item) {
             item->SetPixmap(QPixmap(40, 20));
         }},
        {"the item deleted",
         [](std::unique_ptr<PixmapItem>& item) {
             item.reset();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrackedPixels pixels;
        auto item = std::make_unique<PixmapItem>(nullptr, pixels.Pixmap());
        // The pixmap shares the buffer, so that its end is the buffer's.
        ASSERT_EQ(item->pixmap().toImage().constBits(), reinterpret_cast<const uchar*>(pixels.buffer.data()));
        ASSERT_FALSE(pixels.freed);

        c.letGo(item);
        QThreadPool::globalInstance()->waitForDone();
        ASSERT_TRUE(pixels.freed);
        EXPECT_NE(pixels.freedOn.load(), std::this_thread::get_id());
    }
}

TEST_F(PixmapItemTest, ShapeAndBoundsFollowTheItemsOwnTransform)
{
    PixmapItem item(nullptr, QPixmap(40, 20));
    item.setTransform(QTransform::fromScale(2, 3));
    EXPECT_EQ(item.GetTransformedBoundingRect(), QRectF(0, 0, 80, 60));
    EXPECT_EQ(item.shape().boundingRect(), QRectF(0, 0, 80, 60));
}

// A cut-out subject: an opaque ellipse within clear margins, with a clear notch from its top.
QImage CutoutPicture(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(180, 120, 60));
    const QSizeF s(size);
    painter.drawEllipse(QRectF(0.15 * s.width(), 0.1 * s.height(), 0.7 * s.width(), 0.8 * s.height()));
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.drawRect(QRectF(0.45 * s.width(), 0, 0.1 * s.width(), 0.4 * s.height()));
    return image;
}

TEST_F(PixmapItemTest, AClickHitsACutOutWhereItIsOpaqueAndPassesThroughItsClearParts)
{
    struct Case
    {
        const char* name;
        QSize size;
        double scale;
    };
    // A small picture is traced pixel for pixel, a large one on a small copy.
    const Case cases[] = {
        {"small", {400, 300}, 1.0},
        {"small, scaled", {400, 300}, 0.5},
        {"large", {2600, 1800}, 1.0},
        {"large, scaled", {2600, 1800}, 0.25},
    };
    // Fractions of the picture, each well inside or outside the subject.
    const QPointF probes[] = {{0.5, 0.6},  {0.3, 0.5},  {0.7, 0.75}, {0.05, 0.05}, {0.93, 0.5},
                              {0.08, 0.5}, {0.5, 0.97}, {0.5, 0.2},  {0.6, 0.2},   {0.4, 0.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = CutoutPicture(c.size);
        auto item = std::make_unique<PixmapItem>(nullptr, QPixmap());
        ItemBoundsProvider provider(item.get());
        item->SetPixmap(QPixmap::fromImage(picture));
        provider.SetTransform(QTransform::fromScale(c.scale, c.scale));
        for (const QPointF& f : probes) {
            const QPoint pixel(int(f.x() * c.size.width()), int(f.y() * c.size.height()));
            const bool opaque = qAlpha(picture.pixel(pixel)) != 0;
            const QPointF at = QPointF(pixel) * c.scale;
            // The group that holds the picture takes a press only within this shape.
            EXPECT_EQ(item->shape().contains(at), opaque) << "at " << f.x() << ", " << f.y();
            // The outline drawn around the picture is the same shape.
            EXPECT_EQ(provider.GetShape().contains(at), opaque) << "outline at " << f.x() << ", " << f.y();
        }
    }
}

} // namespace
} // namespace Zantro::Varnel::VarnelDrawingTools::Test
