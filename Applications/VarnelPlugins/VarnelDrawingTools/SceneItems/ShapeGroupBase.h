#pragma once

#include <VarnelDrawingTools/SceneItems/GroupRotatable.h>
#include <VarnelDrawingTools/SceneItems/SceneItemType.h>

#include <VarnelUtil/DrawingTools/ISceneItem.h>
#include <VarnelUtil/DrawingTools/IShapeGroup.h>

#include <Interfaces/IAppMenuProvider.h>

#include <PictureCore/ShapeInfo.h>

#include <QGraphicsItemGroup>
#include <QMenu>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>

class QAction;

namespace Zantro::PictureCore {
class IPictureCoreShape;
}

namespace Zantro::Varnel {
class Magnet;
}

namespace Zantro::Varnel::VarnelDrawingTools {

// The scene item of one engine shape record: a group of the shape's content and its handles.
// It places itself from the record and the image frame, drags with edge snapping, commits its
// record to the engine and carries the context menu with the stacking-order commands. Derived
// groups own the record and the content.
class VARNELDRAWINGTOOLS_EXPORT ShapeGroupBase : public QObject,
                                                 public QGraphicsItemGroup,
                                                 public GroupRotatable,
                                                 public virtual ISceneItem,
                                                 public virtual IShapeGroup
{
    Q_OBJECT

public:
    // The entries of the menu's own commands, by index.
    enum MenuEntry : int
    {
        EntryMoveForward = 0,
        EntryMoveToFront = 1,
        EntryMoveBackward = 2,
        EntryMoveToBack = 3,
        EntrySplit = 4,
    };

    ShapeGroupBase(QGraphicsView& view, PictureCore::IPictureCoreShape& coreShape, QGraphicsItem* parent);
    ~ShapeGroupBase() override;

    // Adopts item; type 1 marks member shapes, drawn behind the group's own painting.
    void AddItem(SceneItemType type, ISceneItem* item);

    // QGraphicsItem
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ISceneItem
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

    // IGraphicsItem, IGraphicsGroupItem
    QGraphicsItem* GetGraphics() override;
    const QGraphicsItem* GetGraphics() const override;
    QGraphicsItemGroup* GetGraphicsGroup() override;
    const QGraphicsItemGroup* GetGraphicsGroup() const override;

    // IResizeRotatable
    QPointF GetRotationPoint(ResizerRotaterType type, QPointF point) const override;
    double GetCurrentRotation() const override;
    QGraphicsView& GetView() const override;
    void Apply() override;
    QPointF GetDirectionToOriginalSize() const override;
    QPointF GetDirectionToOriginalAspect() const override;

    // IOpenable, ISerializableBase, ISelectable
    void Open() override;
    std::string GetClassId() const override;
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& serializer) override;
    bool IsSelected() const override;

    // IShapeGroup
    void SetEnabled(bool enabled) override;
    bool IsEnabled() const override;
    void SetActive(bool active) override;
    bool IsActive() const override;
    void SetViewScale(double scale) override;
    void SetStackOrder(double order) override;
    void ResetPosition(const Conf::FrameInfo& frame) override;
    void ChangeZValueWithShapeInfo(const PictureCore::ShapeInfoBase& info) override;
    void UpdateLocale() override;
    void Move(int dx, int dy) override;
    IGraphicsGroupItem* ToGraphicsGroupItem() override;
    const IGraphicsGroupItem* ToGraphicsGroupItem() const override;
    std::vector<ISceneItem*> GetItems(SceneItemType type) override;
    std::vector<const ISceneItem*> GetItems(SceneItemType type) const override;
    Conf::FrameInfo GetFrameInfo() const override;
    void SetRenderingStarted(bool started) override;
    void UpdateShapeGroup() override;

signals:
    void shapeItemPreview(const PictureCore::ShapeInfoBase& info);
    void statisticError(const std::string& error, const std::string& description);
    void itemClosed();
    void shapeCopied();
    void copyEnabled(MenuActionType type);
    void requestMenuProvider(IAppMenuProvider*& provider);
    void splitShapeGroup(int shapeId);

protected slots:
    // The application's edit menu: copy and cut copy the shape, cut and delete close it.
    virtual void OnMenuActionTriggered(MenuActionType actionType);

protected:
    virtual void SetPosition(const Conf::FrameInfo& frame);
    virtual void SetPosition();
    virtual void SetChildrenPosition();
    virtual int GetMenuActionType();
    virtual bool NeedBorder() const;

    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

    ISceneItem* GetItem(SceneItemType type) const;
    ISceneItem* MainItem() const;
    void ForeachItem(const std::function<void(SceneItemType, ISceneItem*)>& function);
    void ForeachItem(const std::function<void(SceneItemType, const ISceneItem*)>& function) const;

    QMenu& GetContextMenu();
    const std::map<int, QPointer<QAction>>& GetMenuActions() const;
    void UpdateContextMenuTitles() const;
    void MoveToBack();
    // Runs a menu entry, or shows the menu at screenPos when action is null.
    void HandleContextMenu(QAction* action, const QPoint& screenPos);
    PictureCore::IPictureCoreShape& GetCoreShape() const;
    void SetRotationPointValue(const QPointF& point);
    void SetSnapToEdges(bool on);
    // The resize-and-rotate handle at the bottom-right corner, and the close button just outside
    // the top-left one, which stays upright when the group turns.
    void AddCornerHandles();
    // What the close button does: the record turns invisible, the group hides and the engine gets
    // the record, and itemClosed tells the tool.
    void CloseShape();
    // Turns the record to degrees and places the group for it.
    void SetRecordAngle(double degrees);

private:
    void ClingToEdge(const QRectF& previous);
    // Hands the records to the engine, reporting its failures through statisticError.
    void Commit(const std::function<void()>& change);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
