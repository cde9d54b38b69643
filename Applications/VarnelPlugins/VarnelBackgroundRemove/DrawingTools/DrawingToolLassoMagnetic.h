#pragma once

#include <VarnelDrawingTools/DrawingTools/LassoMagnetic/DrawingToolLassoMagneticBase.h>

namespace Zantro::Varnel::VarnelBackgroundRemove {

// The magnetic lasso of the selection step: its outlines select the object.
class DrawingToolLassoMagnetic : public VarnelDrawingTools::DrawingToolLassoMagneticBase
{
public:
    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    DrawingToolLassoMagnetic(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolLassoMagnetic() override;

    std::string TrackOnceEventName() override;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
