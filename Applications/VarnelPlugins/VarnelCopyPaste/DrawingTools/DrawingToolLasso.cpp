/*
 * Instantiates the copy selection for the freehand lasso and adds what the template leaves open: a
 * factory and the tool name sent with the statistics.
 */
#include "DrawingToolLasso.h"

#include "DrawingToolCopyImpl.h"

namespace Zantro::Varnel::VarnelCopyPaste {

// Needs DrawingToolCopyImpl.h above; the extern declaration in the header relies on this
// instantiation.
template class DrawingToolCopy<VarnelDrawingTools::DrawingToolBaseLasso>;

DrawingToolLasso::DrawingToolLasso(QGraphicsView& view,
                                   const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolCopy(view, drawer)
{}

boost::intrusive_ptr<IDrawingTool>
DrawingToolLasso::Create(QGraphicsView& view, boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolLasso(view, drawer));
}

const std::string& DrawingToolLasso::GetToolTypeName() const
{
    return PictureCore::IStatisticsEventHandler::VAL_TOOL_NAME_LASSO;
}

} // namespace Zantro::Varnel::VarnelCopyPaste
