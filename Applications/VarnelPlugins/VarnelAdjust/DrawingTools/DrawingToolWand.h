#pragma once

#include "DrawingToolBaseBrushEffect.h"

#include <VarnelDrawingTools/DrawingTools/DrawingToolEventer.h>
#include <VarnelDrawingTools/DrawingTools/WandToolTip.h>

namespace Zantro::Varnel::VarnelAdjust {

// The magic wand: a left click selects the region of similar colours around it (the wand
// painter's work); a right click tells the edit menu whether it hit the selection.
class DrawingToolWand : public DrawingToolBaseBrushEffect,
                        private VarnelDrawingTools::DrawingToolEventer,
                        public VarnelDrawingTools::WandToolTip
{
public:
    DrawingToolWand(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolWand() override;

    bool HandleMousePressEvent(QMouseEvent* event) override;
    void updateCursor() override;
};

} // namespace Zantro::Varnel::VarnelAdjust
