#pragma once

namespace Zantro::Varnel {

// The role of a child in a shape group; the first member shape is the group's main item.
enum SceneItemType : int
{
    SceneItemShape = 1,
    SceneItemCloseButton = 2,
    SceneItemCornerResizers = 3,
    SceneItemPixmapRotate = 4,
    SceneItemResizeRotate = 5,
    SceneItemBorderResizers = 6,
    SceneItemAddButton = 7,
};

} // namespace Zantro::Varnel
