/*
 * Draws a dashed rectangle around the scene, visible only inside a region that callers set or
 * extend.
 */
#include "BorderDashItem.h"

#include "PainterStateGuard.h"
#include "UIDefaultValue.h"

#include <QGraphicsScene>
#include <QPen>

namespace Zantro::Varnel {

BorderDashItem::BorderDashItem()
{
    setZValue(UIDefaultValue::ZValue::BorderDash);
}

BorderDashItem::~BorderDashItem() = default;

void BorderDashItem::AddRegion(const QRegion& region)
{
    region_ = region_.united(region);
}

void BorderDashItem::SetRegion(const QRegion& region)
{
    region_ = region;
}

QRectF BorderDashItem::boundingRect() const
{
    // Follows the scene rectangle, not the region, so changing the region leaves the item's
    // geometry alone.
    return scene() ? scene()->sceneRect() : QRectF();
}

void BorderDashItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!scene())
        return;
    const PainterStateGuard guard(painter);
    QPen pen(QBrush(Qt::black, Qt::SolidPattern), 1.5, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    // Keeps the width at 1.5 device pixels at any zoom.
    pen.setCosmetic(true);
    // Lengths count in pen widths: 3 × 1.5 = 4.5 pixels each.
    pen.setDashPattern({3, 3});
    painter->setPen(pen);
    painter->setClipRegion(region_, Qt::ReplaceClip);
    painter->drawRect(scene()->sceneRect());
}

} // namespace Zantro::Varnel
