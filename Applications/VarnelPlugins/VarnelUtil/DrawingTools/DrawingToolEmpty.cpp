/*
 * Answers each canvas event with a fixed result: true keeps the event from the view, false hands
 * it on. The arrow cursor is set once at construction and again whenever updateCursor is called.
 */
#include "DrawingToolEmpty.h"

#include <PictureCore/IPictureCoreDrawer.h>

#include <QCursor>

namespace Zantro::Varnel {

DrawingToolEmpty::DrawingToolEmpty(QGraphicsView& view,
                                   const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingTool(view, drawer)
{
    // Calls the helper directly: a virtual updateCursor call from a constructor would not reach a
    // subclass override anyway.
    UpdateCursorImpl(QCursor(Qt::ArrowCursor));
}

DrawingToolEmpty::~DrawingToolEmpty() = default;

boost::intrusive_ptr<IDrawingTool>
DrawingToolEmpty::Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return new DrawingToolEmpty(view, drawer);
}

// No stroke is ever begun here, so there is nothing to abandon.
void DrawingToolEmpty::cancelDrawing() {}

bool DrawingToolEmpty::HandleKeyPressEvent(QKeyEvent*)
{
    return false;
}

bool DrawingToolEmpty::HandleMousePressEvent(QMouseEvent*)
{
    return true;
}

bool DrawingToolEmpty::HandleMouseMoveEvent(QMouseEvent*)
{
    return true;
}

bool DrawingToolEmpty::HandleMouseReleaseEvent(QMouseEvent*)
{
    return true;
}

bool DrawingToolEmpty::HandleMouseDoubleClickEvent(QMouseEvent*)
{
    return false;
}

void DrawingToolEmpty::HandlePaintEvent(QPaintEvent*, QPaintDevice*) {}

void DrawingToolEmpty::updateCursor()
{
    UpdateCursorImpl(QCursor(Qt::ArrowCursor));
}

} // namespace Zantro::Varnel
