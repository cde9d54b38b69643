#pragma once

#include "DrawingToolSelection.h"

namespace Zantro::Varnel::VarnelObjectRemove {

// The object-removal tool that paints the object into the selection; the cursor is filled with the painter's colour.
class VARNELOBJECTREMOVE_EXPORT DrawingToolBrush : public DrawingToolSelection
{
public:
    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);

    DrawingToolBrush(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolBrush() override;

    void updateCursor() override;

protected:
    QColor GetCursorFillColor() const override;
};

} // namespace Zantro::Varnel::VarnelObjectRemove
