/*
 * Manages the shape items of one tool id on the scene and keeps them in step with the engine.
 * Engine reports enter through HandleChangeShapeItemInternal, which adds an item or updates the
 * one with the same id; user actions go the other way, through a group's Apply or the drawer's
 * ApplyShape and ChangeShapes. At most one item is current, and itemSelected announces it, with -1
 * for none. Inactive tools keep their items up to date but do not select them. Items of removed
 * shapes stay in the list, so code that walks it must check IsPresent where that matters.
 */
#include "DrawingToolBaseShape.h"

#include <VarnelDrawingTools/IObjectsConnectorID.h>
#include <VarnelDrawingTools/SceneItems/IShapeItem.h>
#include <VarnelDrawingTools/SceneItems/SceneItemType.h>
#include <VarnelDrawingTools/SceneItems/ShapeGroupItem.h>

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>
#include <VarnelUtil/DrawingTools/IGraphicsItem.h>
#include <VarnelUtil/DrawingTools/ISceneItem.h>
#include <VarnelUtil/DrawingTools/IShapeGroup.h>
#include <VarnelUtil/Utils/QtUtils.h>
#include <VarnelUtil/Workspace/IScalableView.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/ScalableViewEmitter.h>

#include <PictureCore/GroupInfo.h>
#include <PictureCore/IPictureCoreDrawer.h>

#include <PictureUtilInt/SerializerString.h>

#include <ProcIface/IDataVideo.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QContextMenuEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <glog/logging.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {

// Gives null both for a null item and for one that is not a shape group, so callers need a single
// test.
IShapeGroup* GroupOf(ISceneItem* item)
{
    return item ? item->ToShapeGroup() : nullptr;
}

// The item must be a shape group that has a record; neither is checked, so test unknown items with
// GroupOf first.
PictureCore::ShapeInfoBase& RecordOf(ISceneItem* item)
{
    return *item->ToShapeGroup()->GetShapeInfo();
}

// The record as it would be stored, without the change role that only steers one report.
std::string StoredText(const PictureCore::ShapeInfoBase& record)
{
    // The role is cleared on a copy, so two records that differ in the role alone give equal texts
    // and count as unchanged.
    PictureCore::ShapeInfo copy(record);
    copy->SetChangeRole(PictureCore::ShapeInfoBase::CHANGE_ROLE_NONE);
    std::string text;
    copy.Serialize(PictureUtil::SerializerString::Create(text), "shape");
    return text;
}

// Commits a group the user has just clicked away from, when its record differs from the
// engine's: an unchanged one adds no history entry. The commit goes as a companion change, so
// that the engine's report of it leaves the selection with the clicked item.
void CommitDeselected(IShapeGroup& group, const PictureCore::IPictureCoreShape& shapes)
{
    PictureCore::ShapeInfoBase* record = group.GetShapeInfo();
    if (!record)
        return;
    const PictureCore::ShapeInfo stored = shapes.GetShape(record->GetId(), -1);
    // A shape the engine does not return has nothing to compare with and is committed.
    if (!stored.IsEmpty() && StoredText(*stored.GetImpl()) == StoredText(*record))
        return;
    // The role has to be in place when Apply hands the record over, and is taken back afterwards
    // so that the group's next ordinary commit selects its item again.
    record->SetChangeRole(PictureCore::ShapeInfoBase::CHANGE_ROLE_COMPANION);
    group.Apply();
    record->SetChangeRole(PictureCore::ShapeInfoBase::CHANGE_ROLE_NONE);
}

