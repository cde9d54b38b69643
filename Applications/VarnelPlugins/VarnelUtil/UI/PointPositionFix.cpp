#include "PointPositionFix.h"

#include <QPointF>
#include <QTransform>

namespace Zantro::Varnel {

QPointF GetPointPositionFix(const QPointF& reference, const QTransform& transform, const QPointF& point)
{
    // Both axes test the horizontal scale, as the canvas zooms uniformly.
    const bool zoomed = transform.m11() > 1.0;
    return QPointF(zoomed && point.x() > reference.x() ? 1 : 0, zoomed && point.y() > reference.y() ? 1 : 0);
}

QPointF FixMapPointHack(const QPointF& reference, const QTransform& transform, const QPointF& point)
{
    const QPointF fix = GetPointPositionFix(reference, transform, point);
    return transform.map(point + fix) - fix;
}

} // namespace Zantro::Varnel
