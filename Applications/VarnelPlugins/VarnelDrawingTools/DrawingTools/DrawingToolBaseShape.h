#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/DrawingTools/DrawingToolEmpty.h>

#include <PictureCore/IToolsId.h>
#include <PictureCore/ShapeInfo.h>

#include <memory>
#include <vector>

namespace Zantro::Varnel {
class ISceneItem;
}

namespace Zantro::Varnel::VarnelDrawingTools {

// The tool behind every tool that places movable shapes on the image. The engine owns the
// shapes as records; the tool keeps one scene item per record of its tool id in step with the
// engine's shape events, tracks the current item, and turns clicks, arrow keys, alignment,
// joins and splits into record changes for the engine. Derived tools create the items.
class VARNELDRAWINGTOOLS_EXPORT DrawingToolBaseShape : public DrawingToolEmpty, public virtual DrawerEventHandlerUI
{
    Q_OBJECT

public:
    // Behaviour flags: a press on empty canvas keeps the selection; a press on another tool's
    // item keeps the selection and does not hand over.
    enum Behaviour : int
    {
        KeepSelectionOnEmpty = 2,
        KeepSelectionOnOtherTool = 4,
    };

    ~DrawingToolBaseShape() override;

    unsigned int AddRef() const override;
    unsigned int GetRefCount() const override;
    unsigned int Release() const override;

    void setActive(bool active) override;
    bool HandleKeyPressEvent(QKeyEvent* event) override;
    bool HandleKeyReleaseEvent(QKeyEvent* event) override;
    bool HandleContextMenuEvent(QContextMenuEvent* event) override;
    bool HandleMousePressEvent(QMouseEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;
    bool HandleMouseReleaseEvent(QMouseEvent* event) override;
    void HandleResetWorkspaceController() override;

    // The items of the tool in creation order, and the current one (or null).
    const std::vector<ISceneItem*>& GetItems() const;
    ISceneItem* GetCurrentItem() const;

signals:
    void itemSelected(int shapeId);
    void emulateUserClick(int toolId, int button);
    void changeCurrentItem(int toolID, int index);
    void changeZOrder(int order);

protected slots:
    virtual void OnItemStateChanged(PictureCore::ShapeInfo settings);
    virtual void OnItemPreview(PictureCore::ShapeInfo settings);
    virtual void OnItemPreviewStarted();

protected:
    DrawingToolBaseShape(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer,
                         PictureCore::IToolsId::Value toolId);

    // The item for a record; the base makes a group item for group records, null otherwise.
    virtual ISceneItem* CreateItem(const PictureCore::ShapeInfo& info);

    void HandleFrameInternal(const DrawerEventFrame& event) override;
    void HandleFrameTemporaryInternal(const DrawerEventFrameTemporary& event) override;
    void HandleChangeShapeItemInternal(const DrawerEventShapeItem& event) override;

    ISceneItem* GetItem(unsigned int id) const;
    void ShapeItemAdd(const PictureCore::ShapeInfo& info);
    void SetBehaviourFlags(int flags);
    void SetCenterOnNewItem(bool on);

private slots:
    void OnLocaleChanged();
    void OnDragModeActivated(bool isActivated);
    void OnScaleChanged(double scale);
    void OnCurrentItemChanged(int toolID, int index);
    void OnResetSelection();
    void OnSplitShapeGroup(int id);
    void OnSetShapeAlignment(PictureCore::AlignmentDirection direction, PictureCore::AlignmentValue value);

private:
    ISceneItem* GetItemAtPos(const QPoint& pos) const;
    void Join(const std::vector<ISceneItem*>& items) const;
    void ShapeItemUpdate(const PictureCore::ShapeInfo& info, bool keepSelection);
    void EnableCurrentItem();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
