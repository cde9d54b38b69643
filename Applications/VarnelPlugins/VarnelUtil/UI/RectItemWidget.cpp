/*
 * Reports where a widget lies, as a rectangle or as the shape of its painted pixels, in the
 * coordinates of another widget. Both results take their position from the same mapping.
 */
#include "RectItemWidget.h"

#include <QBitmap>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

namespace Zantro::Varnel {

IRectItem::~IRectItem() = default;

RectItemWidget::RectItemWidget(QWidget* widget) : widget_(widget) {}

QRect RectItemWidget::GetRectInParentCoords(QWidget* parent) const
{
    if (!widget_ || !widget_->isVisible())
        return {};
    return MapRectToParent(parent);
}

QRegion RectItemWidget::GetVisibleRegionInParentCoords(QWidget* parent) const
{
    if (!widget_ || !widget_->isVisible())
        return {};
    const QBitmap mask = widget_->grab(widget_->rect()).mask();
    if (mask.isNull())
        return {};
    const QSize visible = widget_->visibleRegion().boundingRect().size();
    // A grab is in device pixels: at a pixel ratio of 2, a fully visible widget of 100 by 50
    // yields a mask of 200 by 100, which is scaled back before it becomes a region.
    const QBitmap scaled =
        QBitmap::fromImage(mask.toImage().scaled(visible, Qt::IgnoreAspectRatio, Qt::FastTransformation), Qt::MonoOnly);
    return QRegion(scaled).translated(MapRectToParent(parent).topLeft());
}

QRect RectItemWidget::MapRectToParent(QWidget* parent) const
{
    // Going through global coordinates means the two widgets need not be related, but parent must
    // not be null. With the parent at (100, 100) and the widget at (130, 150), the result starts
    // at (30, 50).
    const QPoint parentOrigin = parent->mapToGlobal(parent->rect().topLeft());
    QRect rect = widget_->visibleRegion().boundingRect();
    rect.moveTopLeft(widget_->mapToGlobal(rect.topLeft()) - parentOrigin);
    return rect;
}

} // namespace Zantro::Varnel
