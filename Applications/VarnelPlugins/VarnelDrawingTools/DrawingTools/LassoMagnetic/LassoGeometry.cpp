/*
 * Measures the orientation of closed pixel outlines and keeps handle widgets centred and
 * screen-sized under zoom; the functions hold no state of their own.
 */
#include "LassoGeometry.h"

#include <VarnelUtil/UI/PointPositionFix.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGraphicsWidget>

namespace Zantro::Varnel::VarnelDrawingTools {

std::int64_t DoubledSignedArea(const QPolygon& polygon)
{
    if (polygon.isEmpty())
        return 0;
    // For the square (0,0), (10,0), (10,10), (0,10) the terms are 0, 0, 0 and 20 * -10, so the sum
    // is -200: twice the area of 100, and negative.
    const auto term = [](const QPoint& p, const QPoint& q) {
        return (std::int64_t(p.y()) + q.y()) * (std::int64_t(p.x()) - q.x());
    };
    std::int64_t sum = term(polygon.first(), polygon.last());
    for (int i = 1; i < polygon.size(); ++i)
        sum += term(polygon[i], polygon[i - 1]);
    return sum;
}

bool IsNegativeOrientation(std::int64_t doubledSignedArea)
{
    return doubledSignedArea < 0;
}

bool IsNegativeOrientation(const QPolygon& polygon)
{
    return IsNegativeOrientation(DoubledSignedArea(polygon));
}

void PlaceItemAt(const QPointF& point, QGraphicsWidget* item)
{
    QGraphicsScene* scene = item->scene();
    if (!scene || scene->views().isEmpty())
        return;
    const QGraphicsView* view = scene->views().first();
    const QSizeF size = item->size();
    const QPointF origin(size.width() * 0.5, size.height() * 0.5);
    // Scaling about the centre leaves the centre in place, so subtracting the unscaled half size
    // below stays right at zoom 2, where the scale is 0.5.
    item->setTransformOriginPoint(origin);
    item->setScale(1.0 / view->transform().m11());
    item->setPos(point - origin + GetPointPositionFix(view->sceneRect().center(), view->transform(), point));
}

} // namespace Zantro::Varnel::VarnelDrawingTools
