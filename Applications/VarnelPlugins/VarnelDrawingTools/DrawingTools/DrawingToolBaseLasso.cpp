/*
 * Collects a freehand outline from mouse moves. The first left press reports the point, stores it
 * and starts the path item; each later move does the same with its own point until the end circle
 * reports the mouse near the start, and then the base's Finish closes the outline. Releases are
 * swallowed and change nothing.
 */
#include "DrawingToolBaseLasso.h"

#include <VarnelDrawingTools/SceneItems/LassoEndCircle.h>
#include <VarnelDrawingTools/SceneItems/PathItem.h>

#include <QGraphicsView>
#include <QMouseEvent>

namespace Zantro::Varnel::VarnelDrawingTools {

DrawingToolBaseLasso::DrawingToolBaseLasso(QGraphicsView& view,
                                           const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolBaseLassoPolygon(view, drawer)
{}

DrawingToolBaseLasso::~DrawingToolBaseLasso() = default;

bool DrawingToolBaseLasso::HandleMousePressEvent(QMouseEvent* event)
{
    // While an outline has points, a press adds nothing. The click that the base makes for Return
    // or Enter also ends here, so the key closes the outline with the points gathered so far.
    if (event->button() != Qt::LeftButton || !points.isEmpty())
        return true;
    const QPointF p = GetView().mapToScene(event->pos());
    HandlePointFirst(p.toPoint());
    AddPoint(p);
    ResetPaths(p);
    GetView().viewport()->update();
    idle = false;
    return true;
}

bool DrawingToolBaseLasso::HandleMouseMoveEvent(QMouseEvent* event)
{
    if (idle || points.isEmpty() || paths.empty())
        return true;
    const QPointF p = GetView().mapToScene(event->pos());
    HandlePoint(p.toPoint());
    AddPoint(p);
    // ResetPaths puts a PathItem into paths, which is what makes this unchecked downcast valid.
    static_cast<PathItem*>(paths.back())->AddPoint(p.toPoint());
    GetView().viewport()->update();
    if (endCircle->IsNear(p.toPoint()))
        Finish(points.first());
    return true;
}

bool DrawingToolBaseLasso::HandleMouseReleaseEvent(QMouseEvent*)
{
    return true;
}

void DrawingToolBaseLasso::updateCursor()
{
    UpdateCursorFor(":/VarnelUtil/Cursors/lasso.png");
}

} // namespace Zantro::Varnel::VarnelDrawingTools
