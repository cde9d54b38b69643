/*
 * Switches off the extended style option, so Qt passes the item's whole bounding rectangle as the
 * exposed area.
 */
#include "GraphicsProxyWidget.h"

namespace Zantro::Varnel::VarnelDrawingTools {

GraphicsProxyWidget::GraphicsProxyWidget(QGraphicsItem* parent, Qt::WindowFlags flags)
    : QGraphicsProxyWidget(parent, flags)
{
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption, false);
}

GraphicsProxyWidget::~GraphicsProxyWidget() = default;

} // namespace Zantro::Varnel::VarnelDrawingTools
