#pragma once

#include <VarnelDrawingTools/SceneItems/IShapeItem.h>

#include <VarnelUtil/DrawingTools/ISceneItem.h>

namespace Zantro::Varnel::VarnelText {

// The base of the text tool's content items (text and balloon): the main child of a shape
// group, or a bare member of a group of shapes. It answers the scene-item casts that are the
// same for both; a content item is never positionable, adjustable or a group itself.
class SceneItem : public virtual ISceneItem, public virtual IShapeItem
{
public:
    explicit SceneItem(ISceneItem* group);
    ~SceneItem() override;

    ISceneItem* GetGroupItem() override;
    const ISceneItem* GetGroupItem() const override;
    IShapeItem* ToShapeItem() override;
    const IShapeItem* ToShapeItem() const override;
    IShapeGroup* ToShapeGroup() override;
    const IShapeGroup* ToShapeGroup() const override;
    IPositionable* ToPositionable() override;
    const IPositionable* ToPositionable() const override;
    IAdjustableGeometry* ToAdjustableGeometry() override;
    const IAdjustableGeometry* ToAdjustableGeometry() const override;

    // The group's one numeric parameter; the text tool's items have none.
    void SetParameter(double value) override;

    // Called by a group that is being destroyed: its children outlive its own destructor, and
    // Qt's removal of them asks them for their geometry, which must not reach the group any more.
    void ForgetGroup();

private:
    ISceneItem* group_;
};

} // namespace Zantro::Varnel::VarnelText
