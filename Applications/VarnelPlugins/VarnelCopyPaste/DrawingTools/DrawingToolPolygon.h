/*
 * Joins the polygon drawing of DrawingToolBasePolygon with the selection handling of
 * DrawingToolCopy, so the class itself declares little more than its creation and its name.
 */
#pragma once

#include <VarnelCopyPaste/DrawingTools/DrawingToolCopy.h>

#include <VarnelDrawingTools/DrawingTools/DrawingToolBasePolygon.h>

namespace Zantro::Varnel::VarnelCopyPaste {

// Files that include this header use the instantiation in DrawingToolPolygon.cpp and do not need
// the template's member definitions.
extern template class DrawingToolCopy<VarnelDrawingTools::DrawingToolBasePolygon>;

// The polygon copy selection (paint mode AREA_SELECTION_POLYGON).
class VARNELCOPYPASTE_EXPORT DrawingToolPolygon final
    : public DrawingToolCopy<VarnelDrawingTools::DrawingToolBasePolygon>
{
public:
    static boost::intrusive_ptr<IDrawingTool> Create(QGraphicsView& view,
                                                     boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer);

    DrawingToolPolygon(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);

    const std::string& GetToolTypeName() const override;
};

} // namespace Zantro::Varnel::VarnelCopyPaste
