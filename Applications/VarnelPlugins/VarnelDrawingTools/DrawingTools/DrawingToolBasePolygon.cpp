/*
 * Builds an outline corner by corner from left clicks. The path item holds one point more than the
 * corners placed while the mouse moves, and this extra point is the loose end that moves drag and
 * the next click fixes. Closing goes through the base's Finish, from a move near the start or from
 * a double click.
 */
#include "DrawingToolBasePolygon.h"

#include <VarnelDrawingTools/SceneItems/LassoEndCircle.h>
#include <VarnelDrawingTools/SceneItems/PathItem.h>

#include <QGraphicsView>
#include <QMouseEvent>
#include <QtMath>

namespace Zantro::Varnel::VarnelDrawingTools {

DrawingToolBasePolygon::DrawingToolBasePolygon(QGraphicsView& view,
                                               const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolBaseLassoPolygon(view, drawer)
{}

DrawingToolBasePolygon::~DrawingToolBasePolygon() = default;

bool DrawingToolBasePolygon::HandleMousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return true;
    const QPointF p = GetView().mapToScene(event->pos());
    if (idle || paths.empty()) {
        HandlePointFirst(p.toPoint());
        ResetPaths(p);
    } else {
        HandlePoint(p.toPoint());
        // Index points.size() is the loose end. After the first click the size is 1, so moves and
        // the second click write index 1; AddPoint below then makes the size 2, and moves write
        // index 2. AddPoint must therefore come after this call.
        static_cast<PathItem*>(paths.back())->SetPoint(points.size(), p);
    }
    idle = false;
    AddPoint(p);
    GetView().viewport()->update();
    return true;
}

bool DrawingToolBasePolygon::HandleMouseMoveEvent(QMouseEvent* event)
{
    if (idle || paths.empty())
        return true;
    const QPointF p = GetView().mapToScene(event->pos());
    static_cast<PathItem*>(paths.back())->SetPoint(points.size(), p);
    // One corner is not enough to close, because right after the first click the mouse is still at
    // the start.
    if (points.size() > 1 && endCircle->IsNear(p.toPoint()))
        Finish(points.first());
    else
        GetView().viewport()->update();
    return true;
}

bool DrawingToolBasePolygon::HandleMouseDoubleClickEvent(QMouseEvent* event)
{
    // The first press of the double click has already been through HandleMousePressEvent; the
    // second position is reported but not added to points.
    if (!points.isEmpty()) {
        HandlePoint(GetView().mapToScene(event->pos()).toPoint());
        Finish(points.first());
    }
    return true;
}

bool DrawingToolBasePolygon::CanBeCompleted(const QPointF& p) const
{
    if (points.size() < 3)
        return false;
    // Measured in view pixels, so the closing distance does not change with the zoom. The distance
    // is truncated before the test: offsets of 20 and 14 give 24.41, cut to 24, and pass, while 15
    // and 20 give 25 and fail.
    const QPoint a = GetView().mapFromScene(p);
    const QPoint b = GetView().mapFromScene(points.first());
    return int(std::hypot(a.x() - b.x(), a.y() - b.y())) <= COMPLETE_DISTANCE;
}

void DrawingToolBasePolygon::updateCursor()
{
    UpdateCursorFor(":/VarnelUtil/Cursors/polygon.png");
}

} // namespace Zantro::Varnel::VarnelDrawingTools
