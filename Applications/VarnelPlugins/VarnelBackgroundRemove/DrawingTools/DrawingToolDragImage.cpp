/*
 * Sets up the scene for placing the cut-out: the constructor lays a transparency grid under the
 * image's area, and CreateItem turns foreground records into scene items. The grid is held by a
 * QPointer because either the scene or the tool may be the one to delete it.
 */
#include "DrawingToolDragImage.h"

#include "PixmapGroupItem.h"
#include "TransparencyGrid.h"

#include <PictureCore/ForegroundInfo.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IToolsId.h>

#include <QGraphicsScene>
#include <QGraphicsView>

namespace Zantro::Varnel::VarnelBackgroundRemove {

using PictureCore::IPictureCoreDrawer;

boost::intrusive_ptr<IDrawingTool>
DrawingToolDragImage::Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolDragImage(view, drawer));
}

DrawingToolDragImage::DrawingToolDragImage(QGraphicsView& view,
                                           const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolBaseShape(view, drawer, PictureCore::IToolsId::BACKGROUND_REMOVE)
{
    SetBehaviourFlags(KeepSelectionOnEmpty | KeepSelectionOnOtherTool);
    // The grid covers the current image one scene unit to a pixel, so an 800x600 image gets a grid
    // from (0, 0) to (800, 600).
    const Conf::FrameInfo info = drawer->GetImageFrameInfo(IPictureCoreDrawer::POSITION_CURRENT);
    grid = new TransparencyGrid(QRectF(0, 0, info.width, info.height));
    // Without a scene the grid has no other owner, and the destructor frees it.
    if (QGraphicsScene* scene = view.scene())
        scene->addItem(grid);
}

// Deleting the grid takes it off its scene; nothing when the scene has deleted it already.
DrawingToolDragImage::~DrawingToolDragImage()
{
    delete grid.data();
}

ISceneItem* DrawingToolDragImage::CreateItem(const PictureCore::ShapeInfo& info)
{
    // The lasso outlines of the same tool are no item of this step.
    const auto* foreground = info.GetImpl() ? info.GetImpl()->As<PictureCore::ForegroundInfo>() : nullptr;
    if (!foreground)
        return nullptr;
    return new PixmapGroupItem(GetView(), *GetDrawer(), *foreground);
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
