#pragma once

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseLassoPolygon.h>

namespace Zantro::Varnel::VarnelDrawingTools {

// The freehand lasso: after a left click the outline follows the mouse, button held or not,
// until it comes back to the start circle, Return is pressed or drawing is cancelled.
class VARNELDRAWINGTOOLS_EXPORT DrawingToolBaseLasso : public DrawingToolBaseLassoPolygon
{
    Q_OBJECT

public:
    ~DrawingToolBaseLasso() override;

    bool HandleMousePressEvent(QMouseEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;
    bool HandleMouseReleaseEvent(QMouseEvent* event) override;
    void updateCursor() override;

protected:
    DrawingToolBaseLasso(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
};

} // namespace Zantro::Varnel::VarnelDrawingTools
