#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

class QPointF;

namespace Zantro::Varnel {

class PointButtonItem;

// An area-selection tool, told of the mouse events of its point buttons.
class ZANTRO_DECL_EXPORT IDrawingToolSelectArea
{
public:
    IDrawingToolSelectArea() = default;
    IDrawingToolSelectArea(const IDrawingToolSelectArea&) = default;
    IDrawingToolSelectArea& operator=(const IDrawingToolSelectArea&) = default;

    virtual ~IDrawingToolSelectArea() = default;
    virtual void mouseMoveEvent(const QPointF& pos, PointButtonItem* button) = 0;
    virtual void mousePressEvent(PointButtonItem* button) = 0;
    virtual void mouseReleaseEvent(PointButtonItem* button) = 0;
    virtual void handleContextMenu(const QPointF& pos, PointButtonItem* button) = 0;
};

} // namespace Zantro::Varnel
