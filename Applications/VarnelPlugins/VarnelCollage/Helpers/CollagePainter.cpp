/*
 * Draws the collage background, taking its shape and colour from the layout helper. Paint builds
 * the frame path, and MapPathToView turns it into viewport pixels when a view is set and no output
 * rendering is running; otherwise the path stays as it is. Paint and MapPathToView both ask
 * MapsToView, so the path and the painter's transform always agree.
 */
#include "CollagePainter.h"

#include <VarnelCollage/Helpers/CollageColor.h>
#include <VarnelCollage/Helpers/ICollageHelper.h>

#include <PictureCore/CollageInfo.h>

#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>

namespace Zantro::Varnel::VarnelCollage {

struct CollagePainter::Impl
{
    QGraphicsView* view = nullptr;
    ICollageHelper* helper = nullptr;
    bool rendering = false;
};

CollagePainter::CollagePainter(QGraphicsView* view, ICollageHelper* helper) : d(std::make_unique<Impl>())
{
    d->view = view;
    d->helper = helper;
}

CollagePainter::~CollagePainter() = default;

void CollagePainter::SetRenderingStarted(bool started)
{
    d->rendering = started;
}

bool CollagePainter::MapsToView() const
{
    return d->view && !d->rendering;
}

void CollagePainter::MapPathToView(QPainterPath& path) const
{
    if (!MapsToView())
        return;
    QRectF bounds = path.boundingRect();
    // An empty path cannot be stretched onto pixels; there is nothing to draw either.
    if (bounds.isEmpty())
        return;
    const QGraphicsView& view = *d->view;
    // Mapping a point gives whole pixels, while mapping a path keeps fractions. The size is
    // therefore taken from two mapped points, after moving the path to the scene's origin, and the
    // mapped path is stretched to it. At a scale of 1/3 with the origin on a whole pixel, a 200
    // wide frame maps to 66.67 and is stretched to 67.
    const QPoint origin = view.mapFromScene(QPointF(0, 0));
    const QPoint topLeft = view.mapFromScene(bounds.topLeft());
    path.translate(-bounds.topLeft());
    bounds.translate(-bounds.topLeft());
    const QPoint bottomRight = view.mapFromScene(bounds.bottomRight());
    const int dx = bottomRight.x() - origin.x();
    const int dy = bottomRight.y() - origin.y();
    path = view.mapFromScene(path);
    const QRectF mapped = path.boundingRect();
    if (mapped.isEmpty())
        return;
    // The path must start at zero before the stretch, or the scaling would shift it as well.
    path.translate(-mapped.topLeft());
    path = QTransform(dx / mapped.width(), 0, 0, dy / mapped.height(), 0, 0).map(path);
    // At the pixel the view maps the top-left corner to, so every edge is on a whole pixel even
    // when the scene's origin falls between two.
    path.translate(topLeft);
}

void CollagePainter::Paint(QPainter* painter)
{
    // Qt 5.15 folds high-quality antialiasing into Antialiasing.
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath path;
    path.addRect(d->helper->GetRect());
    MapPathToView(path);
    if (!d->view) {
        for (const QPainterPath& cell : d->helper->GetCellPaths())
            path -= cell;
    }
    const QColor color = ToQColor(d->helper->GetCollageInfo()->backgroundColor);
    QPen pen(color);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setWidthF(0.1);
    painter->setPen(pen);
    painter->setBrush(QBrush(color, Qt::SolidPattern));
    // The path is already in viewport pixels, so the painter's own transform would map it a second
    // time. It isn't restored here, nor are the pen, brush and hints.
    if (MapsToView())
        painter->setTransform(QTransform(1, 0, 0, 1, 0, 0));
    painter->drawPath(path);
}

} // namespace Zantro::Varnel::VarnelCollage
