#pragma once

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseLasso.h>
#include <VarnelDrawingTools/DrawingTools/DrawingToolBasePolygon.h>
#include <VarnelDrawingTools/DrawingTools/DrawingToolEventer.h>

namespace Zantro::Varnel::VarnelDrawingTools {

// A freehand lasso or polygon (Base) that draws its outline into the engine: the first point
// begins the current painter's run, every further point continues it, the last ends it (at
// (-1, -1) a cancel). A right click reports whether it hit the selection.
template <class Base>
class DrawingToolLassoPolygonImplT : public Base, private DrawingToolEventer
{
public:
    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolLassoPolygonImplT() override;

    bool HandleMousePressEvent(QMouseEvent* event) override;

    void HandlePointFirst(const QPoint& p) override;
    void HandlePoint(const QPoint& p) override;
    void HandlePointLast(const QPoint& p) override;
    AreaPlace GetAreaPlace() const override;

protected:
    DrawingToolLassoPolygonImplT(QGraphicsView& view,
                                 const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
};

extern template class VARNELDRAWINGTOOLS_EXPORT DrawingToolLassoPolygonImplT<DrawingToolBaseLasso>;
extern template class VARNELDRAWINGTOOLS_EXPORT DrawingToolLassoPolygonImplT<DrawingToolBasePolygon>;

} // namespace Zantro::Varnel::VarnelDrawingTools
