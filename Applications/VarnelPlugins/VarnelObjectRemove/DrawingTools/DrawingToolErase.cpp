/*
 * Gives the eraser its place among the selection tools: presses go through DrawingToolSelection
 * unchanged, and only the minus cursor is its own. What a stroke takes away is decided by the
 * painter registered beside it.
 */
#include "DrawingToolErase.h"

namespace Zantro::Varnel::VarnelObjectRemove {

boost::intrusive_ptr<IDrawingTool>
DrawingToolErase::Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolErase(view, drawer));
}

DrawingToolErase::DrawingToolErase(QGraphicsView& view,
                                   const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolSelection(view, drawer)
{}

DrawingToolErase::~DrawingToolErase() = default;

void DrawingToolErase::updateCursor()
{
    setTypedCursor(IDrawingTool::CursorMinus);
}

} // namespace Zantro::Varnel::VarnelObjectRemove
