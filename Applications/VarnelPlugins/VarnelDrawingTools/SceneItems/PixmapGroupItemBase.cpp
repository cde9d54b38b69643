/*
 * Lets a picture on the canvas be moved, scaled, rotated and reset, while an external shape record
 * keeps the lasting values. The record stores the centre as fractions of the frame and the angle
 * in degrees; the scale is reached through a separate pointer. Resizing first shifts the stored
 * centre, then goes through SetScaleImpl, which updates scale, picture transform and placement in
 * that order. The provider, record and scale are borrowed pointers and must be set before the
 * group is placed, scaled or rotated.
 */
#include "PixmapGroupItemBase.h"

#include <VarnelDrawingTools/SceneItems/BorderResizer.h>
#include <VarnelDrawingTools/SceneItems/IPositionable.h>
#include <VarnelDrawingTools/SceneItems/IShapeProvider.h>
#include <VarnelDrawingTools/SceneItems/ResizeRotate.h>

#include <VarnelUtil/DrawingTools/UIDefaultValue.h>
#include <VarnelUtil/Utils/Metrics.h>
#include <VarnelUtil/Utils/QtUtils.h>

#include <PictureCore/IPictureCoreDrawer.h>

#include <QAction>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>

#include <algorithm>
#include <cmath>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {

constexpr double MAX_SIDE = 8000.0;

class Metrics : public MetricsBase
{
public:
    explicit Metrics(const QGraphicsItemGroup* group) : MetricsBase(QSizeF(1, 1)), group_(group)
    {
        minSize_ = QSizeF(2, 2);
    }
    QSizeF size() const override { return group_->boundingRect().size(); }
    double minDiagonal() const override { return calculateDiagonal(minSize_); }

private:
    const QGraphicsItemGroup* group_;
};

// Brings an angle into -180 to 180 degrees: 190 becomes fmod(370, 360) - 180 = -170. The early
// return with its small tolerance keeps 180 as it is, where the formula would flip it to -180.
double WrappedAngle(double a)
{
    if (a > -180.00001 && a < 180.00001)
        return a;
    while (a < -180.0)
        a += 360.0;
    return std::fmod(a + 180.0, 360.0) - 180.0;
}

} // namespace

struct PixmapGroupItemBase::Impl
{
    explicit Impl(const QGraphicsItemGroup* group) : metrics(group) {}

    Metrics metrics;
    IShapeProvider* shapeProvider = nullptr;
    PictureCore::ShapeInfoBase* infoBase = nullptr;
    PictureCore::ScaleType* infoScale = nullptr;
    QPointer<QAction> resetSizeAction;
};

PixmapGroupItemBase::PixmapGroupItemBase(QGraphicsView& view, PictureCore::IPictureCoreDrawer& drawer,
                                         QGraphicsItem* parent)
    : ShapeGroupBase(view, drawer, parent), d(std::make_unique<Impl>(this))
{
    d->resetSizeAction = new QAction(this);

    Positionable::Initializer above;
    above.groupWidthToX = 0.5;
    above.itemWidthToX = -0.5;
    above.itemHeightToY = -1;
    above.originX = 0.5;
    above.originY = 1;
    auto* rotate = new ResizeRotate(this, this, ResizerRotaterRotate, above);
    AddItem(SceneItemPixmapRotate, rotate);
    rotate->setZValue(UIDefaultValue::ZValue::RotateItem);

    BorderResizer::AddSideResizers(this);
    ResizeRotate::AddCornerResizers(this);

    QMenu& menu = GetContextMenu();
    for (QAction* action : menu.actions())
        menu.removeAction(action);
    d->resetSizeAction->setText("Reset size");
    d->resetSizeAction->setProperty("actionTitle", QString("Reset size"));
    menu.addAction(d->resetSizeAction);
    connect(d->resetSizeAction, &QAction::triggered, this, &PixmapGroupItemBase::ResetSize);
    UpdateContextMenuTitles();
}

PixmapGroupItemBase::~PixmapGroupItemBase() = default;

void PixmapGroupItemBase::SetShapeProvider(IShapeProvider* provider)
{
    d->shapeProvider = provider;
}

void PixmapGroupItemBase::SetInfoBase(PictureCore::ShapeInfoBase* info)
{
    d->infoBase = info;
}

void PixmapGroupItemBase::SetInfoScale(PictureCore::ScaleType* scale)
{
    d->infoScale = scale;
}

QAction* PixmapGroupItemBase::GetResetSizeAction() const
{
    return d->resetSizeAction;
}

