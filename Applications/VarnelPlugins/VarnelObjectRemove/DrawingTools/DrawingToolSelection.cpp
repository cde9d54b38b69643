/*
 * Hands a press of any button to the eventer first and then to the brush base. Only the brush
 * base's answer is returned, so the eventer cannot stop a stroke.
 */
#include "DrawingToolSelection.h"

namespace Zantro::Varnel::VarnelObjectRemove {

DrawingToolSelection::DrawingToolSelection(QGraphicsView& view,
                                           const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolBaseBrush(view, drawer)
{}

DrawingToolSelection::~DrawingToolSelection() = default;

bool DrawingToolSelection::HandleMousePressEvent(QMouseEvent* event)
{
    DrawingToolEventer::HandleMousePressEvent(GetView(), *GetDrawer(), event);
    return DrawingToolBaseBrush::HandleMousePressEvent(event);
}

} // namespace Zantro::Varnel::VarnelObjectRemove
