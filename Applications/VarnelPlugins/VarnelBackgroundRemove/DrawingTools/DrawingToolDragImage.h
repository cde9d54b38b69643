#pragma once

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseShape.h>

#include <QPointer>

namespace Zantro::Varnel::VarnelBackgroundRemove {

class TransparencyGrid;

// The tool of the third step: shows the cut-out over its new background as an item the user
// moves and resizes, with a checkerboard where the background is transparent.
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

private:
    // The scene deletes it when it is cleared or goes first.
    QPointer<TransparencyGrid> grid;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
