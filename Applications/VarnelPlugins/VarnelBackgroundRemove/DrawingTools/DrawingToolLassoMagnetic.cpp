/*
 * Supplies the magnetic lasso for background removal by leaving the whole behaviour to the shared
 * base class and naming only the statistics event.
 */
#include "DrawingToolLassoMagnetic.h"

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IStatisticsEventHandler.h>

namespace Zantro::Varnel::VarnelBackgroundRemove {

boost::intrusive_ptr<IDrawingTool>
DrawingToolLassoMagnetic::Create(QGraphicsView& view,
                                 const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolLassoMagnetic(view, drawer));
}

DrawingToolLassoMagnetic::DrawingToolLassoMagnetic(QGraphicsView& view,
                                                   const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolLassoMagneticBase(view, drawer)
{}

DrawingToolLassoMagnetic::~DrawingToolLassoMagnetic() = default;

// Names the event of this plugin's first step, so the tool's use is recorded under background
// removal; the string is returned by value and the caller has its own copy.
std::string DrawingToolLassoMagnetic::TrackOnceEventName()
{
    return PictureCore::IStatisticsEventHandler::NAME_BACKGROUND_RM_STEP1_TOOL_SELECTED;
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
