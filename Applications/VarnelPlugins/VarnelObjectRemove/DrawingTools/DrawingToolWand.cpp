#include "DrawingToolWand.h"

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

void DrawingToolWand::updateCursor()
{
    setTypedCursor(IDrawingTool::CursorPlus);
}

} // namespace Zantro::Varnel::VarnelObjectRemove
