/*
 * Runs the shared area brush class under the ADJUST_DEFAULT paint mode, with a fixed cursor.
 */
#include "DrawingToolDefault.h"

#include <Interfaces/PaintTools.h>

namespace Zantro::Varnel::VarnelAdjust {

boost::intrusive_ptr<IDrawingTool>
DrawingToolDefault::Create(QGraphicsView& view, boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolDefault(view, drawer));
}

DrawingToolDefault::DrawingToolDefault(QGraphicsView& view,
                                       const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolBaseBrushEffect(view, drawer, PaintTools::ADJUST_DEFAULT)
{}

DrawingToolDefault::~DrawingToolDefault() = default;

void DrawingToolDefault::updateCursor()
{
    // Uses setCursor, not the setTypedCursor of the brush and the eraser, so no CursorType is
    // involved.
    setCursor(Qt::ArrowCursor);
}

} // namespace Zantro::Varnel::VarnelAdjust
