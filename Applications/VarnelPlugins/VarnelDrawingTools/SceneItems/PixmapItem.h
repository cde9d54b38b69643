#pragma once

#include <VarnelDrawingTools/SceneItems/SceneGraphicsItemT.h>

#include <QGraphicsPixmapItem>

#include <memory>

namespace Zantro::Varnel::VarnelDrawingTools {

// A picture on the canvas that, when the view shows it at another size than 1:1, paints a copy
// the engine's resizer resampled to the exact screen size, kept until the pixmap or the size
// changes. Small pixmaps, 1:1, fast paint and zooms past the viewport paint as Qt does.
class VARNELDRAWINGTOOLS_EXPORT PixmapItem : public SceneGraphicsItemT<QGraphicsPixmapItem>
{
public:
    // group: the shape group the item belongs to, or null.
    PixmapItem(ISceneItem* group, const QPixmap& pixmap, QGraphicsItem* parent = nullptr);
    ~PixmapItem() override;

    // Forces a new screen copy on the next paint, even for a pixmap of the same size.
    virtual void SetPixmap(const QPixmap& pixmap);
    // While on, painting never resamples (a picture being scaled interactively).
    void SetFastPaint(bool on);
    QRectF GetTransformedBoundingRect() const;

    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // A new screen copy of `target` pixels; false when none could be made.
    bool Resample(const QSize& target, double ratio);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
