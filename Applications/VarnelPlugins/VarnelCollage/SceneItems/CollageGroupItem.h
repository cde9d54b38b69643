#pragma once

#include <VarnelCollage/VarnelCollageExport.h>

#include <VarnelDrawingTools/SceneItems/ShapeGroupBase.h>

class QGraphicsScene;

namespace Zantro::Varnel::VarnelCollage {

class CollageItem;
class ICollageHelper;

// The collage shape on the canvas: a fixed frame that cannot be moved, focused, resized or
// turned, is never selected and has no menu. Its record and geometry are the canvas tool's
// helper's; the cells are separate items.
class VARNELCOLLAGE_EXPORT CollageGroupItem : public VarnelDrawingTools::ShapeGroupBase
{
    Q_OBJECT
public:
    // scene must have a view; helper outlives the group.
    CollageGroupItem(QGraphicsScene* scene, PictureCore::IPictureCoreShape& shape, ICollageHelper* helper,
                     QGraphicsItem* parent = nullptr);
    ~CollageGroupItem() override;

    // Shows the frame while the record is present and visible.
    void SetShapeInfo(const PictureCore::ShapeInfoBase& info) override;
    PictureCore::ShapeInfoBase* GetShapeInfo() override;
    const PictureCore::ShapeInfoBase* GetShapeInfo() const override;
    void SetEnabled(bool enabled) override;
    void SetOpacity(int opacity) override;
    void SetRotation(int degrees) override;
    void SetViewScale(double scale) override;
    void SetRenderingStarted(bool started) override;
    void UpdateShapeGroup() override;

    // Not supported: they throw std::runtime_error("Not implemented").
    const IMetrics& GetMetrics() const override;
    void Rotate(double degrees) override;
    void Resize(QSizeF size, QPointF fixedPoint) override;
    void Resize(double factor, QPointF fixedPoint) override;

    void Close() override;
    bool IsSelected() const override;

    // Paints the frame into a picture whose coordinates are the scene's: the whole frame in the
    // background colour, for the cells to be painted over it.
    void PaintOutput(QPainter& painter) const;

protected:
    bool NeedBorder() const override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    CollageItem* Frame() const;

    ICollageHelper* helper_;
};

} // namespace Zantro::Varnel::VarnelCollage
