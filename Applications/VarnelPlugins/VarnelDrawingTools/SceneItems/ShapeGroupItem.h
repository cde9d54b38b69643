#pragma once

#include <VarnelDrawingTools/SceneItems/ShapeGroupBase.h>

#include <memory>

namespace Zantro::PictureCore {
class GroupInfo;
}

namespace Zantro::Varnel::VarnelDrawingTools {

// The canvas object of an engine group record: its member shapes move, turn, hide and close
// together. It turns with its corner handle but never resizes.
class VARNELDRAWINGTOOLS_EXPORT ShapeGroupItem : public ShapeGroupBase
{
    Q_OBJECT

public:
    ShapeGroupItem(QGraphicsView& view, PictureCore::IPictureCoreShape& shape, const PictureCore::GroupInfo& record,
                   QGraphicsItem* parent);
    ~ShapeGroupItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;

    const IMetrics& GetMetrics() const override;
    void Rotate(double degrees) override;
    void Resize(QSizeF delta, QPointF reference) override;
    void Resize(double delta, QPointF fixedPoint) override;
    void Close() override;

    // Records of another type than a group are ignored.
    void SetShapeInfo(const PictureCore::ShapeInfoBase& info) override;
    PictureCore::ShapeInfoBase* GetShapeInfo() override;
    const PictureCore::ShapeInfoBase* GetShapeInfo() const override;
    void SetEnabled(bool enabled) override;
    void SetOpacity(int opacity) override;
    void SetRenderingStarted(bool started) override;
    void SetRotation(int degrees) override;

protected:
    void SetChildrenPosition() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The scene bounding rectangle of the item, whole-pixel aligned.
VARNELDRAWINGTOOLS_EXPORT QRectF GetShapeBoundingRegion(const IGraphicsItem* item);

} // namespace Zantro::Varnel::VarnelDrawingTools
