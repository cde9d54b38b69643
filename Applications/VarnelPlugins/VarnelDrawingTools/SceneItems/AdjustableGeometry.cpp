/*
 * Recomputes a widget's rectangle from its group and view on demand; a new position or zoom shows
 * only after the next AdjustGeometryToGroup.
 */
#include "AdjustableGeometry.h"

#include <QGraphicsItemGroup>
#include <QGraphicsView>
#include <QGraphicsWidget>

namespace Zantro::Varnel::VarnelDrawingTools {

AdjustableGeometry::AdjustableGeometry(const QGraphicsItemGroup& group, QGraphicsWidget& widget, QGraphicsView& view)
    : group_(group), widget_(widget), view_(view)
{}

AdjustableGeometry::~AdjustableGeometry() = default;

void AdjustableGeometry::AdjustGeometryToGroup() const
{
    const double scale = view_.transform().m11();
    const QRectF bounds = group_.boundingRect();
    // The size is scaled but the position is not: a 200 by 100 group at scale 0.5 gives 100 by 50
    // at pos_.
    widget_.setGeometry(QRectF(pos_, QSizeF(bounds.width() * scale, bounds.height() * scale)));
}

void AdjustableGeometry::SetPos(const QPointF& pos)
{
    pos_ = pos;
}

} // namespace Zantro::Varnel::VarnelDrawingTools
