/*
 * Puts a tool button into the scene and turns its mouse events into calls on the helper. A press
 * opens a drag, each move sends the step since the previous event, and the release closes it;
 * pressed_ ties the three together. Drag mode switches hover and mouse input off. It is learned
 * from the connector's notice and, when the item enters a scene, from the first view.
 */
#include "PointButtonItem.h"

#include "ICallBackHelper.h"

#include <VarnelUtil/DrawingTools/UIDefaultValue.h>

#include <Interfaces/AppendCallStack.h>
#include <Interfaces/IObjectsConnectorID.h>

#include <ZQtUtil/ObjectsConnector.h>
#include <ZQtUtil/WidgetStyle.h>

#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainterPathStroker>
#include <QToolButton>

#include <boost/throw_exception.hpp>

#include <map>
#include <string>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {

const std::map<PointButtonItem::StyleState, QString>& SubStyleNames()
{
    // Each enumerator needs an entry here, because SetStyleState throws for a state it cannot
    // find.
    static const std::map<PointButtonItem::StyleState, QString> names{{PointButtonItem::NORMAL, "NORMAL"},
                                                                      {PointButtonItem::CUSTOM, "CUSTOM"},
                                                                      {PointButtonItem::SELECTED, "SELECTED"}};
    return names;
}

} // namespace

PointButtonItem::PointButtonItem(ICallBackHelper* helper)
    : GraphicsProxyWidget(nullptr, {}), Unrenderable(this), helper_(helper)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setFlag(QGraphicsItem::ItemIsMovable);
    setFlag(QGraphicsItem::ItemIsFocusable);
    auto* button = new QToolButton;
    button->setObjectName("PointButtonItem");
    button->setCursor(Qt::PointingHandCursor);
    // The proxy takes ownership of the button, so nothing here deletes it.
    setWidget(button);
    setZValue(UIDefaultValue::ZValue::PointButtonItem);
    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::DRAG_MODE_ACTIVATED, this,
                                             &PointButtonItem::OnDragModeActivated);
}

PointButtonItem::~PointButtonItem() = default;

void PointButtonItem::SetStyleState(StyleState state)
{
    const auto& names = SubStyleNames();
    const auto found = names.find(state);
    if (found == names.end())
        BOOST_THROW_EXCEPTION(
            AppendCallStack(std::logic_error("Invalid StyleState" + std::to_string(static_cast<int>(state)))));
    Util::ApplyWidgetStyle(widget(), found->second, "SubStyle");
}

bool PointButtonItem::IsUnderMouse() const
{
    return underMouse_;
}

void PointButtonItem::OnDragModeActivated(bool active)
{
    setAcceptHoverEvents(!active);
    // With no accepted buttons a press passes through to what lies beneath, so the canvas can be
    // dragged from on top of a point.
    setAcceptedMouseButtons(active ? Qt::NoButton : Qt::LeftButton);
    setCursor(active ? Qt::OpenHandCursor : Qt::ArrowCursor);
    // The item may have no scene yet, since the receiver is registered in the constructor.
    if (scene() && !scene()->views().isEmpty())
        scene()->views().first()->update();
}

void PointButtonItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    GraphicsProxyWidget::hoverEnterEvent(event);
    underMouse_ = true;
}

void PointButtonItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    GraphicsProxyWidget::hoverLeaveEvent(event);
    underMouse_ = false;
}

void PointButtonItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    GraphicsProxyWidget::mousePressEvent(event);
    // A second press before the release is not reported, so the helper gets one press for each
    // release.
    if (pressed_)
        return;
    pressed_ = true;
    if (helper_)
        helper_->mousePressEvent(this);
}

void PointButtonItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    GraphicsProxyWidget::mouseMoveEvent(event);
    // The step is in scene units and relative to the previous event: from (10, 10) to (13, 8) the
    // helper gets (3, -2).
    if (pressed_ && helper_)
        helper_->mouseMoveEvent(event->scenePos() - event->lastScenePos(), this);
}

void PointButtonItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    GraphicsProxyWidget::mouseReleaseEvent(event);
    if (!pressed_)
        return;
    pressed_ = false;
    if (helper_)
        helper_->mouseReleaseEvent(this);
}

void PointButtonItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (helper_)
        helper_->handleContextMenu(QPointF(event->screenPos()), this);
}

QVariant PointButtonItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // A drag mode switched on before the item joined the scene sent its notice too early for it,
    // so the state is read from the view here.
    if (change == QGraphicsItem::ItemSceneHasChanged && scene() && !scene()->views().isEmpty())
        OnDragModeActivated(scene()->views().first()->dragMode() != QGraphicsView::NoDrag);
    return GraphicsProxyWidget::itemChange(change, value);
}

QPainterPath PointButtonItem::shape() const
{
    // The stroke is centred on the outline, so half a unit goes from each side: a 10 x 10 button
    // is hit within 9 x 9.
    const QPainterPath outline = QGraphicsWidget::shape();
    QPainterPathStroker stroker;
    stroker.setWidth(1);
    return outline.subtracted(stroker.createStroke(outline));
}

} // namespace Zantro::Varnel::VarnelDrawingTools
