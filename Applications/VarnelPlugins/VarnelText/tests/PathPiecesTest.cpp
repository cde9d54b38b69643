// A text block drawn in pieces looks exactly as drawn whole, and what overlaps stays in one piece.
#include "TextTestFonts.h"

#include <VarnelText/PathPieces.h>
#include <VarnelText/TextItem.h>
#include <VarnelText/TextLayout.h>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Zantro::Varnel::VarnelText;
using namespace Zantro::Varnel::VarnelText::Test;

namespace {

QImage Draw(const std::vector<QPainterPath>& paths, const QSize& size, double scale, const QColor& fill)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    for (const QPainterPath& path : paths)
        painter.drawPath(path);
    return image;
}

TEST(PathPiecesTest, ABlockInPiecesDrawsAsTheWholeBlock)
{
    RegisterTestFonts();
    TextRendering r;
    r.text = "Boxing 8% @ B&O\nquick wizards";
    r.fontFamily = FAMILY.toStdString();
    r.fontSize = 14;
    for (const auto& [wave, strength] : {std::pair{0, 0.0}, std::pair{3, 0.6}, std::pair{1, -0.4}}) {
        r.wave = wave;
        r.waveStrength = strength;
        TextItem::MeasureNaturalSize(r);
        const TextLayout layout = TextItem::Layout(r);
        // The pen reaches 0.75 past the outline; the pieces keep 1.75 apart, a pixel at scale 1. At
        // this size the letters stand close enough that pieces without that margin differ.
        const std::vector<QPainterPath> pieces = SplitIntoDisjointPieces(layout.path, 0.75 + 1);
        EXPECT_GT(pieces.size(), 1u) << "wave " << wave << ": words or lines apart";
        for (double scale : {1.0, 1.5}) {
            const QSize size = (layout.rect.size() * scale).toSize() + QSize(4, 4);
            for (const QColor& fill : {QColor(200, 30, 30), QColor(30, 90, 200, 120)}) {
                EXPECT_EQ(Draw(pieces, size, scale, fill), Draw({layout.path}, size, scale, fill))
                    << "wave " << wave << ", scale " << scale << ", alpha " << fill.alpha();
            }
        }
    }
}

TEST(PathPiecesTest, HolesAndOverlapsStayWithTheirOutline)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(0, 0, 10, 10); // a ring: the inner square turns the other way
    path.moveTo(3, 3);
    path.lineTo(3, 7);
    path.lineTo(7, 7);
    path.lineTo(7, 3);
    path.closeSubpath();
    path.addRect(30, 0, 10, 10); // two squares that overlap
    path.addRect(35, 5, 10, 10);
    path.addRect(60, 0, 5, 5);   // alone
    path.addRect(66.5, 0, 5, 5); // 1.5 away: alone with a margin of 0.5, joined with 1

    const std::vector<QPainterPath> apart = SplitIntoDisjointPieces(path, 0.5);
    ASSERT_EQ(apart.size(), 4u);
    EXPECT_EQ(apart[0].boundingRect(), QRectF(0, 0, 10, 10));
    EXPECT_TRUE(apart[0].contains(QPointF(1, 1)));
    EXPECT_FALSE(apart[0].contains(QPointF(5, 5))) << "the hole stays a hole";
    EXPECT_EQ(apart[1].boundingRect(), QRectF(30, 0, 15, 15));
    EXPECT_EQ(apart[2].boundingRect(), QRectF(60, 0, 5, 5));
    EXPECT_EQ(apart[3].boundingRect(), QRectF(66.5, 0, 5, 5));
    EXPECT_EQ(SplitIntoDisjointPieces(path, 1).size(), 3u);
    for (const QPainterPath& piece : apart)
        EXPECT_EQ(piece.fillRule(), Qt::WindingFill);

    EXPECT_EQ(SplitIntoDisjointPieces(QPainterPath(), 1).size(), 1u);
}

} // namespace
