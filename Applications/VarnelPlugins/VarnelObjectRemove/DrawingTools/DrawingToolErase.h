#pragma once

#include "DrawingToolSelection.h"

namespace Zantro::Varnel::VarnelObjectRemove {

// The object-removal tool that paints the object out of the selection again.
class VARNELOBJECTREMOVE_EXPORT DrawingToolErase : public DrawingToolSelection
{
public:
    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);

    DrawingToolErase(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolErase() override;

    void updateCursor() override;
};

} // namespace Zantro::Varnel::VarnelObjectRemove
