/*
 * Builds a canvas item from the original image, with the history's geometry applied, and shows it
 * through the base class as soon as the tool is constructed.
 */
#include "DrawingToolOriginalImage.h"

#include "CanvasItem.h"

#include <PictureCore/IPictureCoreDrawer.h>

#include <ProcIface/IDataVideo.h>

namespace Zantro::Varnel {

boost::intrusive_ptr<IDrawingTool>
DrawingToolOriginalImage::Create(QGraphicsView& view,
                                 const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return new DrawingToolOriginalImage(view, drawer);
}

DrawingToolOriginalImage::DrawingToolOriginalImage(QGraphicsView& view,
                                                   const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolOriginalBase(view, drawer)
{
    auto* canvas = new CanvasItem(GetImageUtils(), ApplyCurrentGeometry(drawer->GetOriginalImage()), nullptr);
    canvas->setTransformationMode(Qt::SmoothTransformation);
    // Has to come before ShowInScene, which does nothing without an item; from here on the base
    // class owns the canvas.
    SetShownItem(canvas);
    // Rounded to whole pixels here because ShowInScene truncates: 99.6 becomes 100, not 99.
    ShowInScene(canvas->boundingRect().size().toSize(), TopItemBackground);
}

DrawingToolOriginalImage::~DrawingToolOriginalImage() = default;

} // namespace Zantro::Varnel
