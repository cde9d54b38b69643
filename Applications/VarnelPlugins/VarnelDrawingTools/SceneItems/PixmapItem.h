#pragma once

#include <VarnelDrawingTools/SceneItems/SceneGraphicsItemT.h>

#include <QGraphicsPixmapItem>

#include <memory>

namespace Zantro::Varnel::VarnelDrawingTools {

// A picture on the canvas that, when the view shows it at another size than 1:1, paints a copy
// the engine's resizer resampled to the exact screen size, kept until the pixmap or the size
// changes. Small pixmaps, 1:1, fast paint and zooms past the viewport paint as Qt does.
// The copy of a large pixmap is made off the GUI thread, so that a paint costs what the screen
// holds: until it is there the item paints its last copy scaled, or the pixmap as Qt scales it.
class VARNELDRAWINGTOOLS_EXPORT PixmapItem : public SceneGraphicsItemT<QGraphicsPixmapItem>
{
public:
    // group: the shape group the item belongs to, or null.
    PixmapItem(ISceneItem* group, const QPixmap& pixmap, QGraphicsItem* parent = nullptr);
    ~PixmapItem() override;

    // Forces a new screen copy on the next paint, even for a pixmap of the same size. The hit
    // shape is Qt's own again until SetHitShape gives one for the new pixmap.
    virtual void SetPixmap(const QPixmap& pixmap);
    // The hit shape in the pixmap's coordinates, traced once by the item's shape provider: Qt's
    // own traces the whole pixmap's mask at the first hit after each new pixmap, which on a
    // large picture holds the window up.
    void SetHitShape(const QPainterPath& path);
    // While on, painting never resamples (a picture being scaled interactively).
    void SetFastPaint(bool on);
    QRectF GetTransformedBoundingRect() const;

    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // A new screen copy of `target` pixels, made here; a null one when it cannot be made.
    void Resample(const QSize& target, double ratio);
    // The same, made off the GUI thread; the item repaints when it is there.
    void ResampleInBackground(const QSize& target, double ratio);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
