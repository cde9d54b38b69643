/*
 * Makes a copy selection from a rectangular frame instead of a drawn outline. The mouse and arrow
 * keys change the frame through DrawingToolFrame; its area is then stored in rect, TakeFrame turns
 * that into contours, and the template's FinishSelection checks and reports them. The state field
 * separates a mere click from a real drag and decides whether the frame is painted.
 */
#include "DrawingToolRectangle.h"

#include "DrawingToolCopyImpl.h"

namespace Zantro::Varnel::VarnelCopyPaste {

template class DrawingToolCopy<DrawingToolBaseRectangle>;

DrawingToolRectangle::DrawingToolRectangle(QGraphicsView& view,
                                           const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolCopy(view, drawer)
{
    Cleanup();
}

boost::intrusive_ptr<IDrawingTool>
DrawingToolRectangle::Create(QGraphicsView& view, boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolRectangle(view, drawer));
}

void DrawingToolRectangle::TakeFrame()
{
    // The arguments are left, right, top, bottom. The right edge is computed because
    // QRect::right() is one less: left 10 and width 5 give 15 here, but right() returns 14.
    contours = GetDrawer()->CreateMaskContours(rect.left(), rect.left() + rect.width(), rect.top(),
                                               rect.top() + rect.height());
}

bool DrawingToolRectangle::HandleMousePressEvent(QMouseEvent* event)
{
    const AreaPlace place = AreaForMousePosition(event->pos());
    const bool outside = place == AreaOutside;
    if (event->button() == Qt::RightButton)
        emit selectedAreaClickedInside(outside || moving ? MenuActionNone : SELECTION_ACTIONS);
    if (event->button() != Qt::LeftButton)
        return true;
    if (outside)
        Cleanup();
    // Only a press inside moves the selection. A press that is neither inside nor outside resizes
    // the frame, with moving false and state 2.
    moving = place == AreaInside;
    // This runs before state is set below: after a press outside state is still 0, so the move
    // does not turn a plain click into a drawn frame.
    HandleMouseMoveEvent(event);
    if (DrawingToolFrame::HandleMousePressEvent(event))
        state = outside ? 1 : 2;
    else
        state = 0;
    return true;
}

bool DrawingToolRectangle::HandleMouseMoveEvent(QMouseEvent* event)
{
    const bool result = DrawingToolFrame::HandleMouseMoveEvent(event);
    // The first move after a press outside takes state from 1 to 2. Without such a move the
    // release sees 1 and uses an empty rectangle.
    if (state != 0)
        state = 2;
    const QRect area = GetFrameArea();
    if (area.width() > 0 && area.height() > 0)
        SetVisible(true);
    return result;
}

bool DrawingToolRectangle::HandleMouseReleaseEvent(QMouseEvent* event)
{
    const bool result = DrawingToolFrame::HandleMouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        // A click that drew nothing hands the engine an empty rectangle.
        rect = state == 2 ? GetFrameArea() : QRect();
        TakeFrame();
        // Cleared before FinishSelection, or RebuildOutline would shift the outline by press and
        // current points that these handlers do not set.
        moving = false;
        FinishSelection();
    }
    return result;
}

void DrawingToolRectangle::HandlePaintEvent(QPaintEvent* event, QPaintDevice* device)
{
    if (state == 2)
        DrawingToolFrame::HandlePaintEvent(event, device);
}

bool DrawingToolRectangle::HandleKeyPressEvent(QKeyEvent* event)
{
    if (!IsArrowMoveEvent(event))
        return DrawingToolCopy::HandleKeyPressEvent(event);
    // The frame moves first, then rect and the contours are taken from it. Repeats update them
    // each time, but the selection is reported only on the key release.
    DrawingToolFrame::HandleKeyPressEvent(event);
    rect = GetFrameArea();
    TakeFrame();
    return true;
}

bool DrawingToolRectangle::HandleKeyReleaseEvent(QKeyEvent* event)
{
    if (!IsArrowMoveEvent(event))
        return DrawingToolCopy::HandleKeyReleaseEvent(event);
    if (!event->isAutoRepeat())
        FinishSelection();
    return true;
}

// The template's own handlers reach this override too, so the frame and the contours are always
// dropped together.
void DrawingToolRectangle::Cleanup()
{
    state = 0;
    SetVisible(false);
    SetFrameArea(QRectF());
    DrawingToolCopy::Cleanup();
}

const std::string& DrawingToolRectangle::GetToolTypeName() const
{
    return PictureCore::IStatisticsEventHandler::VAL_SELECTON_TOOL_TYPE_FRAME;
}

void DrawingToolRectangle::HandlePointFirst(const QPoint&)
{
    Cleanup();
}

void DrawingToolRectangle::HandlePoint(const QPoint&) {}

void DrawingToolRectangle::HandlePointLast(const QPoint&) {}

} // namespace Zantro::Varnel::VarnelCopyPaste
