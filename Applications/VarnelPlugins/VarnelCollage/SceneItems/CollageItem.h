#pragma once

#include <VarnelCollage/VarnelCollageExport.h>

#include <VarnelDrawingTools/SceneItems/IShapeItem.h>
#include <VarnelUtil/DrawingTools/IGraphicsItem.h>
#include <VarnelUtil/DrawingTools/ISceneItem.h>
#include <VarnelUtil/DrawingTools/ITransBoundable.h>

#include <QGraphicsItem>

#include <memory>

class QGraphicsScene;

namespace Zantro::Varnel::VarnelCollage {

class ICollageHelper;

// The collage frame on the canvas: the background colour over the helper's frame rectangle,
// under the cell items.
class VARNELCOLLAGE_EXPORT CollageItem : public QGraphicsItem,
                                         public virtual ISceneItem,
                                         public virtual IShapeItem,
                                         public virtual IGraphicsItem,
                                         public virtual ITransBoundable
{
public:
    // scene must have a view; helper is the canvas tool's and outlives the item.
    CollageItem(QGraphicsScene* scene, ICollageHelper* helper);
    ~CollageItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The helper's layout changed: repaint at its new size.
    void UpdateShapeItem();
    // While the collage is rendered for output the frame keeps scene coordinates.
    void SetRenderingStarted(bool started);

    void SetParameter(double value) override;
    void SetShapeInfo(const PictureCore::ShapeInfoBase& info) override;
    const PictureCore::ShapeInfoBase* GetShapeInfo() const override;

    QColor GetPadColor() const override;
    bool IsInside() const override;
    bool HasRegion() const override;
    QRegion GetRegion() const override;
    QRectF GetTransBoundRect() const override;

    ISceneItem* GetGroupItem() override;
    const ISceneItem* GetGroupItem() const override;
    IGraphicsItem* ToGraphicsItem() override;
    const IGraphicsItem* ToGraphicsItem() const override;
    IShapeItem* ToShapeItem() override;
    const IShapeItem* ToShapeItem() const override;
    IShapeGroup* ToShapeGroup() override;
    const IShapeGroup* ToShapeGroup() const override;
    IPositionable* ToPositionable() override;
    const IPositionable* ToPositionable() const override;
    IAdjustableGeometry* ToAdjustableGeometry() override;
    const IAdjustableGeometry* ToAdjustableGeometry() const override;
    QGraphicsItem* GetGraphics() override;
    const QGraphicsItem* GetGraphics() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelCollage
