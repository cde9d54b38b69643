#pragma once

#include <VarnelDrawingTools/SceneItems/GraphicsProxyWidget.h>

#include <VarnelUtil/DrawingTools/IGraphicsItem.h>
#include <VarnelUtil/DrawingTools/ISceneItem.h>

#include <QGraphicsItemGroup>
#include <QGraphicsPixmapItem>

namespace Zantro::Varnel {

// A Qt graphics item of class T that is also a scene item of a group. T is a virtual base: the
// most derived class constructs it (with the parent item). Every To... query answers null but
// ToGraphicsItem; derived classes answer the roles they add.
template <class T>
class SceneGraphicsItemT : public virtual T, public virtual ISceneItem, public virtual IGraphicsItem
{
public:
    ~SceneGraphicsItemT() override;

protected:
    // group: the shape group the item belongs to, or null.
    SceneGraphicsItemT(ISceneItem* group, QGraphicsItem* parent);

private:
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

    ISceneItem* group_;
};

extern template class VARNELDRAWINGTOOLS_EXPORT SceneGraphicsItemT<QGraphicsPixmapItem>;
extern template class VARNELDRAWINGTOOLS_EXPORT SceneGraphicsItemT<QGraphicsItemGroup>;
extern template class VARNELDRAWINGTOOLS_EXPORT SceneGraphicsItemT<VarnelDrawingTools::GraphicsProxyWidget>;

} // namespace Zantro::Varnel
