#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

namespace Zantro::Varnel {

class IAdjustableGeometry;
class IGraphicsItem;
class IPositionable;
class IShapeGroup;
class IShapeItem;

// The root of every item the workspace scene manages; each To... is a cast that gives null when
// the item is not of that kind.
class ZANTRO_DECL_EXPORT ISceneItem
{
public:
    ISceneItem() = default;
    ISceneItem(const ISceneItem&) = default;
    ISceneItem& operator=(const ISceneItem&) = default;

    virtual ISceneItem* GetGroupItem() = 0;
    virtual const ISceneItem* GetGroupItem() const = 0;
    virtual IGraphicsItem* ToGraphicsItem() = 0;
    virtual const IGraphicsItem* ToGraphicsItem() const = 0;
    virtual IShapeItem* ToShapeItem() = 0;
    virtual const IShapeItem* ToShapeItem() const = 0;
    virtual IShapeGroup* ToShapeGroup() = 0;
    virtual const IShapeGroup* ToShapeGroup() const = 0;
    virtual IPositionable* ToPositionable() = 0;
    virtual const IPositionable* ToPositionable() const = 0;
    virtual IAdjustableGeometry* ToAdjustableGeometry() = 0;
    virtual const IAdjustableGeometry* ToAdjustableGeometry() const = 0;
    virtual ~ISceneItem() = default;
};

} // namespace Zantro::Varnel
