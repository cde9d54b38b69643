#include "CloseItem.h"

#include <VarnelUtil/DrawingTools/IClosable.h>

#include <QGraphicsItemGroup>
#include <QToolButton>

#include <cmath>

namespace Zantro::Varnel::VarnelDrawingTools {

CloseItem::CloseItem(ISceneItem* group, IClosable* closable, const Positionable::Initializer& init,
                     const QString& objectName)
    : GraphicsProxyWidget(nullptr, {}), SceneGraphicsItemT<GraphicsProxyWidget>(group, nullptr),
      Positionable(*closable->GetGraphicsGroup(), *this, init), closable_(closable)
{
    auto* button = new QToolButton;
    button->setObjectName(objectName);
    QObject::connect(button, &QToolButton::clicked, button, [closable] { closable->Close(); });
    setWidget(button);
    SetOrigin();
}

CloseItem::~CloseItem() = default;

void CloseItem::CancelRotation()
{
    const double theta = closable_->GetGraphicsGroup()->rotation();
    const double radians = theta * 3.141592653589793 / 180.0;
    const QRectF item = boundingRect();
    const Initializer& r = GetInitializer();
    const QPointF origin(r.originX * item.right(), r.originY * item.bottom());
    const QPointF v = origin - item.center();
    const QPointF turned = item.center() + QPointF(v.x() * std::cos(radians) - v.y() * std::sin(radians),
                                                   v.x() * std::sin(radians) + v.y() * std::cos(radians));
    setPos(RecipePosition() + origin - turned);
    setTransformOriginPoint(turned);
    setRotation(-theta);
}

IPositionable* CloseItem::ToPositionable()
{
    return this;
}

const IPositionable* CloseItem::ToPositionable() const
{
    return this;
}

} // namespace Zantro::Varnel::VarnelDrawingTools
