/*
 * Supplies the cast answers and the group link that content items share: only the shape-item cast
 * returns the object itself, while the others return null. The group pointer is borrowed and is
 * not deleted here.
 */
#include "SceneItem.h"

namespace Zantro::Varnel::VarnelText {

SceneItem::SceneItem(ISceneItem* group) : group_(group) {}

SceneItem::~SceneItem() = default;

ISceneItem* SceneItem::GetGroupItem()
{
    return group_;
}

const ISceneItem* SceneItem::GetGroupItem() const
{
    return group_;
}

IShapeItem* SceneItem::ToShapeItem()
{
    return this;
}

const IShapeItem* SceneItem::ToShapeItem() const
{
    return this;
}

IShapeGroup* SceneItem::ToShapeGroup()
{
    return nullptr;
}

const IShapeGroup* SceneItem::ToShapeGroup() const
{
    return nullptr;
}

IPositionable* SceneItem::ToPositionable()
{
    return nullptr;
}

const IPositionable* SceneItem::ToPositionable() const
{
    return nullptr;
}

IAdjustableGeometry* SceneItem::ToAdjustableGeometry()
{
    return nullptr;
}

const IAdjustableGeometry* SceneItem::ToAdjustableGeometry() const
{
    return nullptr;
}

void SceneItem::SetParameter(double) {}

// From here on GetGroupItem() returns null, so its callers have to check the result.
void SceneItem::ForgetGroup()
{
    group_ = nullptr;
}

} // namespace Zantro::Varnel::VarnelText
