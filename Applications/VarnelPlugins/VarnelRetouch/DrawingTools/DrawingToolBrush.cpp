/*
 * Gives two stroke tools their cursors: the stroke and its marks come from DrawingToolMarkedBrush,
 * so the classes here differ in nothing but the sign shown, and whether a stroke adds or erases
 * rests with the drawer's painter.
 */
#include "DrawingToolBrush.h"

namespace Zantro::Varnel::VarnelRetouch {

DrawingToolBrush::DrawingToolBrush(QGraphicsView& view,
                                   const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolMarkedBrush(view, drawer)
{}

DrawingToolBrush::~DrawingToolBrush() = default;

void DrawingToolBrush::updateCursor()
{
    setTypedCursor(CursorPlus);
}

DrawingToolErase::DrawingToolErase(QGraphicsView& view,
                                   const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolMarkedBrush(view, drawer)
{}

DrawingToolErase::~DrawingToolErase() = default;

void DrawingToolErase::updateCursor()
{
    setTypedCursor(CursorMinus);
}

} // namespace Zantro::Varnel::VarnelRetouch
