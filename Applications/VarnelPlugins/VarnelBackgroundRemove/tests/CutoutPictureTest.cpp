// The cut-out's picture on the canvas: a large one is converted beside the window while the
// last one stays shown, and once it comes it is the engine's picture pixel for pixel.
#include <VarnelBackgroundRemove/DrawingTools/PixmapGroupItem.h>

#include <VarnelDrawingTools/SceneItems/PixmapItem.h>
#include <VarnelUtil/DrawingTools/ScreenResample.h>
#include <VarnelUtil/DrawingTools/tests/Fakes.h>

#include <PictureCore/ForegroundInfo.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace Zantro::Varnel::VarnelBackgroundRemove::Test {
namespace {

using namespace PictureCore;

// A drawer whose one cut-out has the picture and version the test gives it.
class CutoutDrawer : public Varnel::Test::FakeDrawer
{
public:
    int GetShapeFrameVersion(int, int) const override { return picture ? version : -1; }
    boost::intrusive_ptr<Proc::IDataVideo> GetShapeFrame(int, int) const override { return picture; }
    void SetShapeFrame(const Conf::FrameInfo&) override {}

    boost::intrusive_ptr<Proc::IDataVideo> picture;
    int version = 0;
};

// A translucent picture of `width` x `height` with a pattern that `seed` shifts.
QImage Picture(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgba((x + seed) & 255, (y * 3) & 255, (x ^ y) & 255, ((x + y) / 7 + seed) & 255);
    }
    return image;
}

QImage Shown(const PixmapGroupItem& item)
{
    for (QGraphicsItem* child : item.childItems())
        if (auto* image = dynamic_cast<VarnelDrawingTools::PixmapItem*>(child))
            return image->pixmap().toImage();
    return {};
}

TEST(CutoutPictureTest, ALargePictureComesFromBesideTheWindowWhileTheLastOneStays)
{
    struct Case
    {
        const char* name;
        QSize size;
        bool later;
    };
    // Just past the threshold: 2600 x 1540 is 4 004 000 pixels.
    const int side = int(std::ceil(double(BACKGROUND_RESAMPLE_PIXELS) / 1540)) + 1;
    const Case cases[] = {
        {"small, at once", {400, 300}, false},
        {"large, later", {side, 1540}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QGraphicsScene scene(0, 0, c.size.width(), c.size.height());
        QGraphicsView view(&scene);
        boost::intrusive_ptr<CutoutDrawer> drawer(new CutoutDrawer);
        drawer->frameInfo = Conf::FrameInfo(std::uint32_t(c.size.width()), std::uint32_t(c.size.height()));
        const QImage first = Picture(c.size.width(), c.size.height(), 0);
        const QImage second = Picture(c.size.width(), c.size.height(), 90);
        drawer->picture = Util::ImageUtils::ImageToFrame(first);
        ForegroundInfo info;
        info.SetId(3);
        info.SetVisible(true);
        info.SetPresent(true);
        info.MoveTo(0.5, 0.5);
        PixmapGroupItem item(view, *drawer, info);
        scene.addItem(&item);
        const QImage expectedFirst = Util::ImageUtils().FrameToPixmap(drawer->picture).toImage();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Shown(item) == expectedFirst; }, 10000)) << "the first picture";
        const QRectF placed = item.sceneBoundingRect();
        EXPECT_NEAR(placed.center().x(), c.size.width() / 2.0, 1.0) << "placed once it came";
        EXPECT_NEAR(placed.center().y(), c.size.height() / 2.0, 1.0);

        // A new background: the same shape with a new picture.
        drawer->picture = Util::ImageUtils::ImageToFrame(second);
        drawer->version = 1;
        item.SetShapeInfo(info);
        const QImage expectedSecond = Util::ImageUtils().FrameToPixmap(drawer->picture).toImage();
        EXPECT_EQ(Shown(item) == expectedFirst, c.later) << "the last picture stays until the new one comes";
        ASSERT_TRUE(QTest::qWaitFor([&] { return Shown(item) == expectedSecond; }, 10000))
            << "the new picture, the same pixels as a conversion on the window's thread";
        EXPECT_EQ(item.sceneBoundingRect(), placed);

        // Hidden while a new picture is on its way: the late picture does not bring it back.
        drawer->picture = Util::ImageUtils::ImageToFrame(first);
        drawer->version = 2;
        item.SetShapeInfo(info);
        ForegroundInfo hidden = info;
        hidden.SetVisible(false);
        item.SetShapeInfo(hidden);
        QTest::qWait(c.later ? 1500 : 10);
        EXPECT_TRUE(Shown(item).isNull());
        EXPECT_FALSE(item.isVisible());
        scene.removeItem(&item);
    }
}

} // namespace
} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test
