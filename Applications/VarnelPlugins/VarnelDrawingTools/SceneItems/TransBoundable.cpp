/*
 * Works out where a turned picture lies in its scene and whether it sticks out. IsInside refills
 * the cache after Update; HasRegion and GetTransBoundRect only read it, so call IsInside before
 * them.
 */
#include "TransBoundable.h"

#include <VarnelDrawingTools/SceneItems/IShapeProvider.h>
#include <VarnelDrawingTools/SceneItems/ITransformProvider.h>

#include <QColor>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QRegion>

namespace Zantro::Varnel::VarnelDrawingTools {

struct TransBoundable::Cache
{
    const ITransformProvider* provider = nullptr;
    QPainterPath outline;
    QRectF bounds;
    bool valid = false;
};

TransBoundable::TransBoundable(const ITransformProvider* provider) : d(std::make_unique<Cache>())
{
    d->provider = provider;
}

TransBoundable::~TransBoundable() = default;

void TransBoundable::Update()
{
    // The old outline and bounds stay readable until IsInside replaces them.
    d->valid = false;
}

QColor TransBoundable::GetPadColor() const
{
    return Qt::transparent;
}

bool TransBoundable::IsInside() const
{
    const QRectF rect = d->provider->GetScene().sceneRect();
    if (!d->valid) {
        const QPainterPath shape = d->provider->GetShapeProvider().GetShape();
        const QPointF c = shape.boundingRect().center();
        const QPointF p = d->provider->GetPosition();
        QTransform turn;
        turn.rotate(d->provider->GetRotation());
        // Turns the shape about its own centre, then moves it by the position. A 100 x 40 shape at
        // 0,0, turned by 90 and moved by 10,10, covers x 40 to 80 and y -20 to 80.
        const QTransform transform =
            QTransform::fromTranslate(-c.x(), -c.y()) * turn * QTransform::fromTranslate(p.x() + c.x(), p.y() + c.y());
        const QPainterPath mapped = transform.map(shape);
        const QRectF bounds = mapped.boundingRect();
        // Decided before the margins are added, so a shape whose margins alone stick out has no
        // outline.
        d->outline = rect.contains(bounds) ? QPainterPath() : mapped;
        const CropInfo margins = d->provider->GetShapeProvider().GetRectAdjustment();
        d->bounds = bounds.adjusted(-margins.left, -margins.top, margins.right, margins.bottom);
        d->valid = true;
    }
    return rect.contains(d->bounds);
}

bool TransBoundable::HasRegion() const
{
    return d->outline.elementCount() > 0;
}

QRegion TransBoundable::GetRegion() const
{
    if (IsInside())
        return {};
    return QRegion(d->outline.toFillPolygon().toPolygon());
}

QRectF TransBoundable::GetTransBoundRect() const
{
    return d->bounds;
}

} // namespace Zantro::Varnel::VarnelDrawingTools