// The child records of an item with image-relative positions, and the child items; empty when
// a child is not a shape item.
std::optional<std::vector<PictureCore::ShapeInfo>> CollectChildren(ISceneItem* item,
                                                                   std::vector<ISceneItem*>& childItems)
{
    IShapeGroup* group = item->ToShapeGroup();
    const PictureCore::ShapeInfoBase& parent = *group->GetShapeInfo();
    const Conf::FrameInfo frame = group->GetFrameInfo();
    const double w = frame.width;
    const double h = frame.height;
    const double gx = parent.GetPosition().x;
    const double gy = parent.GetPosition().y;
    const double r = parent.GetPosition().angle;
    // Only children of a real group are placed relative to the group's turn; the child of another
    // shape type is copied with its position unchanged.
    const bool isGroup = parent.GetType() == PictureCore::SHAPE_TYPE_GROUP;
    std::vector<PictureCore::ShapeInfo> records;
    for (ISceneItem* child : group->GetItems(SceneItemShape)) {
        const IShapeItem* shapeItem = child->ToShapeItem();
        // childItems may already hold some entries at this point, so a caller that gets nullopt
        // must not use it.
        if (!shapeItem || !shapeItem->GetShapeInfo())
            return std::nullopt;
        childItems.push_back(child);
        PictureCore::ShapeInfo record(*shapeItem->GetShapeInfo());
        if (isGroup && w > 0 && h > 0) {
            PictureCore::PositionType position = record->GetPosition();
            // The turn is done in pixels, since turning image-relative values directly would
            // distort them in a frame that is not square. In a 200 by 100 frame, with the group at
            // (0.5, 0.5) turned by 90 degrees, a child at (0.6, 0.5) has dx 20 and dy 0 and lands
            // at (0.5, 0.7).
            const double dx = w * position.x - w * gx;
            const double dy = h * position.y - h * gy;
            const double a = r * M_PI / 180.0;
            position.x = (dx * std::cos(a) - dy * std::sin(a) + w * gx) / w;
            position.y = (dx * std::sin(a) + dy * std::cos(a) + h * gy) / h;
            position.angle += r;
            record->SetPosition(position);
        }
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace

// The items vector owns the scene items, which the tool's destructor deletes; current and
// beforeDragMode merely point to entries of it.
struct DrawingToolBaseShape::Impl
{
    std::vector<ISceneItem*> items;
    ISceneItem* current = nullptr;
    // The item that was current when drag mode began, kept until drag mode ends; null otherwise.
    ISceneItem* beforeDragMode = nullptr;
    bool active = false;
    PictureCore::IToolsId::Value toolId;
    // Arrow key steps in image pixels that the item has already moved on screen but that are not
    // yet in its record; the key release commits them and sets both to 0.
    int keyMoveX = 0;
    int keyMoveY = 0;
    int behaviour = 0;
    bool centerOnNewItem = false;
};

DrawingToolBaseShape::DrawingToolBaseShape(QGraphicsView& view,
                                           const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer,
                                           PictureCore::IToolsId::Value toolId)
    : DrawingToolEmpty(view, drawer), d(std::make_unique<Impl>())
{
    d->toolId = toolId;
    // A view without the scaling interface or without an emitter is accepted; its items then keep
    // the view scale set when they were added.
    if (auto* scalable = dynamic_cast<IScalableView*>(&view))
        if (ScalableViewEmitter* emitter = scalable->GetEmitter())
            connect(emitter, &ScalableViewEmitter::scaleChanged, this, &DrawingToolBaseShape::OnScaleChanged);

    using Util::ObjectsConnector;
    using Shapes = VarnelShapes::IObjectsConnectorID;
    using Int = VarnelInt::IObjectsConnectorID;
    ObjectsConnector::RegisterReceiver(IObjectsConnectorID::DRAWING_TOOLS_SET_SHAPE_ALIGNMENT, this,
                                       &DrawingToolBaseShape::OnSetShapeAlignment);
    ObjectsConnector::RegisterReceiver(Int::DRAG_MODE_ACTIVATED, this, &DrawingToolBaseShape::OnDragModeActivated);
    ObjectsConnector::RegisterReceiver(Int::LOCALE_CHANGED, this, &DrawingToolBaseShape::OnLocaleChanged);
    // Rendering shares the drag mode slot, so a true argument from either source switches the
    // items off and a false one switches them back on.
    ObjectsConnector::RegisterReceiver(Int::RENDERING_STARTED, this, &DrawingToolBaseShape::OnDragModeActivated);
    // This id is both received here and emitted below: it is how shape tools hand the selection to
    // each other. OnCurrentItemChanged sorts out the calls meant for this tool by tool id.
    ObjectsConnector::RegisterReceiver(Shapes::SHAPE_CHANGE_CURRENT_ITEM, this,
                                       &DrawingToolBaseShape::OnCurrentItemChanged);
    ObjectsConnector::RegisterReceiver(Shapes::SHAPE_ITEM_STATE_CHANGED, this,
                                       &DrawingToolBaseShape::OnItemStateChanged);
    ObjectsConnector::RegisterReceiver(Shapes::SHAPE_ITEM_STATE_PREVIEW, this, &DrawingToolBaseShape::OnItemPreview);
    ObjectsConnector::RegisterReceiver(Shapes::SHAPE_ITEM_STATE_PREVIEW_START, this,
                                       &DrawingToolBaseShape::OnItemPreviewStarted);
    ObjectsConnector::RegisterReceiver(VarnelUtilText::IObjectsConnectorID::TEXT_SPLIT_SHAPE_GROUP, this,
                                       &DrawingToolBaseShape::OnSplitShapeGroup, true);
    ObjectsConnector::RegisterEmitter(Int::EMULATE_USERCLICK_TOOL, this, &DrawingToolBaseShape::emulateUserClick);
    ObjectsConnector::RegisterEmitter(Shapes::SHAPE_CHANGE_CURRENT_ITEM, this,
                                      &DrawingToolBaseShape::changeCurrentItem);
    ObjectsConnector::RegisterEmitter(Shapes::SHAPE_ITEM_CHANGE_Z_ORDER, this, &DrawingToolBaseShape::changeZOrder);
    ObjectsConnector::RegisterEmitter(Shapes::SHAPE_ITEM_SELECTED, this, &DrawingToolBaseShape::itemSelected);
}

DrawingToolBaseShape::~DrawingToolBaseShape()
{
    // An item is taken off its scene before it is deleted; removeItem also passes its ownership
    // from the scene to the caller.
    for (ISceneItem* item : d->items) {
        QGraphicsItem* graphics = item->ToGraphicsItem()->GetGraphics();
        if (graphics->scene())
            graphics->scene()->removeItem(graphics);
        delete item;
    }
}

// The three counting methods forward to DrawingTool, so the object has one reference count.
unsigned int DrawingToolBaseShape::AddRef() const
{
    return DrawingTool::AddRef();
}

unsigned int DrawingToolBaseShape::GetRefCount() const
{
    return DrawingTool::GetRefCount();
}

unsigned int DrawingToolBaseShape::Release() const
{
    return DrawingTool::Release();
}

const std::vector<ISceneItem*>& DrawingToolBaseShape::GetItems() const
{
    return d->items;
}

ISceneItem* DrawingToolBaseShape::GetCurrentItem() const
{
    return d->current;
}

void DrawingToolBaseShape::SetBehaviourFlags(int flags)
{
    d->behaviour = flags;
}

void DrawingToolBaseShape::SetCenterOnNewItem(bool on)
{
    d->centerOnNewItem = on;
}

ISceneItem* DrawingToolBaseShape::CreateItem(const PictureCore::ShapeInfo& info)
{
    // Only group records get an item here; for others the null result makes ShapeItemAdd stop
    // without adding anything.
    const auto* group = info->As<PictureCore::GroupInfo>();
    if (!group)
        return nullptr;
    return new ShapeGroupItem(GetView(), *GetDrawer(), *group, nullptr);
}

ISceneItem* DrawingToolBaseShape::GetItem(unsigned int id) const
{
    // Also finds items whose shape is marked as not present, which lets a restored shape reuse its
    // item. Both ids are compared as unsigned, so -1 matches only a record whose id is -1.
    for (ISceneItem* item : d->items)
        if (unsigned(RecordOf(item).GetId()) == id)
            return item;
    return nullptr;
}

void DrawingToolBaseShape::HandleFrameInternal(const DrawerEventFrame&) {}

void DrawingToolBaseShape::HandleChangeShapeItemInternal(const DrawerEventShapeItem& event)
{
    if (event.shape.IsEmpty() || event.shape->GetToolId() != d->toolId)
        return;
    // An id without an item is either a new shape, which is added, or a removed one this tool
    // never showed, which needs no work.
    if (!GetItem(unsigned(event.shape->GetId()))) {
        if (event.shape->IsPresent())
            ShapeItemAdd(event.shape);
        return;
    }
    // A companion change, such as the commit of a shape just clicked away from, must not pull the
    // selection back. When it is undone, the selection does move to the shape, so that the user
    // sees what changed.
    const bool keepSelection = event.change != PictureCore::IDrawerEventHandler::CHANGE_UNDO &&
                               event.shape->GetChangeRole() == PictureCore::ShapeInfoBase::CHANGE_ROLE_COMPANION;
    ShapeItemUpdate(event.shape, keepSelection);
}

void DrawingToolBaseShape::ShapeItemAdd(const PictureCore::ShapeInfo& info)
{
    // The former current item is switched off before the new one can take its place, so two items
    // are not enabled together.
    if (IShapeGroup* current = GroupOf(d->current)) {
        if (d->active)
            current->SetEnabled(false);
        else
            current->SetActive(false);
    }
    ISceneItem* item = CreateItem(PictureCore::ShapeInfo(info));
    if (!item)
        return;
    QGraphicsView& view = GetView();
    view.setFocus(Qt::MouseFocusReason);
    // CreateItem may return an item that is already in the list; it must not enter the scene or
    // the list twice, or the destructor would delete it twice.
    if (std::find(d->items.begin(), d->items.end(), item) == d->items.end()) {
        view.scene()->addItem(item->ToGraphicsItem()->GetGraphics());
        d->items.push_back(item);
    }
    IShapeGroup* group = item->ToShapeGroup();
    // The inverse of the horizontal zoom: at a zoom of 2 the group gets 0.5, at a zoom of 0.25 it
    // gets 4.
    group->SetViewScale(1.0 / view.transform().m11());
    if (d->active && info->IsPresent()) {
        d->current = item;
        // While the view is in a drag mode the new item becomes current but is not enabled,
        // because the mouse then belongs to the view.
        const bool noDrag = view.dragMode() == QGraphicsView::NoDrag;
        if (noDrag)
            group->SetEnabled(true);
        group->SetActive(noDrag);
        if (d->centerOnNewItem) {
            const QGraphicsItem* graphics = item->ToGraphicsItem()->GetGraphics();
            // boundingRect is in the item's own coordinates; adding pos() moves its centre into
            // the scene's.
            view.centerOn(graphics->boundingRect().center() + graphics->pos());
        }
        emit itemSelected(info->GetId());
    } else {
        group->SetActive(false);
    }
}

void DrawingToolBaseShape::ShapeItemUpdate(const PictureCore::ShapeInfo& info, bool keepSelection)
{
    ISceneItem* item = GetItem(unsigned(info->GetId()));
    IShapeGroup* group = item->ToShapeGroup();
    group->SetShapeInfo(*info.GetImpl());
    // The companion role has served its purpose once keepSelection is worked out; left in the
    // item's record, it would mark the next commit as a companion too.
    group->GetShapeInfo()->SetChangeRole(PictureCore::ShapeInfoBase::CHANGE_ROLE_NONE);
    // The item is only disabled, not deleted: if an undo brings the shape back, its id is found
    // again and the code below can enable it.
    if (!info->IsPresent()) {
        group->SetEnabled(false);
        if (IShapeGroup* current = GroupOf(d->current))
            current->SetEnabled(false);
        d->current = nullptr;
        emit itemSelected(-1);
        return;
    }
    if (keepSelection)
        return;
    // An inactive tool takes over the new record but leaves the current item as it was and emits
    // nothing.
    if (!d->active) {
        group->SetActive(false);
        return;
    }
    if (GetView().dragMode() == QGraphicsView::NoDrag) {
        if (d->current && d->current != item)
            d->current->ToShapeGroup()->SetEnabled(false);
        group->SetEnabled(true);
    }
    d->current = item;
    emit itemSelected(info->GetId());
}

void DrawingToolBaseShape::EnableCurrentItem()
{
    if (!d->active)
        return;
    if (!d->current) {
        // Searched from the back, so the present shape added last is chosen; items of removed
        // shapes are skipped.
        for (auto it = d->items.rbegin(); it != d->items.rend(); ++it)
            if (RecordOf(*it).IsPresent()) {
                d->current = *it;
                break;
            }
    }
    if (d->current) {
        // In a drag mode the current item is announced but stays disabled.
        d->current->ToShapeGroup()->SetEnabled(GetView().dragMode() == QGraphicsView::NoDrag);
        emit itemSelected(RecordOf(d->current).GetId());
    }
}

void DrawingToolBaseShape::setActive(bool active)
{
    // Set before EnableCurrentItem is called, because that method does nothing while the flag is
    // false.
    d->active = active;
    for (ISceneItem* item : d->items)
        item->ToShapeGroup()->SetActive(active);
    if (!active) {
        SetMouseTracking(false);
        return;
    }
    UpdateCursorImpl(QCursor(Qt::ArrowCursor));
    EnableCurrentItem();
}

ISceneItem* DrawingToolBaseShape::GetItemAtPos(const QPoint& pos) const
{
    // QGraphicsView::items lists the topmost item first, so the first scene item found in this
    // one-pixel square is the one the user sees. GetGroupItem then leads from a child to its
    // group.
    for (QGraphicsItem* graphics : GetView().items(pos.x(), pos.y(), 1, 1, Qt::IntersectsItemShape))
        if (auto* item = dynamic_cast<ISceneItem*>(graphics))
            return item->GetGroupItem();
    return nullptr;
}

bool DrawingToolBaseShape::HandleMousePressEvent(QMouseEvent* event)
{
    if (!d->active)
        return false;
    ISceneItem* item = GetItemAtPos(event->pos());
    if (!item || !item->ToShapeGroup()) {
        if (!(d->behaviour & KeepSelectionOnEmpty))
            OnResetSelection();
        return false;
    }
    // Ctrl with a click joins the clicked shape to the current one and does not change the
    // selection here. With no current shape, or on the current shape itself, the click is consumed
    // without effect.
    if (event->modifiers() & Qt::ControlModifier) {
        if (d->current && d->current != item)
            Join({d->current, item});
        return true;
    }
    const PictureCore::ShapeInfoBase& record = RecordOf(item);
    if (record.GetToolId() == d->toolId) {
        if (d->current != item) {
            if (IShapeGroup* old = GroupOf(d->current)) {
                old->SetEnabled(false);
                // Commits changes made on the item and not yet sent, while the old item is still
                // current; the companion role keeps the engine's report from selecting it again.
                CommitDeselected(*old, *GetDrawer());
            }
            d->current = item;
            item->ToShapeGroup()->SetEnabled(true);
            emit itemSelected(record.GetId());
        }
        return false;
    }
    // The shape belongs to another tool, so this one lets go of its own selection first and then
    // passes on the tool and shape ids, which the owner picks up in OnCurrentItemChanged.
    if (!(d->behaviour & KeepSelectionOnOtherTool)) {
        OnResetSelection();
        emit changeCurrentItem(record.GetToolId(), record.GetId());
    }
    return false;
}

bool DrawingToolBaseShape::HandleMouseMoveEvent(QMouseEvent*)
{
    return false;
}

bool DrawingToolBaseShape::HandleMouseReleaseEvent(QMouseEvent*)
{
    return false;
}

bool DrawingToolBaseShape::HandleKeyPressEvent(QKeyEvent* event)
{
    if (!d->active || !d->current || !IsArrowMoveEvent(event))
        return false;
    int dx = 0;
    int dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        return false;
    }
    // A held key repeats this step; the item moves on screen each time, while the engine hears of
    // the sum once, on release.
    d->keyMoveX += dx;
    d->keyMoveY += dy;
    d->current->ToShapeGroup()->Move(dx, dy);
    return true;
}

bool DrawingToolBaseShape::HandleKeyReleaseEvent(QKeyEvent* event)
{
    // Qt also sends releases while a held key repeats. Skipping those turns a long press into a
    // single change; a release with no steps gathered commits nothing.
    if (!d->active || !d->current || !IsArrowMoveEvent(event) || event->isAutoRepeat() ||
        (d->keyMoveX == 0 && d->keyMoveY == 0))
        return false;
    const Conf::FrameInfo frame = GetDrawer()->GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
    PictureCore::ShapeInfoBase& record = RecordOf(d->current);
    // Turns pixel steps into image-relative ones: five steps to the right in a frame 200 wide give
    // 0.025.
    record.Offset(double(d->keyMoveX) / frame.width, double(d->keyMoveY) / frame.height);
    record.SetInitialPlacement(false);
    d->keyMoveX = 0;
    d->keyMoveY = 0;
    boost::intrusive_ptr<IRefCountable> handle;
    GetDrawer()->ApplyShape(PictureCore::ShapeInfo(record), handle);
    return true;
}

bool DrawingToolBaseShape::HandleContextMenuEvent(QContextMenuEvent* event)
{
    if (!d->active)
        return false;
    ISceneItem* item = GetItemAtPos(event->pos());
    const IShapeGroup* group = GroupOf(item);
    // True only for an enabled group of this tool, so a right click on empty canvas or on an
    // unselected shape is not claimed.
    return group && group->GetShapeInfo()->GetToolId() == d->toolId && group->IsEnabled();
}

void DrawingToolBaseShape::HandleResetWorkspaceController()
{
    // The three are cleared together because current and beforeDragMode point into items. Nothing
    // is deleted here, and the destructor then finds no items.
    d->items.clear();
    d->current = nullptr;
    d->beforeDragMode = nullptr;
    DrawingToolEmpty::HandleResetWorkspaceController();
}

void DrawingToolBaseShape::OnResetSelection()
{
    if (IShapeGroup* current = GroupOf(d->current)) {
        current->SetEnabled(false);
        // Needs the current item, so it runs before the pointer is reset below.
        CommitDeselected(*current, *GetDrawer());
    }
    d->current = nullptr;
    emit itemSelected(-1);
}

void DrawingToolBaseShape::OnCurrentItemChanged(int toolID, int index)
{
    if (toolID != d->toolId)
        return;
    ISceneItem* item = GetItem(unsigned(index));
    if (!item) {
        // A hand-over to an item this tool does not have: an exception here would leave the
        // event loop and end the program, so it is logged and ignored.
        LOG(ERROR) << "DrawingTool with toolID (" << d->toolId << ") must contain item with index " << index;
        return;
    }
    // Set before the emulated click: when that activates the tool, EnableCurrentItem finds this
    // item and does not fall back to the last one in the list.
    d->current = item;
    emit emulateUserClick(d->toolId, 0);
}

void DrawingToolBaseShape::Join(const std::vector<ISceneItem*>& items) const
{
    std::vector<ISceneItem*> sorted = items;
    // Within one type the lower z value comes first. A record of type 1 comes after one of another
    // type whatever their z values, so z 5 of type 1 follows z 9 of type 2. This order also fixes
    // the order of the children in the new group.
    std::sort(sorted.begin(), sorted.end(), [](ISceneItem* a, ISceneItem* b) {
        const PictureCore::ShapeInfoBase& ra = RecordOf(a);
        const PictureCore::ShapeInfoBase& rb = RecordOf(b);
        if (ra.GetType() == rb.GetType())
            return ra.GetZValue() < rb.GetZValue();
        return ra.GetType() != 1 && rb.GetType() == 1;
    });
    PictureCore::GroupInfo group(GetDrawer()->GetToolId());
    std::vector<PictureCore::ShapeInfo> changes;
    std::vector<ISceneItem*> childItems;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // The originals are marked as not present on copies; the records in the items change only
        // when the engine reports back.
        PictureCore::ShapeInfo removed(RecordOf(sorted[i]));
        removed->SetPresent(false);
        removed->SetZValue(double(i));
        changes.push_back(removed);
        std::optional<std::vector<PictureCore::ShapeInfo>> children = CollectChildren(sorted[i], childItems);
        // Nothing has been sent to the drawer yet, so giving up here leaves the shapes as they
        // were.
        if (!children)
            return;
        for (PictureCore::ShapeInfo& child : *children)
            group.children.push_back(std::move(child));
    }
    // Children of different sources may carry the same id, so they are numbered anew: sources with
    // two and three children give the ids 0 to 4.
    for (std::size_t i = 0; i < group.children.size(); ++i)
        group.children[i]->SetId(int(i));
    QRectF bounds;
    // Uniting with an empty QRectF returns the other rectangle, so the first child needs no
    // special case.
    for (ISceneItem* child : childItems)
        bounds |= GetShapeBoundingRegion(child->ToGraphicsItem());
    const QRectF sceneRect = GetView().sceneRect();
    // The group is placed at the centre of its children, as a fraction of the scene: a centre of
    // (100, 50) in a 400 by 200 scene gives (0.25, 0.25).
    group.MoveTo(bounds.center().x() / sceneRect.width(), bounds.center().y() / sceneRect.height());
    changes.push_back(PictureCore::ShapeInfo(group));
    // The removals and the new group go in one call, so the engine gets the join as one set of
    // changes.
    GetDrawer()->ChangeShapes(changes);
}

