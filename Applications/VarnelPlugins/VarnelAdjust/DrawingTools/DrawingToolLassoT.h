#pragma once

#include "DrawingToolBaseBrushEffect.h"

#include <VarnelDrawingTools/DrawingTools/DrawingToolLassoPolygonImplT.h>

#include <memory>

namespace Zantro::Varnel::VarnelAdjust {

// The area tool inside the lasso and polygon tools: shows the image with the selection mask while
// the pointer hovers the canvas; never changes the cursor. Outline only names the paint mode.
template <class Outline>
class DrawingToolBrushEffect : public DrawingToolBaseBrushEffect
{
public:
    DrawingToolBrushEffect(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    void updateCursor() override {}
};

// The freehand lasso (Outline = DrawingToolBaseLasso) and the polygonal lasso (DrawingToolBasePolygon)
// of the adjust tool: the library's outline tools, with the mask display of the area tools.
template <class Outline>
class DrawingToolLassoT : public VarnelDrawingTools::DrawingToolLassoPolygonImplT<Outline>
{
public:
    DrawingToolLassoT(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolLassoT() override;

    bool HandleLeaveEvent(QEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<DrawingToolBrushEffect<Outline>> area_;
};

using DrawingToolLasso = DrawingToolLassoT<VarnelDrawingTools::DrawingToolBaseLasso>;
using DrawingToolPolygon = DrawingToolLassoT<VarnelDrawingTools::DrawingToolBasePolygon>;

extern template class DrawingToolLassoT<VarnelDrawingTools::DrawingToolBaseLasso>;
extern template class DrawingToolLassoT<VarnelDrawingTools::DrawingToolBasePolygon>;

} // namespace Zantro::Varnel::VarnelAdjust
