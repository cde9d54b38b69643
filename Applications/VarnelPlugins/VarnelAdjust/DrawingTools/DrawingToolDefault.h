#pragma once

#include "DrawingToolBaseBrushEffect.h"

namespace Zantro::Varnel::VarnelAdjust {

// The tool of the adjust tab without an area tool: the arrow cursor; its runs cover the image.
class DrawingToolDefault : public DrawingToolBaseBrushEffect
{
public:
    static boost::intrusive_ptr<IDrawingTool> Create(QGraphicsView& view,
                                                     boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer);

    DrawingToolDefault(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolDefault() override;

    void updateCursor() override;
};

} // namespace Zantro::Varnel::VarnelAdjust
