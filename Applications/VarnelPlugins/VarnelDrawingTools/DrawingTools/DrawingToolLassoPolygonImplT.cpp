/*
 * Hands the points that a lasso or polygon base collects to the drawer as one paint run of
 * BeginPaint, Paint and EndPaint, and reports right presses before the base handles them.
 */
#include "DrawingToolLassoPolygonImplT.h"

#include <VarnelUtil/DrawingTools/DrawingToolFrame.h>

#include <PictureCore/IPictureCoreDrawer.h>

namespace Zantro::Varnel::VarnelDrawingTools {

template <class Base>
DrawingToolLassoPolygonImplT<Base>::DrawingToolLassoPolygonImplT(
    QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : Base(view, drawer)
{
    Base::updateCursor();
}

template <class Base>
DrawingToolLassoPolygonImplT<Base>::~DrawingToolLassoPolygonImplT() = default;

template <class Base>
boost::intrusive_ptr<IDrawingTool>
DrawingToolLassoPolygonImplT<Base>::Create(QGraphicsView& view,
                                           const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolLassoPolygonImplT(view, drawer));
}

template <class Base>
bool DrawingToolLassoPolygonImplT<Base>::HandleMousePressEvent(QMouseEvent* event)
{
    // Only a report: the base still gets the same event, and the return value is the base's alone.
    DrawingToolEventer::HandleMousePressEvent(Base::GetView(), *Base::GetDrawer(), event);
    return Base::HandleMousePressEvent(event);
}

template <class Base>
void DrawingToolLassoPolygonImplT<Base>::HandlePointFirst(const QPoint& p)
{
    Base::GetDrawer()->BeginPaint(p.x(), p.y());
}

template <class Base>
void DrawingToolLassoPolygonImplT<Base>::HandlePoint(const QPoint& p)
{
    Base::GetDrawer()->Paint(p.x(), p.y());
}

template <class Base>
void DrawingToolLassoPolygonImplT<Base>::HandlePointLast(const QPoint& p)
{
    Base::GetDrawer()->EndPaint(p.x(), p.y(), false);
}

template <class Base>
AreaPlace DrawingToolLassoPolygonImplT<Base>::GetAreaPlace() const
{
    return AreaOutside;
}

// The member definitions are visible only in this source, so these two instantiations supply the
// code that the header's extern declarations promise. Another base needs its own line here, or it
// fails to link.
template class DrawingToolLassoPolygonImplT<DrawingToolBaseLasso>;
template class DrawingToolLassoPolygonImplT<DrawingToolBasePolygon>;

} // namespace Zantro::Varnel::VarnelDrawingTools