void DrawingToolBaseShape::OnSplitShapeGroup(int id)
{
    if (!d->active)
        return;
    ISceneItem* item = GetItem(unsigned(id));
    if (!item)
        return;
    std::vector<PictureCore::ShapeInfo> changes;
    // The reverse of Join: the group is marked as removed, and its children, already turned and
    // placed by CollectChildren, take its place in the same call.
    PictureCore::ShapeInfo removed(RecordOf(item));
    removed->SetPresent(false);
    changes.push_back(removed);
    std::vector<ISceneItem*> childItems;
    std::optional<std::vector<PictureCore::ShapeInfo>> children = CollectChildren(item, childItems);
    if (!children)
        return;
    for (PictureCore::ShapeInfo& child : *children) {
        // The id a child had counts only inside its group and could match that of another shape,
        // so it is not carried over.
        child->SetId(-1);
        changes.push_back(std::move(child));
    }
    GetDrawer()->ChangeShapes(changes);
}

void DrawingToolBaseShape::OnSetShapeAlignment(PictureCore::AlignmentDirection direction,
                                               PictureCore::AlignmentValue value)
{
    if (!d->active || !d->current)
        return;
    IShapeGroup* group = d->current->ToShapeGroup();
    PictureCore::ShapeInfo record(*group->GetShapeInfo());
    const QSize size = GetShapeBoundingRegion(d->current->ToGraphicsItem()).size().toSize();
    const Conf::FrameInfo frame = group->GetFrameInfo();
    // Half the shape's size as a fraction of the frame, since positions refer to the shape's
    // centre. A shape 50 wide in a frame of 200 gives 0.125: Start puts x at 0.125, Center at 0.5
    // and End at 0.875.
    const double hw = size.width() * 0.5 / frame.width;
    const double hh = size.height() * 0.5 / frame.height;
    const PictureCore::PositionType old = record->GetPosition();
    double x = old.x;
    double y = old.y;
    // Works on one axis, so the same rule serves x with the half width and y with the half height;
    // None returns the coordinate unchanged.
    const auto aligned = [value](double current, double half) {
        switch (value) {
        case PictureCore::AlignmentValue::Start:
            return half;
        case PictureCore::AlignmentValue::Center:
            return 0.5;
        case PictureCore::AlignmentValue::End:
            return 1.0 - half;
        case PictureCore::AlignmentValue::None:
            break;
        }
        return current;
    };
    if (direction == PictureCore::AlignmentDirection::Horizontal)
        x = aligned(x, hw);
    else if (direction == PictureCore::AlignmentDirection::Vertical)
        y = aligned(y, hh);
    const double dx = x - old.x;
    const double dy = y - old.y;
    record->Offset(dx, dy);
    // A shape already in its aligned place has both offsets at 0 and goes through
    // ChangeShapeInPlace, not ApplyShape.
    if (dx != 0.0 || dy != 0.0) {
        boost::intrusive_ptr<IRefCountable> handle;
        GetDrawer()->ApplyShape(record, handle);
    } else {
        GetDrawer()->ChangeShapeInPlace(record);
    }
}

