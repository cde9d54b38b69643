#include "CloseItem.h"

#include <VarnelUtil/DrawingTools/IClosable.h>

#include <QGraphicsItemGroup>
#include <QToolButton>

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
    // Turning back about the anchor itself keeps the anchor where the recipe put it, on the
    // group's corner; turning about a rotated centre would carry it off.
    const QRectF item = boundingRect();
    const Initializer& r = GetInitializer();
    setPos(RecipePosition());
    setTransformOriginPoint(r.originX * item.width(), r.originY * item.height());
    setRotation(-closable_->GetGraphicsGroup()->rotation());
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
