#pragma once

#include "DrawingToolSelection.h"

#include <VarnelDrawingTools/DrawingTools/WandToolTip.h>

namespace Zantro::Varnel::VarnelObjectRemove {

// The object-removal tool that selects the region of similar colours around a click. The click
// returns at once: its region is worked out beside the window (WandClicks) and shows when found.
class VARNELOBJECTREMOVE_EXPORT DrawingToolWand : public DrawingToolSelection, public VarnelDrawingTools::WandToolTip
{
public:
    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);

    DrawingToolWand(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolWand() override;

    bool HandleMousePressEvent(QMouseEvent* event) override;
    // Another painter comes next: the clicks still queued land first, with this one.
    void cancelDrawing() override;
    void updateCursor() override;
};

} // namespace Zantro::Varnel::VarnelObjectRemove
