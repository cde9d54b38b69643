/*
 * Builds one canvas group from a group record, creating an item for each member the factory
 * accepts and keeping its own copy of the record. Incoming records pass through SetShapeInfo,
 * which updates the members by id, measures the group unturned, then places it at its real angle.
 * Member positions come from fractions of the frame, less the group's own position.
 */
#include "ShapeGroupItem.h"

#include <VarnelDrawingTools/SceneItems/IShapeItem.h>

#include <VarnelUtil/DrawingTools/IGraphicsItem.h>
#include <VarnelUtil/DrawingTools/SceneItemFactory.h>
#include <VarnelUtil/Utils/Metrics.h>

#include <PictureCore/GroupInfo.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreShape.h>

#include <QCursor>
#include <QGraphicsScene>

#include <cmath>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {

// Smallest size of the group, 20 x 20; the diagonal is computed once, at construction.
class Metrics : public MetricsBase
{
public:
    Metrics() : MetricsBase(QSizeF(20, 20)), minDiagonal_(calculateDiagonal(QSizeF(20, 20))) {}
    double minDiagonal() const override { return minDiagonal_; }

private:
    double minDiagonal_;
};

// Brings an angle back to about -180 to 180. 190 gives fmod(370, 360) - 180 = -170, and -190 is
// first raised to 170. The small tolerance lets values a rounding error past 180 through
// unchanged, so they don't flip sign.
double WrappedAngle(double a)
{
    if (a > -180.00001 && a < 180.00001)
        return a;
    while (a < -180.0)
        a += 360.0;
    return std::fmod(a + 180.0, 360.0) - 180.0;
}

// A shape that is also a drawer answers with its current image frame, others with their shape
// frame.
Conf::FrameInfo ImageFrame(const PictureCore::IPictureCoreShape& shape)
{
    const auto* drawer = dynamic_cast<const PictureCore::IPictureCoreDrawer*>(&shape);
    return drawer ? drawer->GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT)
                  : shape.GetShapeFrame();
}

// Places a member shape from its record, relative to the group's position.
void PlaceChild(QGraphicsItem& child, const PictureCore::ShapeInfoBase& record, const Conf::FrameInfo& frame,
                const QPointF& groupPos)
{
    // The record holds the centre as a fraction of the frame, while setPos wants the item's
    // origin. With a frame width of 800, x 0.25, a centre at 50 and the group at 120, the item
    // goes to 200 - 50 - 120 = 30, so its centre lies at 80 inside the group.
    const QPointF c = child.boundingRect().center();
    child.setTransformOriginPoint(c);
    child.setPos(frame.width * record.GetPosition().x - c.x() - groupPos.x(),
                 frame.height * record.GetPosition().y - c.y() - groupPos.y());
    child.setRotation(record.GetPosition().angle);
}

} // namespace

QRectF GetShapeBoundingRegion(const IGraphicsItem* item)
{
    const QGraphicsItem* graphics = item->GetGraphics();
    return graphics->boundingRegion(graphics->sceneTransform()).boundingRect();
}

struct ShapeGroupItem::Impl
{
    explicit Impl(const PictureCore::GroupInfo& record) : info(record) {}

    // An own copy, which SetShapeInfo overwrites in place, so pointers from GetShapeInfo stay
    // valid as long as the item lives.
    PictureCore::GroupInfo info;
    Metrics metrics;
    // In the group's coordinates, with the top-left corner at 0,0.
    QRectF bounds;
};

ShapeGroupItem::ShapeGroupItem(QGraphicsView& view, PictureCore::IPictureCoreShape& shape,
                               const PictureCore::GroupInfo& record, QGraphicsItem* parent)
    : ShapeGroupBase(view, shape, parent), d(std::make_unique<Impl>(record))
{
    AddCornerHandles();

    const Conf::FrameInfo frame = ImageFrame(shape);
    for (const PictureCore::ShapeInfo& member : d->info.children) {
        ISceneItem* item = SceneItemFactory::CreateShape(member, this);
        // A member without an item stays in the record but is not drawn.
        if (!item)
            continue;
        AddItem(SceneItemShape, item);
        if (IShapeItem* shapeItem = item->ToShapeItem()) {
            shapeItem->SetShapeInfo(*member.GetImpl());
            shapeItem->SetParameter(0.0);
        }
        // The group has no position yet, hence the zero offset.
        PlaceChild(*item->ToGraphicsItem()->GetGraphics(), *member.GetImpl(), frame, QPointF());
        d->bounds |= GetShapeBoundingRegion(item->ToGraphicsItem());
    }
    d->bounds.moveTo(0, 0);
    // Measures and places the group again from the record. If the record is not present this stops
    // early, and the bounds gathered above remain.
    SetShapeInfo(record);
}

ShapeGroupItem::~ShapeGroupItem() = default;

QRectF ShapeGroupItem::boundingRect() const
{
    return d->bounds;
}

