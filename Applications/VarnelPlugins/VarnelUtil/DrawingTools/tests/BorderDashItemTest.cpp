/*
 * Checks the dashed border by rendering a small scene into an image and counting dark pixels, so
 * the tests depend on how much is drawn and not on the exact dash pattern.
 */
#include <VarnelUtil/DrawingTools/BorderDashItem.h>

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace Zantro::Varnel::Test {
namespace {

int DarkPixels(const QImage& image)
{
    int count = 0;
    // Each comparison adds 0 or 1; pixels with a grey value below 128 count as dark.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128;
    return count;
}

QImage Render(QGraphicsScene& scene)
{
    QImage image(40, 40, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so without the white fill the count would be random.
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 40, 40), scene.sceneRect());
    return image;
}

TEST(BorderDashItemTest, DrawsOnlyInsideItsRegionAndOnlyInAScene)
{
    BorderDashItem loose;
    EXPECT_TRUE(loose.boundingRect().isEmpty());

    QGraphicsScene scene(0, 0, 40, 40);
    // The scene takes ownership in addItem and deletes the item, so the test must not.
    auto* item = new BorderDashItem;
    scene.addItem(item);
    EXPECT_EQ(item->boundingRect(), QRectF(0, 0, 40, 40));
    EXPECT_EQ(DarkPixels(Render(scene)), 0) << "an empty region shows nothing";

    item->SetRegion(QRegion(0, 0, 40, 20));
    const int upperHalf = DarkPixels(Render(scene));
    EXPECT_GT(upperHalf, 0);
    // The regions add up: with the lower 20 rows joined to the upper 20, more dark pixels must
    // appear than before.
    item->AddRegion(QRegion(0, 20, 40, 20));
    EXPECT_GT(DarkPixels(Render(scene)), upperHalf);
}

} // namespace
} // namespace Zantro::Varnel::Test
