/*
 * Checks the item without a scene, by asking for its bounds and points and by painting it into an
 * image. One small document serves most tests: a white rectangle with the fill class, a black
 * square without it, and three adjustable points.
 */
#include <SvgRender/TinySvgItem.h>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace Zantro::SvgRender::Test {

namespace {

// A 200 x 100 document whose text area runs from (20, 10) to (180, 90), with ratio limits.
const QString BALLOON =
    QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">)"
                   R"(<rect class="shape fill" fill="#FFFFFF" x="0" y="0" width="200" height="100"/>)"
                   R"(<rect fill="#000000" x="0" y="0" width="10" height="10"/>)"
                   R"(<circle id="adjustable-point-0" cx="20" cy="10" r="0" fill="none"/>)"
                   R"(<rect id="adjustable-point-1" x="180" y="90" width="0" height="0" fill="none"/>)"
                   R"(<circle id="adjustable-point-2" cx="0.5" cy="2" r="0" fill="none"/>)"
                   R"(</svg>)");

QImage Render(TinySvgItem& item)
{
    // The image takes the item's current extent, so one pixel is one item unit. It starts
    // transparent, which lets a pixel's alpha show the fill opacity.
    QImage image(item.boundingRect().size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter, nullptr, nullptr);
    return image;
}

} // namespace

TEST(TinySvgItemTest, UnsizedTheItemHasTheDocumentsExtentAndKeepsItForRefusedSizes)
{
    TinySvgItem item(BALLOON);
    EXPECT_EQ(item.boundingRect(), QRectF(0, 0, 200, 100));
    for (const QSizeF& refused : {QSizeF(-1000, -800), QSizeF(0, 50), QSizeF(qInf(), 10), QSizeF(qQNaN(), 10)}) {
        // Each refused request also clears the size set before it, so the document's extent has to
        // come back each time.
        item.setSize(refused.width(), refused.height());
        EXPECT_EQ(item.boundingRect(), QRectF(0, 0, 200, 100)) << refused.width();
    }
    item.setSize(400, 300);
    EXPECT_EQ(item.boundingRect(), QRectF(0, 0, 400, 300));
    EXPECT_EQ(item.documentSize(), QSizeF(200, 100));
}

TEST(TinySvgItemTest, PointsZeroAndOneScaleWithTheSizeAndPointTwoStaysAsWritten)
{
    TinySvgItem item(BALLOON);
    ASSERT_EQ(item.adjustablePointCount(), 3);
    item.setSize(400, 300);
    // Width doubles and height triples: 20 * 400 / 200 = 40 and 10 * 300 / 100 = 30.
    EXPECT_EQ(item.adjustablePointPos(0), QPointF(40, 30));
    EXPECT_EQ(item.adjustablePointPos(1), QPointF(360, 270));
    EXPECT_EQ(item.adjustablePointPos(2), QPointF(0.5, 2));
    EXPECT_EQ(item.adjustablePointPos(3), QPointF());
    EXPECT_EQ(item.adjustablePointPos(-1), QPointF());

    // Ids that skip a number end the count.
    QString gap = BALLOON;
    // Point 2 is still in the document, but the count stops at the missing 1.
    gap.replace("adjustable-point-1", "adjustable-point-7");
    EXPECT_EQ(TinySvgItem(gap).adjustablePointCount(), 1);
}

TEST(TinySvgItemTest, RecolouringReachesTheDrawingWhenTheDocumentIsReset)
{
    TinySvgItem item(BALLOON);
    item.setFillColor(QColor(0, 0, 255));
    item.setFillOpacity(128);
    EXPECT_EQ(Render(item).pixelColor(100, 50), QColor(Qt::white)) << "nothing is redrawn before the reset";
    // The round trip through text is what hands the new attributes to the renderer.
    item.setContent(item.toSvgText());
    const QColor fill = Render(item).pixelColor(100, 50);
    EXPECT_EQ(fill.blue(), 255);
    EXPECT_EQ(fill.red(), 0);
    // 128 travels as the text "0.502", so rounding may move the alpha by one.
    EXPECT_NEAR(fill.alpha(), 128, 1);
    EXPECT_EQ(Render(item).pixelColor(5, 5), QColor(Qt::black)) << "elements without the fill class keep theirs";
    EXPECT_EQ(item.adjustablePointCount(), 3);
}

TEST(TinySvgItemTest, AnUnreadableDocumentDrawsNothing)
{
    // The empty text is turned away before parsing, the other two by the XML parser.
    for (const QString& text : {QString(), QStringLiteral("<svg"), QStringLiteral("not svg")}) {
        TinySvgItem item(text);
        EXPECT_TRUE(item.boundingRect().isEmpty());
        EXPECT_EQ(item.adjustablePointCount(), 0);
        EXPECT_TRUE(item.toSvgText().isEmpty());
        // With no document the setter must return without touching anything.
        item.setFillColor(Qt::red);
    }
}

} // namespace Zantro::SvgRender::Test