QPainterPath ShapeGroupItem::shape() const
{
    QPainterPath path;
    // The whole rectangle takes hits, gaps between members included, with one unit to spare on
    // each side: 100 x 50 becomes 102 x 52.
    path.addRect(boundingRect().adjusted(-1, -1, 1, 1));
    return path;
}

const IMetrics& ShapeGroupItem::GetMetrics() const
{
    return d->metrics;
}

void ShapeGroupItem::Rotate(double degrees)
{
    PictureCore::PositionType position = d->info.GetPosition();
    // Wrapped before it is stored, so 170 turned by 20 is kept as -170.
    position.angle = WrappedAngle(position.angle + degrees);
    d->info.SetPosition(position);
    RotateGroup(position.angle);
}

void ShapeGroupItem::Resize(QSizeF, QPointF) {}

void ShapeGroupItem::Resize(double, QPointF) {}

void ShapeGroupItem::Close()
{
    // Must precede Apply, so that the committed record already says the shape is gone.
    d->info.SetPresent(false);
    hide();
    Apply();
    emit itemClosed();
}

void ShapeGroupItem::SetShapeInfo(const PictureCore::ShapeInfoBase& info)
{
    const auto* group = info.As<PictureCore::GroupInfo>();
    if (!group)
        return;
    d->info = *group;
    setVisible(d->info.IsPresent());
    // A record that is not present only hides the group; members and bounds keep their last state.
    if (!d->info.IsPresent())
        return;
    for (const PictureCore::ShapeInfo& member : d->info.children) {
        for (ISceneItem* child : GetItems(SceneItemShape)) {
            IShapeItem* shapeItem = child->ToShapeItem();
            // Members are matched by id, not by order; one without an item is passed over.
            if (shapeItem && shapeItem->GetShapeInfo() && shapeItem->GetShapeInfo()->GetId() == member->GetId()) {
                shapeItem->SetShapeInfo(*member.GetImpl());
                break;
            }
        }
    }
    // The bounds are those of the unturned group, so that the handles keep their places.
    PictureCore::PositionType position = d->info.GetPosition();
    const double angle = position.angle;
    position.angle = 0.0;
    d->info.SetPosition(position);
    try {
        SetPosition();
        QRectF bounds;
        for (ISceneItem* child : GetItems(SceneItemShape))
            bounds |= GetShapeBoundingRegion(child->ToGraphicsItem());
        // Qt needs this call before boundingRect() starts to return another value, or its scene
        // index goes stale.
        prepareGeometryChange();
        d->bounds = bounds.translated(-bounds.topLeft());
    } catch (...) {
        // Puts the angle back before passing the exception on, so a failed measurement doesn't
        // leave the record unturned.
        position.angle = angle;
        d->info.SetPosition(position);
        throw;
    }
    position.angle = angle;
    d->info.SetPosition(position);
    // The second placement uses the new bounds and the real angle.
    SetPosition();
    SetStackOrder(d->info.GetZValue());
}

PictureCore::ShapeInfoBase* ShapeGroupItem::GetShapeInfo()
{
    return &d->info;
}

const PictureCore::ShapeInfoBase* ShapeGroupItem::GetShapeInfo() const
{
    return &d->info;
}

void ShapeGroupItem::SetEnabled(bool enabled)
{
    ShapeGroupBase::SetEnabled(enabled);
    const auto apply = [this](QGraphicsItem* item) {
        // Asks for the state after the base class has handled the call instead of relying on the
        // argument.
        if (IsEnabled())
            item->setCursor(Qt::SizeAllCursor);
        else
            item->unsetCursor();
    };
    apply(this);
    for (ISceneItem* child : GetItems(SceneItemShape))
        apply(child->ToGraphicsItem()->GetGraphics());
}

void ShapeGroupItem::SetOpacity(int) {}

void ShapeGroupItem::SetRenderingStarted(bool) {}

void ShapeGroupItem::SetRotation(int degrees)
{
    // An absolute angle, unlike the step that Rotate adds.
    SetRecordAngle(degrees);
}

void ShapeGroupItem::SetChildrenPosition()
{
    const Conf::FrameInfo frame = GetCoreShape().GetShapeFrame();
    // Must already be the group's new position, since the members are placed relative to it.
    const QPointF groupPos = pos();
    ForeachItem([&](SceneItemType, ISceneItem* child) {
        // Children that can position themselves do so; the rest are placed from their records.
        if (const IPositionable* positionable = child->ToPositionable()) {
            positionable->SetPosition();
            return;
        }
        const IShapeItem* shapeItem = child->ToShapeItem();
        if (shapeItem && shapeItem->GetShapeInfo())
            PlaceChild(*child->ToGraphicsItem()->GetGraphics(), *shapeItem->GetShapeInfo(), frame, groupPos);
    });
}

} // namespace Zantro::Varnel::VarnelDrawingTools
