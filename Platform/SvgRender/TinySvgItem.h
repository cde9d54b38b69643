#pragma once

#include <SvgRender/SvgRenderExport.h>

#include <QGraphicsItem>
#include <QString>

#include <memory>

namespace Zantro::SvgRender {

// A graphics item that draws one SVG document at a requested size, recolours the document's
// fill and reports its adjustable points.
//
// Fill: every element whose class list holds "fill" takes the fill colour and fill opacity;
// the change reaches the drawing when the document is reset (setContent(toSvgText())).
// Adjustable points: the elements with the ids "adjustable-point-0", "-1" and "-2" (a circle's
// centre, or another element's x and y). Points 0 and 1 are reported in item coordinates at the
// current size; point 2 carries two numbers and is reported as written.
class SVGRENDER_EXPORT TinySvgItem : public QGraphicsItem
{
public:
    static constexpr int MAX_ADJUSTABLE_POINTS = 3;

    explicit TinySvgItem(const QString& svgText = QString(), QGraphicsItem* parent = nullptr);
    ~TinySvgItem() override;

    // Parses the document anew; an unreadable one draws nothing and has no extent. The requested
    // size is kept.
    void setContent(const QString& svgText);
    // The document as it stands, with its recolouring.
    QString toSvgText() const;

    void setFillColor(const QColor& colour);
    // 0 (transparent) to 255.
    void setFillOpacity(int opacity);

    // The size to draw at. A request that is negative, zero or not finite in either side keeps
    // the document's own extent.
    void setSize(double width, double height);
    QSizeF size() const;
    // The document's own extent (its view box).
    QSizeF documentSize() const;

    int adjustablePointCount() const;
    // A point outside 0..count-1 is (0, 0).
    QPointF adjustablePointPos(int index) const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::SvgRender
