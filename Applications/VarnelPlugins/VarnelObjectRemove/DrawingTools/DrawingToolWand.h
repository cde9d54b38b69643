#pragma once

#include "DrawingToolSelection.h"

#include <VarnelDrawingTools/DrawingTools/WandToolTip.h>

namespace Zantro::Varnel::VarnelObjectRemove {

// The object-removal tool that selects the region of similar colours around a click.
class VARNELOBJECTREMOVE_EXPORT DrawingToolWand : public DrawingToolSelection, public VarnelDrawingTools::WandToolTip
{
public:
    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);

    DrawingToolWand(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolWand() override;

    void updateCursor() override;
};

} // namespace Zantro::Varnel::VarnelObjectRemove
