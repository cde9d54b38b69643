/*
 * Turns a left click into one job that begins and ends a paint at the same image point. The
 * scene's WandClicks queue runs the job, so the press returns before the region is known, and
 * cancelDrawing settles that queue.
 */
#include "DrawingToolWand.h"

#include "WandClicks.h"

#include <PictureCore/IPictureCoreDrawer.h>

#include <QGraphicsView>
#include <QMouseEvent>

namespace Zantro::Varnel::VarnelObjectRemove {

boost::intrusive_ptr<IDrawingTool>
DrawingToolWand::Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolWand(view, drawer));
}

DrawingToolWand::DrawingToolWand(QGraphicsView& view,
                                 const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolSelection(view, drawer)
{}

DrawingToolWand::~DrawingToolWand() = default;

bool DrawingToolWand::HandleMousePressEvent(QMouseEvent* event)
{
    DrawingToolEventer::HandleMousePressEvent(GetView(), *GetDrawer(), event);
    QGraphicsScene* scene = GetView().scene();
    if (event->button() != Qt::LeftButton || !scene)
        return false;
    const QPoint p = ImagePoint(GetView(), event);
    // The point is worked out now and the job keeps its own copy of the drawer pointer: by the
    // time it runs, the event is gone and the view may have scrolled.
    const int x = p.x(), y = p.y();
    // A click is a whole run: the release has nothing left to add.
    WandClicks::Of(*scene).Post([drawer = GetDrawer(), x, y] {
        try {
            drawer->BeginPaint(x, y);
            drawer->EndPaint(x, y, PictureCore::IPictureCoreDrawerPainter::END_PAINT_SELECTION_BESIDE);
        } catch (...) {
            // Nothing of the click stays: the selection is the one before it.
            drawer->CancelPaint(0);
            // Passed on so that the queue can log the failure and tell the user.
            throw;
        }
    });
    return true;
}

void DrawingToolWand::cancelDrawing()
{
    if (QGraphicsScene* scene = GetView().scene())
        WandClicks::Of(*scene).Settle();
}

void DrawingToolWand::updateCursor()
{
    setTypedCursor(IDrawingTool::CursorPlus);
}

} // namespace Zantro::Varnel::VarnelObjectRemove
