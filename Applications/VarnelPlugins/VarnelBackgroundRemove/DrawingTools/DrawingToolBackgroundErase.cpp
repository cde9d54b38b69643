/*
 * Supplies the marking eraser by leaving outlines, shade and mouse presses to its base class and
 * adding only the minus cursor.
 */
#include "DrawingToolBackgroundErase.h"

namespace Zantro::Varnel::VarnelBackgroundRemove {

boost::intrusive_ptr<IDrawingTool>
DrawingToolBackgroundErase::Create(QGraphicsView& view,
                                   const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolBackgroundErase(view, drawer));
}

// Passing true makes the base show the present outlines at once and follow later contour signals.
DrawingToolBackgroundErase::DrawingToolBackgroundErase(
    QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolBackground(view, drawer, true)
{}

DrawingToolBackgroundErase::~DrawingToolBackgroundErase() = default;

void DrawingToolBackgroundErase::updateCursor()
{
    setTypedCursor(IDrawingTool::CursorMinus);
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
