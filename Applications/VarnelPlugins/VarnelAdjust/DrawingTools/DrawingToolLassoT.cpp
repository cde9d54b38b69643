/*
 * Pairs an outline tool with an area tool built on the same view and drawer. The outline type
 * picks the paint mode at compile time. Mouse moves go to both tools, leave events to the area
 * tool alone.
 */
#include "DrawingToolLassoT.h"

#include <Interfaces/PaintTools.h>

namespace Zantro::Varnel::VarnelAdjust {

namespace {

// Declared without a body, so an outline type that has no specialisation below does not build.
template <class Outline>
const std::string& ModeName();
template <>
const std::string& ModeName<VarnelDrawingTools::DrawingToolBaseLasso>()
{
    return PaintTools::ADJUST_SELECT_LASSO;
}
template <>
const std::string& ModeName<VarnelDrawingTools::DrawingToolBasePolygon>()
{
    return PaintTools::ADJUST_SELECT_POLYGON;
}

} // namespace

template <class Outline>
DrawingToolBrushEffect<Outline>::DrawingToolBrushEffect(
    QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolBaseBrushEffect(view, drawer, ModeName<Outline>())
{}

template <class Outline>
DrawingToolLassoT<Outline>::DrawingToolLassoT(QGraphicsView& view,
                                              const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : VarnelDrawingTools::DrawingToolLassoPolygonImplT<Outline>(view, drawer),
      area_(std::make_unique<DrawingToolBrushEffect<Outline>>(view, drawer))
{}

template <class Outline>
DrawingToolLassoT<Outline>::~DrawingToolLassoT() = default;

template <class Outline>
bool DrawingToolLassoT<Outline>::HandleLeaveEvent(QEvent* event)
{
    return area_->HandleLeaveEvent(event);
}

template <class Outline>
bool DrawingToolLassoT<Outline>::HandleMouseMoveEvent(QMouseEvent* event)
{
    // The outline moves first and its result is dropped; the area tool's answer is the one
    // returned.
    Outline::HandleMouseMoveEvent(event);
    return area_->HandleMouseMoveEvent(event);
}

// The bodies live in this file, so each outline type needs its instantiation here, matched by the
// extern line in the header.
template class DrawingToolLassoT<VarnelDrawingTools::DrawingToolBaseLasso>;
template class DrawingToolLassoT<VarnelDrawingTools::DrawingToolBasePolygon>;

} // namespace Zantro::Varnel::VarnelAdjust
