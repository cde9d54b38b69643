/*
 * Gives the selection tool its brush look, a plus cursor filled with the painter's colour;
 * everything else is inherited from DrawingToolSelection.
 */
#include "DrawingToolBrush.h"

#include <VarnelUtil/Utils/BorderUtils.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/ISettingsPainter.h>

namespace Zantro::Varnel::VarnelObjectRemove {

boost::intrusive_ptr<IDrawingTool>
DrawingToolBrush::Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolBrush(view, drawer));
}

DrawingToolBrush::DrawingToolBrush(QGraphicsView& view,
                                   const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolSelection(view, drawer)
{}

DrawingToolBrush::~DrawingToolBrush() = default;

void DrawingToolBrush::updateCursor()
{
    setTypedCursor(IDrawingTool::CursorPlus);
}

QColor DrawingToolBrush::GetCursorFillColor() const
{
    // Asked anew for every cursor picture: the panel may change the painter meanwhile.
    const auto painter = GetDrawer()->GetPainter();
    // Without a painter the fill is transparent, so a cursor can be drawn before one is set.
    return painter ? Color::toQColor(painter->GetColor()) : QColor(Qt::transparent);
}

} // namespace Zantro::Varnel::VarnelObjectRemove
