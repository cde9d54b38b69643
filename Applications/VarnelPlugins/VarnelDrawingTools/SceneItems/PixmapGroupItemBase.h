#pragma once

#include <VarnelDrawingTools/SceneItems/ITransformProvider.h>
#include <VarnelDrawingTools/SceneItems/ShapeGroupBase.h>

#include <memory>

namespace Zantro::PictureCore {
class IPictureCoreDrawer;
}

namespace Zantro::Varnel::VarnelDrawingTools {

// A shape group showing one picture that the user moves, resizes, rotates, resets and closes,
// with a rotate handle, side and corner resizers and a "Reset size" menu entry. Its geometry
// lives in the shape and scale records the derived class lends it; changes reach the engine
// on Apply.
class VARNELDRAWINGTOOLS_EXPORT PixmapGroupItemBase : public ShapeGroupBase, public virtual ITransformProvider
{
    Q_OBJECT

public:
    ~PixmapGroupItemBase() override;

    QRectF boundingRect() const override;

    // ITransformProvider
    const IShapeProvider& GetShapeProvider() const override;
    const QGraphicsScene& GetScene() const override;
    QPointF GetPosition() const override;
    PictureCore::ScaleType GetScale() const override;
    double GetRotation() const override;

    // IResizeRotatable
    const IMetrics& GetMetrics() const override;
    QPointF GetRotationPoint(ResizerRotaterType type, QPointF anchor) const override;
    void Rotate(double degrees) override;
    void Resize(QSizeF delta, QPointF reference) override;
    void Resize(double delta, QPointF fixedPoint) override;
    QPointF GetDirectionToOriginalSize() const override;
    QPointF GetDirectionToOriginalAspect() const override;

    void Close() override;

    void SetEnabled(bool enabled) override;
    void SetOpacity(int opacity) override;
    void SetRotation(int degrees) override;
    void Move(int dx, int dy) override;

protected:
    PixmapGroupItemBase(QGraphicsView& view, PictureCore::IPictureCoreDrawer& drawer, QGraphicsItem* parent);

    virtual void ScaleChanged();
    virtual PictureCore::ScaleType ComputeScale(QSizeF target) const;
    virtual void TransBoundableUpdate();

    using ShapeGroupBase::SetPosition;
    void SetPosition(const Conf::FrameInfo& frame) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

    void SetShapeProvider(IShapeProvider* provider);
    void SetInfoBase(PictureCore::ShapeInfoBase* info);
    void SetInfoScale(PictureCore::ScaleType* scale);
    void SetScaleImpl(const PictureCore::ScaleType& scale);
    void ResetSize();
    void RepositionAndRotate();
    QAction* GetResetSizeAction() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
