/*
 * Holds the member bodies of the scene item template, which answer the role queries for a plain
 * graphics item. An item answers only as a graphics item until a derived class overrides a query,
 * so callers must test the other roles for null. The group pointer is stored as given and is not
 * owned.
 */
#include "SceneGraphicsItemT.h"

#include "GraphicsProxyWidget.h"

#include <QGraphicsPixmapItem>

namespace Zantro::Varnel {

// The parent goes unnamed because a virtual base is initialised by the most derived class; an
// initialiser for T here would be ignored.
template <class T>
SceneGraphicsItemT<T>::SceneGraphicsItemT(ISceneItem* group, QGraphicsItem*) : group_(group)
{}

template <class T>
SceneGraphicsItemT<T>::~SceneGraphicsItemT() = default;

template <class T>
ISceneItem* SceneGraphicsItemT<T>::GetGroupItem()
{
    return group_;
}

template <class T>
const ISceneItem* SceneGraphicsItemT<T>::GetGroupItem() const
{
    return group_;
}

template <class T>
IGraphicsItem* SceneGraphicsItemT<T>::ToGraphicsItem()
{
    return this;
}

template <class T>
const IGraphicsItem* SceneGraphicsItemT<T>::ToGraphicsItem() const
{
    return this;
}

template <class T>
IShapeItem* SceneGraphicsItemT<T>::ToShapeItem()
{
    return nullptr;
}

template <class T>
const IShapeItem* SceneGraphicsItemT<T>::ToShapeItem() const
{
    return nullptr;
}

template <class T>
IShapeGroup* SceneGraphicsItemT<T>::ToShapeGroup()
{
    return nullptr;
}

template <class T>
const IShapeGroup* SceneGraphicsItemT<T>::ToShapeGroup() const
{
    return nullptr;
}

template <class T>
IPositionable* SceneGraphicsItemT<T>::ToPositionable()
{
    return nullptr;
}

template <class T>
const IPositionable* SceneGraphicsItemT<T>::ToPositionable() const
{
    return nullptr;
}

template <class T>
IAdjustableGeometry* SceneGraphicsItemT<T>::ToAdjustableGeometry()
{
    return nullptr;
}

template <class T>
const IAdjustableGeometry* SceneGraphicsItemT<T>::ToAdjustableGeometry() const
{
    return nullptr;
}

template <class T>
QGraphicsItem* SceneGraphicsItemT<T>::GetGraphics()
{
    return static_cast<T*>(this);
}

template <class T>
const QGraphicsItem* SceneGraphicsItemT<T>::GetGraphics() const
{
    return static_cast<const T*>(this);
}

// Since the bodies live in this source file, another T needs a line here and a matching extern
// declaration in the header, or linking fails.
template class SceneGraphicsItemT<QGraphicsPixmapItem>;
template class SceneGraphicsItemT<QGraphicsItemGroup>;
template class SceneGraphicsItemT<VarnelDrawingTools::GraphicsProxyWidget>;

} // namespace Zantro::Varnel
