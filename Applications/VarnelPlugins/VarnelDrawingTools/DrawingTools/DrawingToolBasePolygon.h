#pragma once

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseLassoPolygon.h>

namespace Zantro::Varnel::VarnelDrawingTools {

// The polygon: each left click adds a corner, a rubber band follows the mouse to the next one,
// and the outline closes at the start circle, on a double click or on Return.
class VARNELDRAWINGTOOLS_EXPORT DrawingToolBasePolygon : public DrawingToolBaseLassoPolygon
{
    Q_OBJECT

public:
    // Closing distance of CanBeCompleted, in view pixels.
    static constexpr int COMPLETE_DISTANCE = 24;

    ~DrawingToolBasePolygon() override;

    bool HandleMousePressEvent(QMouseEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;
    bool HandleMouseDoubleClickEvent(QMouseEvent* event) override;
    void updateCursor() override;

protected:
    DrawingToolBasePolygon(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);

    // At least 3 corners, and p within COMPLETE_DISTANCE view pixels of the first.
    bool CanBeCompleted(const QPointF& p) const;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
