/*
 * Checks a border's scene item: its geometry, the records it accepts and how it paints. Geometry
 * follows from two inputs that arrive separately, the border record and the picture size, so the
 * tests set both before they measure. The band's width is a tenth of the picture's shorter side
 * times the record's width.
 */
#include <VarnelBorder/BorderItem.h>

#include <PictureCore/BorderInfo.h>
#include <PictureCore/TextInfo.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Zantro;
using namespace Zantro::Varnel::VarnelBorder;

namespace {

PictureCore::BorderInfo Border(const std::string& name, int type, double width)
{
    PictureCore::BorderInfo info(24);
    info.name = name;
    info.renderingType = type;
    info.width = width;
    return info;
}

} // namespace

TEST(BorderItemTest, GeometryFollowsSizeAndStyle)
{
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    auto* item = new BorderItem(Border("frame", 2, 1.0), &scene);
    EXPECT_EQ(item->scene(), &scene);
    EXPECT_TRUE(item->boundingRect().isEmpty());

    item->SetSize({300, 200});
    EXPECT_EQ(item->boundingRect(), QRectF(-20, -20, 340, 240));
    EXPECT_EQ(item->GetTransBoundRect(), item->boundingRect());
    EXPECT_FALSE(item->IsInside());

    // The same name keeps the painter: only the numbers change.
    item->SetShapeInfo(Border("frame", 6, 0.5));
    // The record now says style 6, but its name is still "frame", so the outside frame stays and
    // only its width moves: 200 / 10 * 0.5 = 10 on each side.
    EXPECT_EQ(item->boundingRect(), QRectF(-10, -10, 320, 220));
    // Another name picks the style again: a line lies inside the picture.
    item->SetShapeInfo(Border("line", 6, 0.5));
    EXPECT_EQ(item->boundingRect(), QRectF(0, 0, 300, 200));
    EXPECT_TRUE(item->IsInside());
    EXPECT_EQ(static_cast<const PictureCore::BorderInfo*>(item->GetShapeInfo())->name, "line");
    EXPECT_EQ(item->ToShapeItem(), static_cast<Varnel::IShapeItem*>(item));
    EXPECT_EQ(item->ToGraphicsItem()->GetGraphics(), item);
    delete item;
}

TEST(BorderItemTest, OtherRecordsAreIgnored)
{
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    BorderItem item(Border("frame", 2, 1.0), &scene);
    item.SetSize({100, 100});
    const Varnel::IShapeItem& shapeItem = item;
    // The call goes through the interface, which takes other kinds of shape record too. The cast
    // on the next line relies on the item still holding a BorderInfo.
    const_cast<Varnel::IShapeItem&>(shapeItem).SetShapeInfo(PictureCore::TextInfo());
    EXPECT_EQ(static_cast<const PictureCore::BorderInfo*>(item.GetShapeInfo())->name, "frame");
    scene.removeItem(&item);
}

TEST(BorderItemTest, RenderingStartedPaintsInTheCallersCoordinates)
{
    QGraphicsScene scene(0, 0, 100, 100);
    QGraphicsView view(&scene);
    view.scale(2, 2);
    auto* item = new BorderItem(Border("frame", 2, 1.0), &scene);
    item->SetSize({100, 100});
    item->SetRenderingStarted(true);
    QImage image(120, 120, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter qp(&image);
    qp.translate(10, 10);
    item->paint(&qp, nullptr, nullptr);
    qp.end();
    // The band is 100 / 10 = 10 wide and the picture starts at (10, 10), so x = 1 is border and x
    // = 11 is already picture. Following the view's scale of 2 would put the edges elsewhere.
    EXPECT_EQ(qAlpha(image.pixel(1, 60)), 255);
    EXPECT_EQ(qAlpha(image.pixel(60, 60)), 0);
    EXPECT_EQ(qAlpha(image.pixel(11, 60)), 0);
    delete item;
}
