#pragma once

#include "DrawingToolBackground.h"

namespace Zantro::Varnel::VarnelBackgroundRemove {

// The marking eraser: takes marks away; its cursor is an empty circle with a minus.
class DrawingToolBackgroundErase : public DrawingToolBackground
{

public:
    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    DrawingToolBackgroundErase(QGraphicsView& view,
                               const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolBackgroundErase() override;

    void updateCursor() override;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