QRectF PixmapGroupItemBase::boundingRect() const
{
    // The constructor adds the handles before a provider can be set, so a missing provider has to
    // give an empty rectangle.
    return d->shapeProvider ? d->shapeProvider->GetBoundingRect() : QRectF();
}

const IShapeProvider& PixmapGroupItemBase::GetShapeProvider() const
{
    return *d->shapeProvider;
}

const QGraphicsScene& PixmapGroupItemBase::GetScene() const
{
    return *scene();
}

QPointF PixmapGroupItemBase::GetPosition() const
{
    return pos();
}

PictureCore::ScaleType PixmapGroupItemBase::GetScale() const
{
    return *d->infoScale;
}

double PixmapGroupItemBase::GetRotation() const
{
    return d->infoBase->GetPosition().angle;
}

const IMetrics& PixmapGroupItemBase::GetMetrics() const
{
    return d->metrics;
}

void PixmapGroupItemBase::ScaleChanged() {}

PictureCore::ScaleType PixmapGroupItemBase::ComputeScale(QSizeF target) const
{
    const QRectF item = d->shapeProvider->GetItemRect();
    // The scale is relative to the unscaled picture: an 800 x 600 picture brought to 400 x 600
    // gets 0.5 and 1. The picture must not be empty, as its sides are the divisors.
    return {target.width() / item.width(), target.height() / item.height()};
}

void PixmapGroupItemBase::TransBoundableUpdate() {}

void PixmapGroupItemBase::SetPosition(const Conf::FrameInfo& frame)
{
    GetCoreShape().SetShapeFrame(frame);
    const QPointF c = boundingRect().center();
    setTransformOriginPoint(c);
    const QPointF centre(frame.width * d->infoBase->GetPosition().x, frame.height * d->infoBase->GetPosition().y);
    SetRotationPointValue(centre);
    // Puts the centre, not the corner, on the stored place: in a 1920 x 1080 frame, x = 0.5 and y
    // = 0.25 give (960, 270), and a 400 x 200 bounding rectangle at the origin goes to (760, 170).
    setPos(centre - c);
    RepositionAndRotate();
}

void PixmapGroupItemBase::RepositionAndRotate()
{
    ForeachItem([](SceneItemType, ISceneItem* item) {
        if (const IPositionable* positionable = item->ToPositionable())
            positionable->SetPosition();
    });
    RotateGroup(d->infoBase->GetPosition().angle);
}

void PixmapGroupItemBase::SetScaleImpl(const PictureCore::ScaleType& scale)
{
    // Qt requires this call before boundingRect changes, or the scene's index keeps the old
    // bounds.
    prepareGeometryChange();
    *d->infoScale = scale;
    d->shapeProvider->SetTransform(QTransform::fromScale(scale.x, scale.y));
    ShapeGroupBase::SetPosition();
    TransBoundableUpdate();
    // Reset is offered only while the scale differs from the default.
    d->resetSizeAction->setEnabled(*d->infoScale != PictureCore::ScaleType{});
    ScaleChanged();
}

void PixmapGroupItemBase::ResetSize()
{
    *d->infoScale = PictureCore::ScaleType{};
    SetScaleImpl(*d->infoScale);
    RepositionAndRotate();
    Apply();
}

void PixmapGroupItemBase::Resize(double delta, QPointF fixedPoint)
{
    const QRectF r = boundingRect();
    if (delta > 0 && std::max(r.width(), r.height()) >= MAX_SIDE)
        return;
    // delta is a change of the diagonal, and this adds its share of the width: 400 x 300 with
    // delta 50 gives 50 / 1.25 = 40, so the width becomes 440, the scale grows by 1.1 and the
    // diagonal goes from 500 to 550.
    const double width = r.width() + delta / std::sqrt(std::pow(r.height() / r.width(), 2) + 1);
    if (width < 1)
        return;
    // The centre moves by half the change of the diagonal, along the line from fixedPoint to the
    // rotation point. The refusals above come first, so a rejected resize leaves the stored
    // position alone.
    const QPointF shift = ShiftPoint(QPointF(), delta * 0.5, GetRotationPoint(ResizerRotaterRotate, {}) - fixedPoint);
    const QRectF sceneRect = scene()->sceneRect();
    d->infoBase->Offset(shift.x() / sceneRect.width(), shift.y() / sceneRect.height());
    SetScaleImpl(GetScale() * (std::min(MAX_SIDE, width) / r.width()));
}

