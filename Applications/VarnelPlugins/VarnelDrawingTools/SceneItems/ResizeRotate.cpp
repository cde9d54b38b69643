/*
 * Turns the drag of a handle into small rotations and resizes of a target. A press records the
 * mouse and the handle's origin as angle and length about the target's pivot; each move derives a
 * step from these records, applies it, may snap it to a 45-degree mark or to the original size,
 * and stores the new records for the next move. Apply is called once, on release, and only when
 * something changed. A move that returns early leaves the records alone, so the next one covers
 * its distance too.
 */
#include "ResizeRotate.h"

#include <VarnelDrawingTools/SceneItems/PolarPoint.h>
#include <VarnelDrawingTools/SceneItems/RotationPolicy.h>
#include <VarnelDrawingTools/SceneItems/ShapeGroupBase.h>

#include <VarnelUtil/DrawingTools/IResizeRotatable.h>
#include <VarnelUtil/Utils/Metrics.h>
#include <VarnelUtil/Utils/QtUtils.h>

#include <ZQtUtil/WidgetStyle.h>

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainterPathStroker>
#include <QToolButton>

#include <cmath>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {

QString TypeText(ResizerRotaterType type)
{
    switch (type) {
    case ResizerRotaterResize:
        return "Resize";
    case ResizerRotaterRotate:
        return "Rotate";
    case ResizerRotaterResizeRotate:
        break;
    }
    return "ResizeRotate";
}

// The distance from the nearest 45-degree mark, folded into 0..180.
double MarkDistance(double angle, int mark)
{
    double distance = std::abs(angle - mark);
    // 179 and -180 differ by 359 but lie 1 degree apart.
    if (distance > 180.0)
        distance = std::abs(distance - 360.0);
    return distance;
}

double Unwrapped(double angle)
{
    // Keeps angles around the half turn on one side: 179 and -179 become 179 and 181, both next to
    // the 180 mark.
    return angle < -160.0 ? angle + 360.0 : angle;
}

} // namespace

struct ResizeRotate::Impl
{
    bool pressed = false;
    // Whether the drag changed the target: a release without it has nothing to commit.
    bool moved = false;
    IResizeRotatable* target = nullptr;
    // Both are relative to the pivot as angle and length, and belong to the last move that was
    // carried out.
    PolarPoint lastMouse;
    PolarPoint lastOrigin;
    QPointF originPoint;
    ResizerRotaterType type = ResizerRotaterResize;
    Magnet magnet;
    // Does nothing by default, so the handlers call it without a check; a callback set later must
    // not be empty.
    std::function<void(bool)> stateChangeCallback = [](bool) {
    };
    QToolButton* button = nullptr;
};

ResizeRotate::ResizeRotate(ISceneItem* group, IResizeRotatable* target, ResizerRotaterType type,
                           const Positionable::Initializer& placement)
    : GraphicsProxyWidget(nullptr, {}), SceneGraphicsItemT<GraphicsProxyWidget>(group, nullptr),
      Positionable(*target->GetGraphicsGroup(), *this, placement), d(std::make_unique<Impl>())
{
    // The target must not be null: the initializer list has already asked it for its graphics
    // group.
    d->target = target;
    d->type = type;
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setFlag(QGraphicsItem::ItemIsMovable);
    d->button = new QToolButton;
    d->button->setObjectName(TypeText(type) + "ItemButton");
    if (type == ResizerRotaterRotate)
        d->button->setCursor(QCursor(QPixmap(":/VarnelUtil/Cursors/rotate.png")));
    setWidget(d->button);
    Util::ApplyWidgetStyle(d->button, TypeText(type), "SubStyle");
    // Comes after the style, which can change the button's size, because the origin is a fraction
    // of that size.
    SetOrigin();
}

ResizeRotate::~ResizeRotate() = default;

