/*
 * Builds the wand on the shared brush-effect tool and sends each mouse press through two handlers
 * in turn.
 */
#include "DrawingToolWand.h"

#include <Interfaces/PaintTools.h>

namespace Zantro::Varnel::VarnelAdjust {

DrawingToolWand::DrawingToolWand(QGraphicsView& view,
                                 const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolBaseBrushEffect(view, drawer, PaintTools::ADJUST_SELECT_WAND)
{}

DrawingToolWand::~DrawingToolWand() = default;

bool DrawingToolWand::HandleMousePressEvent(QMouseEvent* event)
{
    // The eventer sees the press before the brush handler acts on it; the returned value comes
    // from the brush handler alone.
    DrawingToolEventer::HandleMousePressEvent(GetView(), *GetDrawer(), event);
    return VarnelDrawingTools::DrawingToolBaseBrush::HandleMousePressEvent(event);
}

void DrawingToolWand::updateCursor()
{
    setTypedCursor(IDrawingTool::CursorPlus);
}

} // namespace Zantro::Varnel::VarnelAdjust
