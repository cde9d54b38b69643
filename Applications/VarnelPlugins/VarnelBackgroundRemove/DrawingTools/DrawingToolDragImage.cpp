#include "DrawingToolDragImage.h"

namespace Zantro::Varnel::VarnelBackgroundRemove {

boost::intrusive_ptr<IDrawingTool>
DrawingToolDragImage::Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolDragImage(view, drawer));
}

DrawingToolDragImage::DrawingToolDragImage(QGraphicsView& view,
                                           const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolEmpty(view, drawer)
{}

DrawingToolDragImage::~DrawingToolDragImage() = default;

} // namespace Zantro::Varnel::VarnelBackgroundRemove
