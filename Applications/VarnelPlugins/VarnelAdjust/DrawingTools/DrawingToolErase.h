#pragma once

#include "DrawingToolBaseBrushEffect.h"

namespace Zantro::Varnel::VarnelAdjust {

// Takes from the area the adjustments act on; a minus sign, its fill fading as the opacity grows.
class DrawingToolErase : public DrawingToolBaseBrushEffect
{
public:
    static boost::intrusive_ptr<IDrawingTool> Create(QGraphicsView& view,
                                                     boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer);

    DrawingToolErase(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolErase() override;

    void updateCursor() override;

private:
    QColor GetCursorFillColor() const override;
};

} // namespace Zantro::Varnel::VarnelAdjust
