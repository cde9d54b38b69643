/*
 * Computes an item's position from the bounding rectangles of its group and itself. Both are read
 * at each call, so after a size change the position and the origin must be set again.
 */
#include "Positionable.h"

#include <QGraphicsItemGroup>

namespace Zantro::Varnel::VarnelDrawingTools {

Positionable::Positionable(const QGraphicsItemGroup& group, QGraphicsItem& item, const Initializer& init)
    : group_(group), item_(item), init_(init)
{}

Positionable::~Positionable() = default;

QPointF Positionable::RecipePosition() const
{
    const QRectF item = item_.boundingRect();
    const QRectF group = group_.boundingRect();
    const Initializer& r = init_;
    // With a group from x = -20, 200 wide, a 10 wide item, groupWidthToX = 1 and itemWidthToX =
    // -0.5, x is -20 + 200 - 5 = 175.
    return {group.left() + r.groupWidthToX * group.width() + r.groupHeightToX * group.height() +
                r.itemWidthToX * item.width() + r.itemHeightToX * item.height() + r.offsetX,
            group.top() + r.groupWidthToY * group.width() + r.groupHeightToY * group.height() +
                r.itemWidthToY * item.width() + r.itemHeightToY * item.height() + r.offsetY};
}

void Positionable::SetPosition() const
{
    item_.setPos(RecipePosition());
}

void Positionable::SetOrigin() const
{
    const QRectF item = item_.boundingRect();
    item_.setTransformOriginPoint(init_.originX * item.width(), init_.originY * item.height());
}

const Positionable::Initializer& Positionable::GetInitializer() const
{
    return init_;
}

} // namespace Zantro::Varnel::VarnelDrawingTools
