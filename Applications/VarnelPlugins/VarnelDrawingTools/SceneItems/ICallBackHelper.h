#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

class QPointF;

namespace Zantro::Varnel::VarnelDrawingTools {

class PointButtonItem;

// The owner of point buttons (an outline's vertices), told of their presses, drags, releases and
// context-menu requests.
class VARNELDRAWINGTOOLS_EXPORT ICallBackHelper
{
public:
    ICallBackHelper() = default;
    ICallBackHelper(const ICallBackHelper&) = default;
    ICallBackHelper& operator=(const ICallBackHelper&) = default;

    virtual ~ICallBackHelper() = default;
    // delta: the scene movement since the last reported move.
    virtual void mouseMoveEvent(const QPointF& delta, PointButtonItem* item) = 0;
    virtual void mousePressEvent(PointButtonItem* item) = 0;
    virtual void mouseReleaseEvent(PointButtonItem* item) = 0;
    // pos: the request's screen position.
    virtual void handleContextMenu(const QPointF& pos, PointButtonItem* item) = 0;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
