/*
 * Turns the drag of a border handle into size changes of its target. A press records the grabbed
 * spot, and each move converts the pointer's offset into growth, clamps it to the target's limits
 * and resizes. When the result comes close to the original aspect ratio, a second resize closes
 * the gap and the magnet is engaged. The release commits through Apply. The handle's type bits
 * decide which axes grow, which edge stays put and which cursor is shown.
 */
#include "BorderResizer.h"

#include <VarnelDrawingTools/SceneItems/ShapeGroupBase.h>

#include <VarnelUtil/DrawingTools/IResizeRotatable.h>
#include <VarnelUtil/Utils/Metrics.h>
#include <VarnelUtil/Utils/QtUtils.h>

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QToolButton>

#include <cmath>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {

// The arguments are fractions of the group's size, so (1, 0.5) is the middle of the right side.
// The -0.5 item factors shift the handle back by half its own size to centre it there.
Positionable::Initializer Centred(double groupWidthToX, double groupHeightToY)
{
    Positionable::Initializer placement;
    placement.groupWidthToX = groupWidthToX;
    placement.groupHeightToY = groupHeightToY;
    placement.itemWidthToX = -0.5;
    placement.itemHeightToY = -0.5;
    placement.originX = 0.5;
    placement.originY = 0.5;
    return placement;
}

} // namespace

struct BorderResizer::Impl
{
    IResizeRotatable* target = nullptr;
    BorderResizerType type = BorderResizerLeft;
    bool pressed = false;
    // Whether the drag changed the target: a release without it has nothing to commit.
    bool moved = false;
    bool enabled = true;
    QPointF pressPos;
    Magnet magnet;
    QToolButton* button = nullptr;

    // Sign of outward motion on each axis, 0 where the handle does not stretch. Dragging a left
    // handle 5 to the left gives -5 * -1 = 5 of growth.
    int ex() const { return type & BorderResizerRight ? 1 : type & BorderResizerLeft ? -1 : 0; }
    int ey() const { return type & BorderResizerBottom ? 1 : type & BorderResizerTop ? -1 : 0; }
};

BorderResizer::BorderResizer(ISceneItem* group, IResizeRotatable* target, BorderResizerType type,
                             const Positionable::Initializer& placement)
    : GraphicsProxyWidget(nullptr, {}), SceneGraphicsItemT<GraphicsProxyWidget>(group, nullptr),
      Positionable(*target->GetGraphicsGroup(), *this, placement), d(std::make_unique<Impl>())
{
    d->target = target;
    d->type = type;
    d->button = new QToolButton;
    d->button->setObjectName("BorderRectItem");
    setWidget(d->button);
    // The group becomes the parent item and so owns the handle, which is why the Add functions can
    // create handles with a bare new.
    target->GetGraphicsGroup()->addToGroup(this);
    setFlag(QGraphicsItem::ItemIsMovable);
    SetOrigin();
    updateCursor(0.0);
}

BorderResizer::~BorderResizer() = default;

void BorderResizer::AddSideResizers(ShapeGroupBase* group)
{
    const std::pair<BorderResizerType, Positionable::Initializer> sides[] = {
        {BorderResizerLeft, Centred(0, 0.5)},
        {BorderResizerRight, Centred(1, 0.5)},
        {BorderResizerTop, Centred(0.5, 0)},
        {BorderResizerBottom, Centred(0.5, 1)},
    };
    for (const auto& [type, placement] : sides)
        group->AddItem(SceneItemBorderResizers, new BorderResizer(group, group, type, placement));
}

void BorderResizer::AddCornerResizers(ShapeGroupBase* group)
{
    const std::pair<BorderResizerType, Positionable::Initializer> corners[] = {
        {BorderResizerTopLeft, Centred(0, 0)},
        {BorderResizerTopRight, Centred(1, 0)},
        {BorderResizerBottomLeft, Centred(0, 1)},
        {BorderResizerBottomRight, Centred(1, 1)},
    };
    for (const auto& [type, placement] : corners)
        group->AddItem(SceneItemBorderResizers, new BorderResizer(group, group, type, placement));
}

void BorderResizer::SetEnabled(bool enabled)
{
    d->enabled = enabled;
    setVisible(enabled);
    // Enabling does not restore the cursor; the next updateCursor call does.
    if (!enabled)
        d->button->unsetCursor();
}

void BorderResizer::updateCursor(double rotation)
{
    static const Qt::CursorShape cursors[] = {Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                                              Qt::SizeFDiagCursor};
    // Sizing cursors look the same after half a turn, so rotations above -180 fold into (0, 180]:
    // 0 becomes 180 and 225 becomes 45.
    double x = rotation + 180.0;
    while (x > 180.0)
        x -= 180.0;
    const double r = x * M_PI / 180.0;
    // Sectors are 45 degrees wide and centred on multiples of 45. The range around 180 matches no
    // branch and stays at 0.
    int sector = 0;
    if (r > M_PI / 8 && r <= 3 * M_PI / 8)
        sector = 1;
    else if (r > 3 * M_PI / 8 && r <= 5 * M_PI / 8)
        sector = 2;
    else if (r > 5 * M_PI / 8 && r <= 7 * M_PI / 8)
        sector = 3;
    int handleClass = 0;
    switch (d->type) {
    case BorderResizerLeft:
    case BorderResizerRight:
        handleClass = 2;
        break;
    case BorderResizerTopLeft:
    case BorderResizerBottomRight:
        handleClass = 3;
        break;
    case BorderResizerTopRight:
    case BorderResizerBottomLeft:
        handleClass = 1;
        break;
    default:
        break;
    }
    // Both numbers count steps through the cursor table. A right handle (2) on a group turned by
    // 45 degrees (sector 1) gives index 3, the falling diagonal.
    d->button->setCursor(cursors[(sector + handleClass) % 4]);
}

