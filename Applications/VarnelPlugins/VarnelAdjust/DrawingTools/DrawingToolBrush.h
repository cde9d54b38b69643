#pragma once

#include "DrawingToolBaseBrushEffect.h"

namespace Zantro::Varnel::VarnelAdjust {

// Paints the area the adjustments act on; the brush cursor carries a plus sign.
class DrawingToolBrush : public DrawingToolBaseBrushEffect
{
public:
    static boost::intrusive_ptr<IDrawingTool> Create(QGraphicsView& view,
                                                     boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer);

    DrawingToolBrush(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolBrush() override;

    void updateCursor() override;
};

} // namespace Zantro::Varnel::VarnelAdjust