void DrawingToolBaseShape::HandleFrameTemporaryInternal(const DrawerEventFrameTemporary& event)
{
    if (d->items.empty() || !event.frame)
        return;
    const Conf::FrameInfo full = GetDrawer()->GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
    const Conf::FrameInfo temporary = event.frame->GetFrameInfo();
    PictureCore::FrameRegion roi;
    // The temporary frame is taken as the centred part of the full image: 600 by 400 out of 1000
    // by 800 starts at (200, 200).
    roi.x = (int(full.width) - int(temporary.width)) / 2;
    roi.y = (int(full.height) - int(temporary.height)) / 2;
    roi.width = int(temporary.width);
    roi.height = int(temporary.height);
    for (ISceneItem* item : d->items) {
        IShapeGroup* group = item->ToShapeGroup();
        // Read from the engine for each temporary frame, not from the item, whose record may
        // already be cropped; otherwise the crops would add up.
        PictureCore::ShapeInfo record = GetDrawer()->GetShape(group->GetShapeInfo()->GetId(), -1);
        if (record.IsEmpty())
            continue;
        if (temporary != full)
            record.Crop(full, roi);
        // The record goes in before ResetPosition, so that the group is laid out from the cropped
        // position in the temporary frame's size.
        group->SetShapeInfo(*record.GetImpl());
        group->ResetPosition(temporary);
    }
}

