/*
 * Builds the button that covers an openable group and forwards its click to Open. The openable is
 * captured as a raw pointer, so it has to outlive the button.
 */
#include "AddItem.h"

#include <VarnelUtil/DrawingTools/IOpenable.h>

#include <QToolButton>

namespace Zantro::Varnel::VarnelDrawingTools {

AddItem::AddItem(ISceneItem* group, IOpenable* openable, QGraphicsView& view, const QString& objectName)
    : GraphicsProxyWidget(nullptr, {}), SceneGraphicsItemT<GraphicsProxyWidget>(group, nullptr),
      AdjustableGeometry(*openable->GetGraphicsGroup(), *this, view)
{
    auto* button = new QToolButton;
    button->setObjectName(objectName);
    QObject::connect(button, &QToolButton::clicked, button, [openable] { openable->Open(); });
    setWidget(button);
    // Comes after setWidget, which gives the proxy the button's own geometry and would overwrite
    // this size.
    AdjustGeometryToGroup();
    setAcceptDrops(true);
}

AddItem::~AddItem() = default;

IAdjustableGeometry* AddItem::ToAdjustableGeometry()
{
    return this;
}

const IAdjustableGeometry* AddItem::ToAdjustableGeometry() const
{
    return this;
}

} // namespace Zantro::Varnel::VarnelDrawingTools