void ResizeRotate::AddCornerResizers(ShapeGroupBase* group)
{
    const double corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const auto& corner : corners) {
        Positionable::Initializer placement;
        placement.groupWidthToX = corner[0];
        placement.groupHeightToY = corner[1];
        // Minus half the button's own size centres it on the corner: for a 10 x 10 button the top
        // right one starts 5 left of the corner and 5 above it.
        placement.itemWidthToX = -0.5;
        placement.itemHeightToY = -0.5;
        placement.originX = 0.5;
        placement.originY = 0.5;
        group->AddItem(SceneItemCornerResizers, new ResizeRotate(group, group, ResizerRotaterResize, placement));
    }
}

QPointF ResizeRotate::GetOriginScenePosition() const
{
    const QRectF rect = boundingRect();
    const Initializer& placement = GetInitializer();
    return mapToScene(rect.right() * placement.originX, rect.bottom() * placement.originY);
}

void ResizeRotate::SetStateChangeCallback(const std::function<void(bool)>& callback)
{
    d->stateChangeCallback = callback;
}

void ResizeRotate::SetSubstyle(const QString& substyle)
{
    Util::ApplyWidgetStyle(d->button, substyle, "SubStyle");
    // The new style can give the button another size, which moves its origin.
    SetOrigin();
}

QPainterPath ResizeRotate::shape() const
{
    const QPainterPath whole = QGraphicsWidget::shape();
    QPainterPathStroker stroker;
    stroker.setWidth(1);
    return whole.subtracted(stroker.createStroke(whole));
}

QPointF ResizeRotate::Pivot() const
{
    const Initializer& placement = GetInitializer();
    // The anchor is the handle's place in the group as fractions, (1, 0) for the top right corner.
    // The target is asked anew each time, since a resize can move the pivot.
    return d->target->GetRotationPoint(d->type, QPointF(placement.groupWidthToX, placement.groupHeightToY));
}

void ResizeRotate::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The shape is trimmed at the edge, so a press on the outermost half unit is left to the items
    // beneath.
    if (d->pressed || !shape().contains(event->pos())) {
        event->ignore();
        return;
    }
    d->pressed = true;
    d->stateChangeCallback(true);
    d->originPoint = GetOriginScenePosition();
    const QPointF pivot = Pivot();
    d->lastMouse = PolarPoint(event->scenePos() - pivot);
    d->lastOrigin = PolarPoint(d->originPoint - pivot);
    d->magnet.Reset();
    GraphicsProxyWidget::mousePressEvent(event);
}

