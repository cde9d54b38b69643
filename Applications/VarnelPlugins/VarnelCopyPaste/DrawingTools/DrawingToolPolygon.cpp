/*
 * Instantiates the copy selection for the polygon tool and adds what the template leaves open: a
 * factory and the tool name sent with the statistics.
 */
#include "DrawingToolPolygon.h"

#include "DrawingToolCopyImpl.h"

namespace Zantro::Varnel::VarnelCopyPaste {

// Needs DrawingToolCopyImpl.h above; the extern declaration in the header relies on this
// instantiation.
template class DrawingToolCopy<VarnelDrawingTools::DrawingToolBasePolygon>;

DrawingToolPolygon::DrawingToolPolygon(QGraphicsView& view,
                                       const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolCopy(view, drawer)
{}

boost::intrusive_ptr<IDrawingTool>
DrawingToolPolygon::Create(QGraphicsView& view, boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolPolygon(view, drawer));
}

const std::string& DrawingToolPolygon::GetToolTypeName() const
{
    return PictureCore::IStatisticsEventHandler::VAL_TOOL_NAME_POLIGONAL_LASSO;
}

} // namespace Zantro::Varnel::VarnelCopyPaste
