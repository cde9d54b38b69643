#pragma once

#include <VarnelObjectRemove/VarnelObjectRemoveExport.h>

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseBrush.h>
#include <VarnelDrawingTools/DrawingTools/DrawingToolEventer.h>

namespace Zantro::Varnel::VarnelObjectRemove {

// The base of the object-removal tools that paint the selection: the engine turns their strokes
// into the selection as the mode's painter says (brush, eraser, wand); a right click tells the
// edit menu whether it hit the selection.
class VARNELOBJECTREMOVE_EXPORT DrawingToolSelection : public VarnelDrawingTools::DrawingToolBaseBrush,
                                                       public VarnelDrawingTools::DrawingToolEventer
{
public:
    ~DrawingToolSelection() override;

    bool HandleMousePressEvent(QMouseEvent* event) override;

protected:
    DrawingToolSelection(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
};

} // namespace Zantro::Varnel::VarnelObjectRemove