void ResizeRotate::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // Moves are dropped while the magnet is at work, so that they do not pull the target off the
    // mark at once.
    if (!d->pressed || d->magnet.IsMagnetizeInProcess())
        return;
    IResizeRotatable& target = *d->target;
    const QPointF m = event->scenePos();
    QPointF pivot = Pivot();
    PolarPoint cur(m - pivot);
    // From (100, 0) to (0, 110) about the pivot the mouse turns by 90 degrees and goes 10
    // outwards; the handle's origin gets the same turn and the same shift along the line from
    // pivot to mouse.
    const PolarPoint delta = cur - d->lastMouse;
    const QPointF fromPivot = m - pivot;
    const double length = std::hypot(fromPivot.x(), fromPivot.y());
    QPointF originNew = RotatePoint(d->originPoint, delta.angle(), pivot);
    // With the mouse exactly on the pivot there is no direction to shift in, and the division
    // would be by zero.
    if (length > 0)
        originNew += delta.radius() * fromPivot / length;
    PolarPoint o(originNew - pivot);
    const PolarPoint e = o - d->lastOrigin;

    // Taken before the target turns, to tell later whether this step came nearer to the mark.
    const double t = Unwrapped(target.GetCurrentRotation());
    const int u = SnapAngle(t, 8);
    const double b = MarkDistance(t, u);

    if (d->type != ResizerRotaterRotate) {
        const IMetrics& metrics = target.GetMetrics();
        // With a minimum diagonal of 20, shrinking to a radius of 9 is refused, but growing from 8
        // to 9 passes, so a target that is too small can still be enlarged. Above half the maximum
        // the step is refused in either direction.
        if (o.radius() < metrics.minDiagonal() / 2 && e.radius() < 0)
            return;
        if (o.radius() > metrics.maxDiagonal() / 2)
            return;
    }
    if (std::isnan(e.radius()) || std::isnan(e.angle()))
        return;

    // Has to be read before the resize, as the snap below compares the two distances.
    const QPointF before = target.GetDirectionToOriginalSize();
    if (((d->type & ResizerRotaterRotate) && e.angle() != 0) || ((d->type & ResizerRotaterResize) && e.radius() != 0))
        d->moved = true;
    if (d->type & ResizerRotaterRotate)
        target.Rotate(e.angle());
    if (d->type & ResizerRotaterResize)
        target.Resize(e.radius(), pivot);

    QGraphicsView& view = target.GetView();
    QPointF mouse = m;
    const IRotationPolicy& policy = GetRotationPolicy();
    if (policy.IsMagnetEnabled() && (d->type & ResizerRotaterRotate)) {
        const double l = Unwrapped(target.GetCurrentRotation());
        const int n = SnapAngle(l, 8);
        const double a = MarkDistance(l, n);
        const QPointF reach = view.viewportTransform().map(QPointF(o.radius(), 0));
        const QPointF lastReach = view.viewportTransform().map(QPointF(d->lastOrigin.radius(), 0));
        // Snaps only while approaching: with a threshold of 3, going from 86 to 88 degrees adds
        // the last 2, but going from 90 to 91 does not pull back, so the user can leave the mark.
        // The length must also have changed by less than a view pixel, so a real resize is not
        // caught.
        if (n == u && a < policy.GetMagnetThreshold() && a < b && std::abs(reach.x() - lastReach.x()) < 1) {
            target.Rotate(n - l);
            originNew = RotatePoint(originNew, n - l, pivot);
            const QPointF snapped = RotatePoint(mouse, n - l, pivot);
            o = PolarPoint(originNew - pivot);
            cur = PolarPoint(snapped - pivot);
            // The magnet gets the shift in view pixels, and the records follow the snapped point,
            // so the next step starts from there.
            d->magnet.Magnetize(view.mapFromScene(snapped) - view.mapFromScene(mouse));
            mouse = snapped;
        }
    }

    const QPointF after = target.GetDirectionToOriginalSize();
    const double scaleX = view.transform().m11();
    // Snaps only when this step came closer and less than 20 view pixels remain. With 30 before,
    // 10 after and a step of 4, the remainder is 4 * 10 / (30 - 10) = 2. The strict comparison
    // also keeps the divisor above zero.
    if (std::abs(before.x()) > 0.00001 && std::abs(after.x()) > 0.00001 && std::abs(before.x()) > std::abs(after.x()) &&
        std::abs(after.x()) < 20.0 / scaleX) {
        // The rest of the way to the original size, extrapolated from this step.
        const double k = e.radius() * std::abs(after.x()) / (std::abs(before.x()) - std::abs(after.x()));
        // The resize above can have moved the pivot.
        pivot = Pivot();
        target.Resize(k, pivot);
        const QPointF direction = originNew - pivot;
        originNew = ShiftPoint(originNew, k, direction);
        const QPointF snapped = ShiftPoint(mouse, k, direction);
        o = PolarPoint(originNew - pivot);
        cur = PolarPoint(snapped - pivot);
        d->magnet.Magnetize(view.mapFromScene(snapped) - view.mapFromScene(mouse));
    }

    d->originPoint = originNew;
    d->lastOrigin = o;
    d->lastMouse = cur;
    event->accept();
    GraphicsProxyWidget::mouseMoveEvent(event);
}

void ResizeRotate::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (d->pressed) {
        d->stateChangeCallback(false);
        // A plain click changes nothing and so commits nothing. The callback has already heard of
        // the end of the drag when Apply runs.
        if (d->moved)
            d->target->Apply();
        d->pressed = false;
        d->moved = false;
    }
    GraphicsProxyWidget::mouseReleaseEvent(event);
}

IPositionable* ResizeRotate::ToPositionable()
{
    return this;
}

const IPositionable* ResizeRotate::ToPositionable() const
{
    return this;
}

} // namespace Zantro::Varnel::VarnelDrawingTools
