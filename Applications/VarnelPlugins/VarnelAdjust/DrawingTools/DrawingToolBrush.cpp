/*
 * Ties the shared area brush to the ADJUST_SELECT_BRUSH paint mode; the painting itself stays in
 * the base classes.
 */
#include "DrawingToolBrush.h"

#include <Interfaces/PaintTools.h>

namespace Zantro::Varnel::VarnelAdjust {

boost::intrusive_ptr<IDrawingTool>
DrawingToolBrush::Create(QGraphicsView& view, boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer)
{
    // The counting pointer takes the new tool at once, so no raw pointer leaves the function.
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolBrush(view, drawer));
}

DrawingToolBrush::DrawingToolBrush(QGraphicsView& view,
                                   const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolBaseBrushEffect(view, drawer, PaintTools::ADJUST_SELECT_BRUSH)
{}

DrawingToolBrush::~DrawingToolBrush() = default;

void DrawingToolBrush::updateCursor()
{
    setTypedCursor(IDrawingTool::CursorPlus);
}

} // namespace Zantro::Varnel::VarnelAdjust