void DrawingToolBaseShape::OnItemStateChanged(PictureCore::ShapeInfo settings)
{
    if (!d->active || !d->current || settings.IsEmpty())
        return;
    IShapeGroup* group = d->current->ToShapeGroup();
    // Final settings replace the current item's record and are committed at once, whereas
    // OnItemPreview replaces the record without a commit.
    group->SetShapeInfo(*settings.GetImpl());
    group->Apply();
}

void DrawingToolBaseShape::OnItemPreview(PictureCore::ShapeInfo settings)
{
    if (!d->active || !d->current || settings.IsEmpty())
        return;
    d->current->ToShapeGroup()->SetShapeInfo(*settings.GetImpl());
}

void DrawingToolBaseShape::OnItemPreviewStarted()
{
    // Commits the record as it stands before previews begin to overwrite it.
    if (d->active && d->current)
        d->current->ToShapeGroup()->Apply();
}

void DrawingToolBaseShape::OnDragModeActivated(bool isActivated)
{
    // Remembered before the loop below switches the items off. If a second activation follows, the
    // group is no longer active, so the item remembered first is kept.
    if (isActivated && d->current && d->current->ToShapeGroup()->IsActive())
        d->beforeDragMode = d->current;
    // Going back on also requires the tool to be active, so the items of an inactive tool stay off
    // when drag mode ends.
    for (ISceneItem* item : d->items)
        item->ToShapeGroup()->SetActive(!isActivated && d->active);
    if (!isActivated && d->beforeDragMode) {
        d->current = d->beforeDragMode;
        d->beforeDragMode = nullptr;
        EnableCurrentItem();
    }
}

void DrawingToolBaseShape::OnScaleChanged(double)
{
    // The scale is read from the view's transform, as in ShapeItemAdd, so the signal's argument is
    // not needed.
    const double scale = 1.0 / GetView().transform().m11();
    for (ISceneItem* item : d->items)
        item->ToShapeGroup()->SetViewScale(scale);
}

void DrawingToolBaseShape::OnLocaleChanged()
{
    // Goes through the whole list, whether the tool is active or not, so the items are already up
    // to date when the tool is next used.
    for (ISceneItem* item : d->items)
        item->ToShapeGroup()->UpdateLocale();
}

} // namespace Zantro::Varnel::VarnelDrawingTools
