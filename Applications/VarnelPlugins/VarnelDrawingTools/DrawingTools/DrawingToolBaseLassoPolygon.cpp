/*
 * Keeps the outline state that the lasso and polygon tools share: the points, the path items drawn
 * for them, the end circle and the idle flag. Derived tools fill the points from mouse events, and
 * Finish or cancelDrawing ends the outline. Both report through HandlePointLast, and whether
 * points is empty at that moment tells a cancelled outline from a closed one.
 */
#include "DrawingToolBaseLassoPolygon.h"

#include <VarnelDrawingTools/SceneItems/LassoEndCircle.h>
#include <VarnelDrawingTools/SceneItems/PathItem.h>

#include <VarnelUtil/DrawingTools/DrawingToolFrame.h>

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

namespace Zantro::Varnel::VarnelDrawingTools {

DrawingToolBaseLassoPolygon::DrawingToolBaseLassoPolygon(
    QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingTool(view, drawer), endCircle(std::make_unique<LassoEndCircle>(&view))
{
    SetMouseTracking(true);
}

DrawingToolBaseLassoPolygon::~DrawingToolBaseLassoPolygon()
{
    ClearPaths(true);
}

void DrawingToolBaseLassoPolygon::AddPoint(const QPointF& p)
{
    points.append(p);
}

const QPolygonF& DrawingToolBaseLassoPolygon::Points() const
{
    return points;
}

std::vector<Geometry::Point<int>> DrawingToolBaseLassoPolygon::Contour() const
{
    std::vector<Geometry::Point<int>> contour;
    contour.reserve(std::size_t(points.size()));
    for (const QPointF& p : points) {
        // QPointF::toPoint rounds to the nearest pixel, so (2.6, 7.2) gives (3, 7).
        const QPoint rounded = p.toPoint();
        contour.emplace_back(rounded.x(), rounded.y());
    }
    return contour;
}

void DrawingToolBaseLassoPolygon::ClearPaths(bool destroy)
{
    QGraphicsScene* scene = GetView().scene();
    // QGraphicsScene::removeItem expects an item of that same scene, so items that are on no scene
    // or on another one are passed over.
    for (QGraphicsItem* item : paths)
        if (scene && item->scene() == scene)
            scene->removeItem(item);
    // Without destroy the pointers stay in paths, so a later call with destroy can still delete
    // the items.
    if (!destroy)
        return;
    for (QGraphicsItem* item : paths)
        delete item;
    paths.clear();
}

void DrawingToolBaseLassoPolygon::ResetPaths(const QPointF& p)
{
    // The former outline is deleted first, so paths holds just the new item and paths.back() is
    // the outline being drawn.
    ClearPaths(true);
    auto* path = new PathItem(GetView(), false);
    paths.push_back(path);
    path->AddPoint(p.toPoint());
    if (GetView().scene())
        GetView().scene()->addItem(path);
    endCircle->SetStart(p.toPoint());
}

void DrawingToolBaseLassoPolygon::EndOutline()
{
    idle = true;
    points.clear();
    endCircle->SetStart(QPoint(0, 0));
    endCircle->IsNear(QPoint(0, 0));
}

void DrawingToolBaseLassoPolygon::Finish(const QPointF& p)
{
    // The points stay filled until HandlePointLast has returned, so a derived tool can read Points
    // or Contour there. Callers pass points.first() as p, a reference into the polygon, so p must
    // not be read after EndOutline clears it.
    ClearPaths(true);
    HandlePointLast(p.toPoint());
    // No points means a cancelled outline, which ends through the virtual Cleanup; a closed one
    // ends through EndOutline directly.
    if (points.isEmpty())
        Cleanup();
    else
        EndOutline();
}

void DrawingToolBaseLassoPolygon::Cleanup()
{
    EndOutline();
}

void DrawingToolBaseLassoPolygon::cancelDrawing()
{
    // Emptying the points first sends Finish down its Cleanup branch, with (-1, -1) reported as
    // the last point.
    points.clear();
    Finish(QPointF(-1, -1));
}

bool DrawingToolBaseLassoPolygon::HandleKeyPressEvent(QKeyEvent* event)
{
    static const QSet<int> closingKeys{Qt::Key_Return, Qt::Key_Enter};
    if (idle || points.isEmpty() || !closingKeys.contains(event->key()))
        return false;
    // A click where the cursor is: mouse positions are in the viewport's coordinates.
    const QPoint pos = GetView().viewport()->mapFromGlobal(QCursor::pos());
    QMouseEvent press(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    HandleMousePressEvent(&press);
    // With two points or fewer the key is still consumed, but the outline goes on. In the polygon
    // the click above adds a corner, so two placed corners and the cursor position make the three
    // needed.
    if (points.size() > 2)
        Finish(points.first());
    return true;
}

bool DrawingToolBaseLassoPolygon::HandleMouseReleaseEvent(QMouseEvent*)
{
    return true;
}

bool DrawingToolBaseLassoPolygon::HandleMouseDoubleClickEvent(QMouseEvent*)
{
    return false;
}

void DrawingToolBaseLassoPolygon::HandlePaintEvent(QPaintEvent*, QPaintDevice* device)
{
    endCircle->Paint(device);
}

void DrawingToolBaseLassoPolygon::HandleResetWorkspaceController()
{
    ClearPaths(true);
    // Without its item the outline cannot go on; the controller being reset is not told.
    EndOutline();
}

void DrawingToolBaseLassoPolygon::UpdateCursorFor(const char* toolCursor)
{
    if (DragModeActivated())
        return;
    // Switched on as an int because one label is a plain number; that place gets the tool cursor,
    // as AreaOutside does.
    switch (static_cast<int>(GetAreaPlace())) {
    case AreaOutside:
    case 8:
        UpdateCursorImpl(QCursor(QPixmap(toolCursor), 1, 1));
        break;
    case AreaInside:
        UpdateCursorImpl(QCursor(QPixmap(":/VarnelUtil/Cursors/move.png"), 1, 1));
        break;
    default:
        UpdateCursorImpl(QCursor(Qt::ArrowCursor));
        break;
    }
}

} // namespace Zantro::Varnel::VarnelDrawingTools
