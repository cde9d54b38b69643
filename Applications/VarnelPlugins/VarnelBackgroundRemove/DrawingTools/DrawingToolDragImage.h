#pragma once

#include <VarnelUtil/DrawingTools/DrawingToolEmpty.h>

namespace Zantro::Varnel::VarnelBackgroundRemove {

// The tool of the third step, while the cut-out is placed over its new background.
class DrawingToolDragImage : public DrawingToolEmpty
{
public:
    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    DrawingToolDragImage(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolDragImage() override;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
