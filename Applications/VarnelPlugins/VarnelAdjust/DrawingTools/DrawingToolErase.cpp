/*
 * Runs the shared area brush under the ADJUST_SELECT_ERASE paint mode and turns its cursor fill
 * round.
 */
#include "DrawingToolErase.h"

#include <Interfaces/PaintTools.h>

#include <PictureCore/SettingsBrush.h>

namespace Zantro::Varnel::VarnelAdjust {

boost::intrusive_ptr<IDrawingTool>
DrawingToolErase::Create(QGraphicsView& view, boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolErase(view, drawer));
}

DrawingToolErase::DrawingToolErase(QGraphicsView& view,
                                   const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolBaseBrushEffect(view, drawer, PaintTools::ADJUST_SELECT_ERASE)
{}

DrawingToolErase::~DrawingToolErase() = default;

void DrawingToolErase::updateCursor()
{
    setTypedCursor(IDrawingTool::CursorMinus);
}

QColor DrawingToolErase::GetCursorFillColor() const
{
    // Index 55 gives FillColor(200), alpha 200 * 64 / 255 = 50; index 0 gives 64 and index 255
    // gives 0. The index must not exceed 255, or the difference becomes a huge unsigned number.
    return FillColor(unsigned(255 - GetSettings()->GetIndex()));
}

} // namespace Zantro::Varnel::VarnelAdjust
