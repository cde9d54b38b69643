#pragma once

#include <VarnelBorder/VarnelBorderExport.h>

#include <VarnelDrawingTools/SceneItems/IShapeItem.h>
#include <VarnelUtil/DrawingTools/IGraphicsItem.h>
#include <VarnelUtil/DrawingTools/ISceneItem.h>
#include <VarnelUtil/DrawingTools/ITransBoundable.h>

#include <QGraphicsItem>

#include <memory>

class QGraphicsScene;

namespace Zantro::PictureCore {
class BorderInfo;
}

namespace Zantro::Varnel::VarnelBorder {

// Shows a border over the open image; painting and geometry come from its border painter.
class VARNELBORDER_EXPORT BorderItem : public QGraphicsItem,
                                       public virtual ISceneItem,
                                       public virtual IShapeItem,
                                       public virtual IGraphicsItem,
                                       public virtual ITransBoundable
{
public:
    // Adds itself to `scene`, which must have a view.
    BorderItem(const PictureCore::BorderInfo& info, QGraphicsScene* scene);
    ~BorderItem() override;

    // The size of the image the border surrounds.
    void SetSize(const QSize& size);
    // A new name picks the painter again; the same name only changes the numbers.
    void SetShapeInfo(const PictureCore::BorderInfo& info);
    void SetRenderingStarted(bool started);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

    ISceneItem* GetGroupItem() override { return nullptr; }
    const ISceneItem* GetGroupItem() const override { return nullptr; }
    IGraphicsItem* ToGraphicsItem() override { return this; }
    const IGraphicsItem* ToGraphicsItem() const override { return this; }
    IShapeItem* ToShapeItem() override { return this; }
    const IShapeItem* ToShapeItem() const override { return this; }
    IShapeGroup* ToShapeGroup() override { return nullptr; }
    const IShapeGroup* ToShapeGroup() const override { return nullptr; }
    IPositionable* ToPositionable() override { return nullptr; }
    const IPositionable* ToPositionable() const override { return nullptr; }
    IAdjustableGeometry* ToAdjustableGeometry() override { return nullptr; }
    const IAdjustableGeometry* ToAdjustableGeometry() const override { return nullptr; }

    void SetParameter(double) override {}
    // Records other than borders are ignored.
    void SetShapeInfo(const PictureCore::ShapeInfoBase& info) override;
    const PictureCore::ShapeInfoBase* GetShapeInfo() const override;

    QGraphicsItem* GetGraphics() override { return this; }
    const QGraphicsItem* GetGraphics() const override { return this; }

    QColor GetPadColor() const override;
    bool IsInside() const override;
    bool HasRegion() const override { return false; }
    QRegion GetRegion() const override;
    QRectF GetTransBoundRect() const override { return boundingRect(); }

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelBorder
