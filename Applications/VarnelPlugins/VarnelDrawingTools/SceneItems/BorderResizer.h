#pragma once

#include <VarnelDrawingTools/SceneItems/GraphicsProxyWidget.h>
#include <VarnelDrawingTools/SceneItems/Positionable.h>
#include <VarnelDrawingTools/SceneItems/ResizerRotaterType.h>
#include <VarnelDrawingTools/SceneItems/SceneGraphicsItemT.h>

#include <memory>

namespace Zantro::Varnel {
class IResizeRotatable;
}

namespace Zantro::Varnel::VarnelDrawingTools {

class ShapeGroupBase;

// A handle on a side or corner that stretches the target along one or two axes within its
// size limits and snaps to the original aspect ratio; committed on release when the drag changed it.
class VARNELDRAWINGTOOLS_EXPORT BorderResizer : public SceneGraphicsItemT<GraphicsProxyWidget>, public Positionable
{
public:
    BorderResizer(ISceneItem* group, IResizeRotatable* target, BorderResizerType type,
                  const Positionable::Initializer& placement);
    ~BorderResizer() override;

    // Left, right, top and bottom, as child type 6.
    static void AddSideResizers(ShapeGroupBase* group);
    // The four corners, as child type 6.
    static void AddCornerResizers(ShapeGroupBase* group);

    void SetEnabled(bool enabled);
    // The sizing cursor that points along the handle's axis at the group's rotation.
    void updateCursor(double rotation);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    IPositionable* ToPositionable() override;
    const IPositionable* ToPositionable() const override;
    void ResizeBy(const QSizeF& delta);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
