#pragma once

#include "DrawingToolBackground.h"

namespace Zantro::Varnel::VarnelBackgroundRemove {

// The marking brush of the foreground and background modes: which mark it paints is the
// installed painter's. Its cursor is a plus in a circle filled with the painter's colour.
class DrawingToolBackgroundBrush : public DrawingToolBackground
{

public:
    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    DrawingToolBackgroundBrush(QGraphicsView& view,
                               const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolBackgroundBrush() override;

    void updateCursor() override;

private:
    QColor GetCursorFillColor() const override;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
