#pragma once

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseShape.h>

namespace Zantro::Varnel::VarnelBackgroundRemove {

// The tool of the third step: shows the cut-out over its new background as an item the user
// moves and resizes.
class DrawingToolDragImage : public VarnelDrawingTools::DrawingToolBaseShape
{
    Q_OBJECT

public:
    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    DrawingToolDragImage(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolDragImage() override;

protected:
    ISceneItem* CreateItem(const PictureCore::ShapeInfo& info) override;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