void PixmapGroupItemBase::Resize(QSizeF delta, QPointF reference)
{
    QRectF r = boundingRect();
    if ((delta.width() > 0 || delta.height() > 0) && std::max(r.width(), r.height()) >= MAX_SIDE)
        return;
    r.moveTo(0, 0);
    QRectF grown = r.adjusted(0, 0, delta.width(), delta.height());
    grown.setWidth(std::min(grown.width(), MAX_SIDE));
    grown.setHeight(std::min(grown.height(), MAX_SIDE));
    const QPointF c = r.center();
    const double sx = delta.width() * (reference.x() - c.x()) < 0 ? -1.0 : 1.0;
    const double sy = delta.height() * (reference.y() - c.y()) < 0 ? -1.0 : 1.0;
    // The size change lies along the picture's own axes, the stored position along the scene's: at
    // 90 degrees, widening by 20 moves the centre 10 vertically.
    const QPointF v =
        RotatePoint(QPointF(delta.width() * sx, delta.height() * sy), d->infoBase->GetPosition().angle, QPointF());
    const QRectF sceneRect = scene()->sceneRect();
    d->infoBase->Offset(v.x() * 0.5 / sceneRect.width(), v.y() * 0.5 / sceneRect.height());
    SetScaleImpl(ComputeScale(grown.size()));
}

void PixmapGroupItemBase::Rotate(double degrees)
{
    const double a = WrappedAngle(rotation() + degrees);
    // The whole position is read, changed and written back, so that x and y survive a change of
    // angle.
    PictureCore::PositionType position = d->infoBase->GetPosition();
    position.angle = a;
    d->infoBase->SetPosition(position);
    RotateGroup(a);
    TransBoundableUpdate();
}

void PixmapGroupItemBase::SetRotation(int degrees)
{
    PictureCore::PositionType position = d->infoBase->GetPosition();
    position.angle = degrees;
    d->infoBase->SetPosition(position);
    ShapeGroupBase::SetPosition();
}

void PixmapGroupItemBase::Move(int dx, int dy)
{
    ShapeGroupBase::Move(dx, dy);
    if (dx != 0 || dy != 0)
        TransBoundableUpdate();
}

QPointF PixmapGroupItemBase::GetRotationPoint(ResizerRotaterType type, QPointF anchor) const
{
    if (type & ResizerRotaterRotate)
        return ShapeGroupBase::GetRotationPoint(type, anchor);
    // A resize handle is paired with the point opposite to it: anchor (0, 0) gives the bottom
    // right corner, anchor (1, 0.5) the middle of the left edge.
    const QRectF r = boundingRect();
    return mapToScene(r.width() * (1 - anchor.x()), r.height() * (1 - anchor.y()));
}

QPointF PixmapGroupItemBase::GetDirectionToOriginalAspect() const
{
    const PictureCore::ScaleType s = GetScale();
    if (std::abs(s.x - s.y) <= 0.00001)
        return {};
    // Each component alone restores the aspect: a 100 x 50 picture at scale (2, 1) gives (-100,
    // 50), so either the width drops from 200 to 100 or the height grows from 50 to 100.
    const QRectF item = d->shapeProvider->GetItemRect();
    return {item.width() * (s.y - s.x), item.height() * (s.x - s.y)};
}

QPointF PixmapGroupItemBase::GetDirectionToOriginalSize() const
{
    const PictureCore::ScaleType s = GetScale();
    // Answers only while the aspect is intact, so at most one of the two directions is non-null. A
    // 100 x 50 picture at scale 2 gives (-100, -50).
    if (std::abs(s.x - s.y) > 0.00001)
        return {};
    const QRectF item = d->shapeProvider->GetItemRect();
    return {item.width() * (1 - s.x), item.height() * (1 - s.y)};
}

void PixmapGroupItemBase::SetEnabled(bool enabled)
{
    ShapeGroupBase::SetEnabled(enabled);
    if (IsEnabled())
        setCursor(Qt::SizeAllCursor);
    else
        unsetCursor();
}

void PixmapGroupItemBase::SetOpacity(int) {}

void PixmapGroupItemBase::Close()
{
    // The record is marked absent before Apply, and itemClosed comes last, when the group is
    // already hidden. The item is not deleted here.
    d->infoBase->SetPresent(false);
    hide();
    Apply();
    emit itemClosed();
}

void PixmapGroupItemBase::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (IsEnabled())
        GetContextMenu().exec(event->screenPos());
}

void PixmapGroupItemBase::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    ShapeGroupBase::mouseMoveEvent(event);
    TransBoundableUpdate();
}

} // namespace Zantro::Varnel::VarnelDrawingTools
