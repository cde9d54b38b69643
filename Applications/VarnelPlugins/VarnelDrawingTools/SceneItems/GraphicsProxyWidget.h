#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

#include <QGraphicsProxyWidget>

namespace Zantro::Varnel::VarnelDrawingTools {

// Hosts a widget (a styled button) in the scene, painted with the plain style option.
class VARNELDRAWINGTOOLS_EXPORT GraphicsProxyWidget : public QGraphicsProxyWidget
{
public:
    explicit GraphicsProxyWidget(QGraphicsItem* parent = nullptr, Qt::WindowFlags flags = {});
    ~GraphicsProxyWidget() override;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
