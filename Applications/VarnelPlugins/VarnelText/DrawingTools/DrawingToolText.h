#pragma once

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseShape.h>

#include <Interfaces/INeedsCaching.h>

namespace Zantro::Varnel::VarnelText {

// The canvas tool of the text paint mode: one text or balloon group per shape of the text tool,
// new texts added from the panel and opened for editing, unmeasured texts measured once. New
// text never comes from a click on the canvas.
class DrawingToolText : public VarnelDrawingTools::DrawingToolBaseShape, public virtual INeedsCaching
{
    Q_OBJECT

public:
    DrawingToolText(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolText() override;

    // The group of the shape with the id; null for none.
    ISceneItem* GetItemById(int id) const;

protected:
    ISceneItem* CreateItem(const PictureCore::ShapeInfo& info) override;
    void HandleChangeShapeItemInternal(const DrawerEventShapeItem& event) override;

private slots:
    void OnAddTextItem(const PictureCore::ShapeInfo& info);

private:
    void EditText(int shapeId);
};

boost::intrusive_ptr<IDrawingTool>
CreateDrawingToolText(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);

} // namespace Zantro::Varnel::VarnelText
