#pragma once

#include <VarnelDrawingTools/SceneItems/GraphicsProxyWidget.h>
#include <VarnelDrawingTools/SceneItems/Positionable.h>
#include <VarnelDrawingTools/SceneItems/ResizerRotaterType.h>
#include <VarnelDrawingTools/SceneItems/SceneGraphicsItemT.h>

#include <functional>
#include <memory>

namespace Zantro::Varnel {
class IResizeRotatable;
}

namespace Zantro::Varnel::VarnelDrawingTools {

class ShapeGroupBase;

// A handle that resizes along the diagonal, turns, or both, by the mouse's polar movement
// about a pivot; it snaps the turn to 45-degree marks and the size to the original size,
// moving the pointer with the snap. The target is committed once, on release, when the drag changed it.
class VARNELDRAWINGTOOLS_EXPORT ResizeRotate : public SceneGraphicsItemT<GraphicsProxyWidget>, public Positionable
{
public:
    ResizeRotate(ISceneItem* group, IResizeRotatable* target, ResizerRotaterType type,
                 const Positionable::Initializer& placement);
    ~ResizeRotate() override;

    // Four resize handles on the corners (top-left, top-right, bottom-left, bottom-right).
    static void AddCornerResizers(ShapeGroupBase* group);

    QPointF GetOriginScenePosition() const;
    // Told true when a drag starts and false when it ends.
    void SetStateChangeCallback(const std::function<void(bool)>& callback);
    void SetSubstyle(const QString& substyle);

    // Without the one-pixel outline, so that presses on the border do not count.
    QPainterPath shape() const override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    IPositionable* ToPositionable() override;
    const IPositionable* ToPositionable() const override;
    QPointF Pivot() const;

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
