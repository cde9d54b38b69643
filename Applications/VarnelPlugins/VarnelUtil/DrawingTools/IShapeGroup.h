/*
 * Joins the contracts for resizing and rotating, closing, opening and selecting into one
 * interface, and adds what the scene needs to keep an item and its shape record in step. The first
 * three reach IGraphicsGroupItem by virtual inheritance, so an implementation has a single group
 * base and overrides GetGraphicsGroup once for all of them.
 */
#pragma once

#include <VarnelUtil/DrawingTools/IClosable.h>
#include <VarnelUtil/DrawingTools/IOpenable.h>
#include <VarnelUtil/DrawingTools/IResizeRotatable.h>
#include <VarnelUtil/DrawingTools/ISelectable.h>

#include <vector>

namespace Zantro::Conf {
struct FrameInfo;
}

namespace Zantro::PictureCore {
class ShapeInfoBase;
}

namespace Zantro::Varnel {

class ISceneItem;

// Defined with its values by the drawing-tools library; only passed on here.
enum SceneItemType : int;

// The scene item of one engine shape record: moved, resized, rotated, closed and stacked as one.
class ZANTRO_DECL_EXPORT IShapeGroup : public virtual IResizeRotatable,
                                       public virtual IClosable,
                                       public virtual IOpenable,
                                       public virtual ISelectable
{
public:
    virtual void SetShapeInfo(const PictureCore::ShapeInfoBase& info) = 0;
    // The group's own record.
    virtual PictureCore::ShapeInfoBase* GetShapeInfo() = 0;
    virtual const PictureCore::ShapeInfoBase* GetShapeInfo() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual bool IsActive() const = 0;
    virtual void SetOpacity(int opacity) = 0;
    // Takes whole degrees, while Rotate and GetCurrentRotation use double: 12.7 passed here
    // arrives as 12.
    virtual void SetRotation(int degrees) = 0;
    virtual void SetViewScale(double scale) = 0;
    virtual void SetStackOrder(double order) = 0;
    virtual void ResetPosition(const Conf::FrameInfo& frame) = 0;
    virtual void ChangeZValueWithShapeInfo(const PictureCore::ShapeInfoBase& info) = 0;
    virtual void UpdateLocale() = 0;
    virtual void Move(int dx, int dy) = 0;
    // The upcast is unambiguous thanks to the shared virtual base; the way back needs
    // dynamic_cast, as static_cast cannot leave a virtual base.
    virtual IGraphicsGroupItem* ToGraphicsGroupItem() = 0;
    virtual const IGraphicsGroupItem* ToGraphicsGroupItem() const = 0;
    virtual std::vector<ISceneItem*> GetItems(SceneItemType type) = 0;
    virtual std::vector<const ISceneItem*> GetItems(SceneItemType type) const = 0;
    virtual Conf::FrameInfo GetFrameInfo() const = 0;
    virtual void SetRenderingStarted(bool started) = 0;
    virtual void UpdateShapeGroup() = 0;
};

} // namespace Zantro::Varnel