void BorderResizer::ResizeBy(const QSizeF& delta)
{
    const QSizeF size = d->target->GetMetrics().size();
    const QSizeF grown = size + delta;
    // Centre of the resized box, measured from the old top-left corner, with the opposite edge
    // held in place. Growing a width of 100 by 20 gives 60 for a right handle and 40 for a left
    // one.
    const QPointF reference(d->type & BorderResizerLeft ? size.width() - grown.width() / 2 : grown.width() / 2,
                            d->type & BorderResizerTop ? size.height() - grown.height() / 2 : grown.height() / 2);
    d->target->Resize(delta, reference);
}

void BorderResizer::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        d->pressPos = event->pos();
        d->pressed = true;
        d->magnet.Reset();
    }
    GraphicsProxyWidget::mousePressEvent(event);
}

void BorderResizer::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // Moves that arrive while the magnet is at work are ignored. The base handler is not called
    // either, so Qt does not drag the handle itself although it is movable.
    if (!d->enabled || !d->pressed || d->magnet.IsMagnetizeInProcess())
        return;
    const int ex = d->ex();
    const int ey = d->ey();
    const double s = scale();
    // Positions are in the handle's own coordinates and pressPos stays fixed during the drag, so
    // this is the pointer's distance from the grabbed spot. The handle's scale converts it to its
    // parent's units.
    QSizeF delta(s * (event->pos().x() - d->pressPos.x()) * ex, s * (event->pos().y() - d->pressPos.y()) * ey);
    const IMetrics& metrics = d->target->GetMetrics();
    const QSizeF min = metrics.minSize();
    const QSizeF max = metrics.maxSize();
    const QSizeF size = metrics.size();
    const QSizeF grown = size + delta;
    // Past a limit, the change is cut to what is left: at width 100 with a maximum of 110, a
    // change of 25 becomes 10. Tiny remainders become exactly 0, so pushing against a limit does
    // not count as a move below.
    const auto clamp = [](double wanted, double lower, double upper, double current, double change) {
        double result = change;
        if (wanted < lower)
            result = lower - current;
        else if (wanted > upper)
            result = upper - current;
        else
            return result;
        return std::abs(result) < 0.00001 ? 0.0 : result;
    };
    delta.setWidth(clamp(grown.width(), min.width(), max.width(), size.width(), delta.width()));
    delta.setHeight(clamp(grown.height(), min.height(), max.height(), size.height(), delta.height()));

    const QPointF before = d->target->GetDirectionToOriginalAspect();
    if (!delta.isNull())
        d->moved = true;
    ResizeBy(delta);
    const QPointF after = d->target->GetDirectionToOriginalAspect();

    const double alongBefore = ex != 0 ? before.x() : before.y();
    const double alongAfter = ex != 0 ? after.x() : after.y();
    // No snapping when the target was at the original aspect before this step or has just reached
    // it.
    if (std::abs(alongBefore) < 0.00001 || std::abs(alongAfter) < 0.00001)
        return;
    const double viewScale = d->target->GetView().transform().m11();
    // Snaps only while the gap is shrinking, which also keeps the divisor below positive. The 20
    // is in view pixels: at a view scale of 2 it means 10 units.
    if (std::abs(before.x()) > std::abs(after.x()) && std::abs(after.x()) < 20.0 / viewScale) {
        // Extrapolates the step just made. If a width change of 12 cut the gap from 10 to 4, rest
        // is 4 / 6 and another 8 closes it. A corner handle makes this correction in width alone.
        const double rest = std::abs(after.x()) / (std::abs(before.x()) - std::abs(after.x()));
        const QSizeF extra = ex != 0 ? QSizeF(delta.width() * rest, 0) : QSizeF(0, delta.height() * rest);
        ResizeBy(extra);
        // The extra growth as a view pixel offset, signed by the handle's side and turned with the
        // group, since the handle's axes rotate with it.
        const QPointF shift(extra.width() * viewScale * ex, extra.height() * viewScale * ey);
        const QPointF turned = RotatePoint(shift, d->target->GetCurrentRotation(), QPointF());
        d->magnet.Magnetize(turned.toPoint());
    }
}

void BorderResizer::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // The release of any button ends the drag, not just the left one.
    d->pressed = false;
    if (d->moved)
        d->target->Apply();
    d->moved = false;
    GraphicsProxyWidget::mouseReleaseEvent(event);
}

IPositionable* BorderResizer::ToPositionable()
{
    return this;
}

const IPositionable* BorderResizer::ToPositionable() const
{
    return this;
}

} // namespace Zantro::Varnel::VarnelDrawingTools
