/*
 * Joins the freehand drawing of DrawingToolBaseLasso with the selection handling of
 * DrawingToolCopy, so the class itself declares little more than its creation and its name.
 */
#pragma once

#include <VarnelCopyPaste/DrawingTools/DrawingToolCopy.h>

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseLasso.h>

namespace Zantro::Varnel::VarnelCopyPaste {

// Files that include this header use the instantiation in DrawingToolLasso.cpp and do not need the
// template's member definitions.
extern template class DrawingToolCopy<VarnelDrawingTools::DrawingToolBaseLasso>;

// The freehand lasso copy selection (paint mode AREA_SELECTION_LASSO).
class VARNELCOPYPASTE_EXPORT DrawingToolLasso final : public DrawingToolCopy<VarnelDrawingTools::DrawingToolBaseLasso>
{
public:
    static boost::intrusive_ptr<IDrawingTool> Create(QGraphicsView& view,
                                                     boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer);

    DrawingToolLasso(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);

    const std::string& GetToolTypeName() const override;
};

} // namespace Zantro::Varnel::VarnelCopyPaste
