/*
 * Puts a chosen point of a frame on a chosen point of an anchor widget, in the coordinates of the
 * frame's parent. The setters only store corners, offset and anchor; UpdatePosition() reads them
 * when the frame is shown or when the event filter on the anchor sees a move or resize. Without an
 * anchor or a parent the frame stays where it is.
 */
#include "WidgetWithArrowBase.h"

#include <Interfaces/Position.h>

#include <QEvent>

#include <algorithm>

namespace Zantro::Varnel {
namespace {

bool Has(int corners, Position position)
{
    return (corners & static_cast<int>(position)) != 0;
}

int Half(int value)
{
    return static_cast<int>(value / 2.0);
}

} // namespace

WidgetWithArrowBase::WidgetWithArrowBase(QWidget* parent) : QFrame(parent) {}

WidgetWithArrowBase::~WidgetWithArrowBase()
{
    if (anchor_)
        anchor_->removeEventFilter(this);
}

void WidgetWithArrowBase::UpdatePositionSettings(PositionSettings settings)
{
    settings_ = settings;
}

void WidgetWithArrowBase::SetAnchorWidget(QWidget* anchor)
{
    // The filter leaves the old anchor first, so at most one widget drives the placement. A null
    // anchor just detaches the frame.
    if (anchor_)
        anchor_->removeEventFilter(this);
    anchor_ = anchor;
    if (anchor_)
        anchor_->installEventFilter(this);
}

void WidgetWithArrowBase::SetOffset(const QPoint& offset)
{
    offset_ = offset;
}

bool WidgetWithArrowBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == anchor_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        UpdatePosition();
    return QFrame::eventFilter(watched, event);
}

void WidgetWithArrowBase::showEvent(QShowEvent* event)
{
    UpdatePosition();
    QFrame::showEvent(event);
}

void WidgetWithArrowBase::UpdatePosition()
{
    if (!anchor_ || !parentWidget())
        return;
    // An anchor at left 100 and 50 wide has right() 149; with a horizontal offset of 4 its right
    // side gives x 153.
    const QRect r = MapRectToParent(anchor_);
    int x = r.left();
    int y = r.top();
    // The horizontal offset counts on the anchor's side, the vertical one on the frame's.
    if (Has(settings_.anchorCorner, Position::Right))
        x = r.right() + offset_.x();
    else if (Has(settings_.anchorCorner, Position::Left))
        x = r.left() - offset_.x();
    else
        x = r.left() + Half(r.width());
    if (Has(settings_.anchorCorner, Position::Bottom))
        y = r.bottom();
    else if (Has(settings_.anchorCorner, Position::Top))
        y = r.top();
    else
        y = r.top() + Half(r.height());

    if (Has(settings_.widgetCorner, Position::Right))
        x -= width();
    else if (!Has(settings_.widgetCorner, Position::Left))
        x = static_cast<int>(x - width() / 2.0);
    if (Has(settings_.widgetCorner, Position::Bottom))
        y -= height() + offset_.y();
    else if (Has(settings_.widgetCorner, Position::Top))
        y += offset_.y();
    else
        y = static_cast<int>(y - height() / 2.0);
    // Whole inside the parent, even next to an anchor at its edge.
    const QSize room = parentWidget()->size();
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow; a
    // frame larger than its parent starts at 0.
    move(std::clamp(x, 0, std::max(0, room.width() - width())),
         std::clamp(y, 0, std::max(0, room.height() - height())));
}

QRect WidgetWithArrowBase::MapRectToParent(const QWidget* widget) const
{
    // Going through global coordinates lets the anchor sit at any depth in the window.
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0)) - parentWidget()->mapToGlobal(QPoint(0, 0));
    return QRect(topLeft, widget->size());
}

} // namespace Zantro::Varnel
