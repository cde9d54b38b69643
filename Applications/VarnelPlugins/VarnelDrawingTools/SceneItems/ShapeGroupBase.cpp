/*
 * Gathers a shape and its handles into one Qt graphics group that the user can drag, stack, copy,
 * close or split. The shape's record holds position, angle and z value: SetPosition lays the group
 * out from it, while drags and menu choices write to it and send it to the core through Commit,
 * which turns failures into a signal. The enabled flag governs handles, border, dragging, menu and
 * shortcuts. A main item and a record must be in place before the group is positioned or dragged.
 */
#include "ShapeGroupBase.h"

#include <VarnelDrawingTools/SceneItems/CloseItem.h>
#include <VarnelDrawingTools/SceneItems/IPositionable.h>
#include <VarnelDrawingTools/SceneItems/IShapeProvider.h>
#include <VarnelDrawingTools/SceneItems/ITransformProvider.h>
#include <VarnelDrawingTools/SceneItems/ResizeRotate.h>

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>
#include <VarnelUtil/DrawingTools/IGraphicsItem.h>
#include <VarnelUtil/Utils/BorderUtils.h>
#include <VarnelUtil/Utils/Metrics.h>
#include <VarnelUtil/Utils/QtUtils.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreShape.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <CoreIface/Exception.h>

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>

#include <glog/logging.h>

#include <cmath>
#include <set>
#include <stdexcept>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {

// One of the group's own menu entries. The index travels as the action's data and selects the case
// in HandleContextMenu; a change of group number puts a separator before the entry.
struct MenuTitle
{
    int index;
    const char* title;
    int group;
};

// Entries of one group must stay adjacent, because the constructor compares each with the entry
// before it. The titles are stored untranslated.
const MenuTitle g_menuTitles[] = {
    {ShapeGroupBase::EntryMoveForward, QT_TRANSLATE_NOOP("ShapeGroupBase", "Move Forward"), 1},
    {ShapeGroupBase::EntryMoveToFront, QT_TRANSLATE_NOOP("ShapeGroupBase", "Move to Front"), 1},
    {ShapeGroupBase::EntryMoveBackward, QT_TRANSLATE_NOOP("ShapeGroupBase", "Move Backward"), 1},
    {ShapeGroupBase::EntryMoveToBack, QT_TRANSLATE_NOOP("ShapeGroupBase", "Move to Back"), 1},
    {ShapeGroupBase::EntrySplit, QT_TRANSLATE_NOOP("ShapeGroupBase", "Split"), 2},
};

// Name of the property that keeps the untranslated title on an action, so the text can be
// translated again after a language change.
const char* const ACTION_TITLE = "actionTitle";

bool IsRightAngle(double rotation)
{
    return std::abs(rotation) < 0.00001 || int(rotation) % 90 == 0;
}

// The groups on the canvas that take part in stacking, keyed by z value, lowest first; of two
// with one z value the lower in the scene's order stays.
std::map<double, ShapeGroupBase*> OrderedStack(const QGraphicsScene& scene)
{
    std::map<double, ShapeGroupBase*> stack;
    for (QGraphicsItem* item : scene.items(Qt::AscendingOrder)) {
        auto* group = dynamic_cast<ShapeGroupBase*>(item);
        if (!group || !group->GetShapeInfo() || !group->GetShapeInfo()->IsPresent())
            continue;
        const double z = group->zValue();
        // A group whose z value is outside the allowed range is left out, so it neither counts as
        // a neighbour nor can be restacked from the menu.
        if (z < PictureCore::ShapeInfoBase::ZValueMin || z > PictureCore::ShapeInfoBase::ZValueMax)
            continue;
        stack.emplace(z, group);
    }
    return stack;
}

} // namespace

// State shared by the layout, the drag handlers and the menu. The view and the core shape are
// references and must outlive the group.
struct ShapeGroupBase::Impl
{
    Impl(QGraphicsView& v, PictureCore::IPictureCoreShape& shape) : view(v), coreShape(shape) {}

    QGraphicsView& view;
    PictureCore::IPictureCoreShape& coreShape;
    // Scene point on which SetPosition centres the group; it also serves as the pivot given to the
    // handles.
    QPointF rotationPoint;
    QMenu contextMenu;
    // Keyed by menu entry index. QPointer turns null when an action is deleted, so users test it
    // before use.
    std::map<int, QPointer<QAction>> menuActions;
    // Sorted by type, with several items allowed per type. The pointers do not own; Qt's parent
    // and child tree does.
    std::multimap<SceneItemType, ISceneItem*> children;
    bool active = false;
    // The effective state, which can be false after a request to enable, see SetEnabled.
    bool enabled = false;
    // Set by the first move that is not held by the magnet; without it a release commits nothing,
    // so a plain click leaves the record alone.
    bool moved = false;
    bool snapToEdges = true;
    // Holds the shape still for a while after it has snapped to an edge.
    Magnet magnet;
};

// The emitters are registered before requestMenuProvider is emitted, since the answer comes back
// through the reference argument and is read on the next line. Without a provider the menu has
// only the group's own entries.
ShapeGroupBase::ShapeGroupBase(QGraphicsView& view, PictureCore::IPictureCoreShape& coreShape, QGraphicsItem* parent)
    : QObject(nullptr), QGraphicsItemGroup(parent), GroupRotatable(this), d(std::make_unique<Impl>(view, coreShape))
{
    using Util::ObjectsConnector;
    ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::COPY_SELECTED_SCENE_ITEMS_TO_CLIPBOARD, this,
                                      &ShapeGroupBase::shapeCopied);
    ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::EDIT_MENU_ACTION_COPY_ENABLE, this,
                                      &ShapeGroupBase::copyEnabled);
    ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::REQUEST_MENU_PROVIDER, this,
                                      &ShapeGroupBase::requestMenuProvider);
    ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::STATISTIC_ERROR, this,
                                      &ShapeGroupBase::statisticError);
    ObjectsConnector::RegisterEmitter(VarnelUtilText::IObjectsConnectorID::TEXT_SPLIT_SHAPE_GROUP, this,
                                      &ShapeGroupBase::splitShapeGroup, true);
    ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::EDIT_MENU_ACTION_TRIGGERED, this,
                                       &ShapeGroupBase::OnMenuActionTriggered);

    d->contextMenu.setObjectName("workspaceContextMenu");
    IAppMenuProvider* provider = nullptr;
    emit requestMenuProvider(provider);
    if (provider) {
        for (MenuActionType type : {MenuActionCut, MenuActionCopy, MenuActionRemove})
            if (QAction* action = provider->GetAction(type))
                d->contextMenu.addAction(action);
    }
    int group = 0;
    for (const MenuTitle& entry : g_menuTitles) {
        if (entry.group != group) {
            group = entry.group;
            if (!d->contextMenu.actions().isEmpty())
                d->contextMenu.addSeparator();
        }
        // The text starts empty and is filled by UpdateContextMenuTitles once all the entries
        // exist.
        QAction* action = d->contextMenu.addAction(QString());
        action->setProperty(ACTION_TITLE, QString::fromUtf8(entry.title));
        action->setData(entry.index);
        d->menuActions[entry.index] = action;
    }
    UpdateContextMenuTitles();
    // A Qt item group takes its children's events by default; turning this off lets the handles
    // receive their own mouse presses.
    setHandlesChildEvents(false);
}

// Only the lookup tables are emptied here. The items were made children by addToGroup, so the
// QGraphicsItem destructor deletes them afterwards.
ShapeGroupBase::~ShapeGroupBase()
{
    d->children.clear();
    d->menuActions.clear();
}

// Files the item under its type and hands its graphics to the Qt group, which takes ownership. The
// item must answer ToGraphicsItem with a non-null pointer.
void ShapeGroupBase::AddItem(SceneItemType type, ISceneItem* item)
{
    d->children.emplace(type, item);
    QGraphicsItem* graphics = item->ToGraphicsItem()->GetGraphics();
    addToGroup(graphics);
    // Shapes are stacked behind the group, so the border painted by the group lies over them,
    // while handles stay in front. The flag is set for both cases because it is computed from the
    // type.
    graphics->setFlag(QGraphicsItem::ItemStacksBehindParent, type == SceneItemShape);
}

ISceneItem* ShapeGroupBase::GetItem(SceneItemType type) const
{
    const auto found = d->children.find(type);
    return found == d->children.end() ? nullptr : found->second;
}

ISceneItem* ShapeGroupBase::MainItem() const
{
    return GetItem(SceneItemShape);
}

std::vector<ISceneItem*> ShapeGroupBase::GetItems(SceneItemType type)
{
    std::vector<ISceneItem*> items;
    const auto range = d->children.equal_range(type);
    for (auto it = range.first; it != range.second; ++it)
        items.push_back(it->second);
    return items;
}

std::vector<const ISceneItem*> ShapeGroupBase::GetItems(SceneItemType type) const
{
    std::vector<const ISceneItem*> items;
    const auto range = d->children.equal_range(type);
    for (auto it = range.first; it != range.second; ++it)
        items.push_back(it->second);
    return items;
}

// An empty function is refused up front, so the mistake shows even when the group has no children.
void ShapeGroupBase::ForeachItem(const std::function<void(SceneItemType, ISceneItem*)>& function)
{
    if (!function)
        throw std::bad_function_call();
    for (const auto& [type, item] : d->children)
        function(type, item);
}

void ShapeGroupBase::ForeachItem(const std::function<void(SceneItemType, const ISceneItem*)>& function) const
{
    if (!function)
        throw std::bad_function_call();
    for (const auto& [type, item] : d->children)
        function(type, item);
}

// Only the main item counts, so handles do not widen the border or shift the centre that
// SetPosition turns about. Before a shape is added the rectangle is empty.
QRectF ShapeGroupBase::boundingRect() const
{
    const ISceneItem* main = MainItem();
    return main ? main->ToGraphicsItem()->GetGraphics()->boundingRect() : QRectF();
}

QPainterPath ShapeGroupBase::shape() const
{
    const ISceneItem* main = MainItem();
    return main ? main->ToGraphicsItem()->GetGraphics()->shape() : QPainterPath();
}

void ShapeGroupBase::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    QGraphicsItemGroup::paint(painter, option, widget);
    if (NeedBorder())
        BorderUtils::PaintBorder(painter, option, widget, nullptr);
}

ISceneItem* ShapeGroupBase::GetGroupItem()
{
    return this;
}

const ISceneItem* ShapeGroupBase::GetGroupItem() const
{
    return this;
}

IGraphicsItem* ShapeGroupBase::ToGraphicsItem()
{
    return this;
}

const IGraphicsItem* ShapeGroupBase::ToGraphicsItem() const
{
    return this;
}

IShapeItem* ShapeGroupBase::ToShapeItem()
{
    return nullptr;
}

const IShapeItem* ShapeGroupBase::ToShapeItem() const
{
    return nullptr;
}

IShapeGroup* ShapeGroupBase::ToShapeGroup()
{
    return this;
}

const IShapeGroup* ShapeGroupBase::ToShapeGroup() const
{
    return this;
}

IPositionable* ShapeGroupBase::ToPositionable()
{
    return nullptr;
}

const IPositionable* ShapeGroupBase::ToPositionable() const
{
    return nullptr;
}

IAdjustableGeometry* ShapeGroupBase::ToAdjustableGeometry()
{
    return nullptr;
}

const IAdjustableGeometry* ShapeGroupBase::ToAdjustableGeometry() const
{
    return nullptr;
}

QGraphicsItem* ShapeGroupBase::GetGraphics()
{
    return this;
}

const QGraphicsItem* ShapeGroupBase::GetGraphics() const
{
    return this;
}

QGraphicsItemGroup* ShapeGroupBase::GetGraphicsGroup()
{
    return this;
}

const QGraphicsItemGroup* ShapeGroupBase::GetGraphicsGroup() const
{
    return this;
}

IGraphicsGroupItem* ShapeGroupBase::ToGraphicsGroupItem()
{
    return this;
}

const IGraphicsGroupItem* ShapeGroupBase::ToGraphicsGroupItem() const
{
    return this;
}

// Both arguments are ignored: the pivot is the same whichever handle asks.
QPointF ShapeGroupBase::GetRotationPoint(ResizerRotaterType, QPointF) const
{
    return d->rotationPoint;
}

double ShapeGroupBase::GetCurrentRotation() const
{
    return rotation();
}

QGraphicsView& ShapeGroupBase::GetView() const
{
    return d->view;
}

QPointF ShapeGroupBase::GetDirectionToOriginalSize() const
{
    return {};
}

QPointF ShapeGroupBase::GetDirectionToOriginalAspect() const
{
    return {};
}

// Runs the change and reports a failure through statisticError, so callers carry on as usual and
// get no sign that it failed. Only the framework's exception supplies a description.
void ShapeGroupBase::Commit(const std::function<void()>& change)
{
    try {
        change();
    } catch (const Zantro::Exception& e) {
        emit statisticError(e.what(), GetDescription(e));
    } catch (const std::exception& e) {
        // A failure from below the framework's exceptions is reported alike rather than
        // leaving the event loop.
        emit statisticError(e.what(), std::string());
    }
}

// Sends the current record to the core; without a record it does nothing. The handle lives only
// for the call.
void ShapeGroupBase::Apply()
{
    const PictureCore::ShapeInfoBase* info = GetShapeInfo();
    if (!info)
        return;
    const PictureCore::ShapeInfo record(*info);
    Commit([&] {
        boost::intrusive_ptr<IRefCountable> handle;
        d->coreShape.ApplyShape(record, handle);
    });
}

// Sends both records in one batch, so that the core gets the two z values of a swap together. The
// roles mark this group as the one that began the change. This group must have a record.
void ShapeGroupBase::ChangeZValueWithShapeInfo(const PictureCore::ShapeInfoBase& info)
{
    PictureCore::ShapeInfo own(*GetShapeInfo());
    own->SetChangeRole(PictureCore::ShapeInfoBase::CHANGE_ROLE_STARTER);
    PictureCore::ShapeInfo other(info);
    other->SetChangeRole(PictureCore::ShapeInfoBase::CHANGE_ROLE_COMPANION);
    const std::vector<PictureCore::ShapeInfo> batch{own, other};
    Commit([&] { d->coreShape.ChangeShapes(batch); });
}

void ShapeGroupBase::Open() {}

std::string ShapeGroupBase::GetClassId() const
{
    return GetShapeInfo()->GetClassId();
}

void ShapeGroupBase::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& serializer) const
{
    const PictureCore::ShapeInfo record(*GetShapeInfo());
    record->Serialize(serializer);
}

// Reading back is refused outright, so a caller must be ready for the exception.
void ShapeGroupBase::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>&)
{
    throw std::runtime_error("Not implemented");
}

// Selection here follows the enabled flag, not Qt's own selected state.
bool ShapeGroupBase::IsSelected() const
{
    return IsEnabled();
}

bool ShapeGroupBase::NeedBorder() const
{
    return d->enabled;
}

int ShapeGroupBase::GetMenuActionType()
{
    return MenuActionCopy | MenuActionCut | MenuActionRemove;
}

// The group passes itself to the resize handle twice, as the owner and as the target that the
// handle changes. The close button is also listed as an item that does not rotate with the group.
void ShapeGroupBase::AddCornerHandles()
{
    Positionable::Initializer corner;
    corner.groupWidthToX = 1;
    corner.groupHeightToY = 1;
    AddItem(SceneItemResizeRotate, new ResizeRotate(this, this, ResizerRotaterResizeRotate, corner));

    Positionable::Initializer outside;
    outside.itemWidthToX = -1;
    outside.itemHeightToY = -1;
    outside.originX = 1;
    outside.originY = 1;
    auto* close = new CloseItem(this, this, outside, "CloseItemButton");
    AddItem(SceneItemCloseButton, close);
    AddNonRotatible(close);
}

// The record is marked hidden before Apply sends it, and itemClosed comes last, so listeners run
// after the attempt to commit. It is emitted even when the core reported a failure.
void ShapeGroupBase::CloseShape()
{
    GetShapeInfo()->SetVisible(false);
    hide();
    Apply();
    emit itemClosed();
}

// Edits a local copy of the position and writes it back whole, then lays the group out again.
// Nothing is sent to the core here; that takes a call to Apply.
void ShapeGroupBase::SetRecordAngle(double degrees)
{
    PictureCore::ShapeInfoBase& info = *GetShapeInfo();
    PictureCore::PositionType position = info.GetPosition();
    position.angle = degrees;
    info.SetPosition(position);
    SetPosition();
}

void ShapeGroupBase::SetEnabled(bool enabled)
{
    const bool was = d->enabled;
    const ISceneItem* main = MainItem();
    // Enabling takes effect only with a visible main item. Hiding the group hides its children
    // too, so a closed group cannot be enabled.
    d->enabled = enabled && main && main->ToGraphicsItem()->GetGraphics()->isVisible();
    for (const auto& [type, item] : d->children) {
        // Shapes are passed over, so they stay visible when the group is disabled and only the
        // handles go.
        if (type == SceneItemShape)
            continue;
        QGraphicsItem* graphics = item->ToGraphicsItem()->GetGraphics();
        graphics->setEnabled(d->enabled);
        graphics->setVisible(d->enabled);
    }
    setFlag(QGraphicsItem::ItemIsMovable, d->enabled);
    setFlag(QGraphicsItem::ItemIsFocusable, d->enabled);
    // Sent only on a real change, so repeated calls do not disturb the edit menu.
    if (d->enabled != was)
        emit copyEnabled(MenuActionType(d->enabled ? GetMenuActionType() : MenuActionNone));
    update();
}

bool ShapeGroupBase::IsEnabled() const
{
    return d->enabled;
}

// Deactivating also disables the group. Activating keeps an enabled state that is already there
// but does not turn it on; SetEnabled has to do that.
void ShapeGroupBase::SetActive(bool active)
{
    d->active = active;
    SetEnabled(active && d->enabled);
}

bool ShapeGroupBase::IsActive() const
{
    return d->active;
}

// Scales the handles alone; the shapes keep their size.
void ShapeGroupBase::SetViewScale(double scale)
{
    for (const auto& [type, item] : d->children)
        if (type != SceneItemShape)
            item->ToGraphicsItem()->GetGraphics()->setScale(scale);
}

void ShapeGroupBase::SetStackOrder(double order)
{
    setZValue(order);
}

void ShapeGroupBase::Move(int dx, int dy)
{
    moveBy(dx, dy);
}

Conf::FrameInfo ShapeGroupBase::GetFrameInfo() const
{
    return d->coreShape.GetShapeFrame();
}

void ShapeGroupBase::SetRenderingStarted(bool) {}

void ShapeGroupBase::UpdateShapeGroup() {}

void ShapeGroupBase::UpdateLocale()
{
    UpdateContextMenuTitles();
}

// The record keeps the centre as fractions of the frame. With a frame of 1000 by 500, x 0.25 and y
// 0.5, the centre is (250, 250); a 100 by 80 shape has m = (50, 40), so the group is put at (200,
// 210). Since m comes from the main item's bounds, call this again when its size changes.
void ShapeGroupBase::SetPosition(const Conf::FrameInfo& frame)
{
    const PictureCore::ShapeInfoBase* info = GetShapeInfo();
    const QPointF m = boundingRect().center();
    // Set before RotateGroup so that the group turns about its centre and the position computed
    // below stays valid.
    setTransformOriginPoint(m);
    d->rotationPoint = QPointF(frame.width * info->GetPosition().x, frame.height * info->GetPosition().y);
    setPos(d->rotationPoint - m);
    SetChildrenPosition();
    RotateGroup(info->GetPosition().angle);
}

void ShapeGroupBase::SetPosition()
{
    // The image's frame; a record-only shape interface knows only the frame it was given.
    const auto* drawer = dynamic_cast<const PictureCore::IPictureCoreDrawer*>(&d->coreShape);
    const Conf::FrameInfo frame = drawer ? drawer->GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT)
                                         : d->coreShape.GetShapeFrame();
    // Stored first, so that GetFrameInfo reports the frame used for this layout.
    d->coreShape.SetShapeFrame(frame);
    SetPosition(frame);
}

void ShapeGroupBase::ResetPosition(const Conf::FrameInfo& frame)
{
    d->coreShape.SetShapeFrame(frame);
    SetPosition(frame);
}

// Items that give no IPositionable stay where they are.
void ShapeGroupBase::SetChildrenPosition()
{
    for (const auto& [type, item] : d->children)
        if (type != SceneItemShape)
            if (const IPositionable* positionable = item->ToPositionable())
                positionable->SetPosition();
}

PictureCore::IPictureCoreShape& ShapeGroupBase::GetCoreShape() const
{
    return d->coreShape;
}

// Lasts until the next SetPosition, which computes the point anew from the record.
void ShapeGroupBase::SetRotationPointValue(const QPointF& point)
{
    d->rotationPoint = point;
}

void ShapeGroupBase::SetSnapToEdges(bool on)
{
    d->snapToEdges = on;
}

// A press outside the main item's outline is ignored, which lets Qt offer it to an item
// underneath. Otherwise the magnet and the moved flag are cleared, so that nothing is carried over
// from an earlier drag.
void ShapeGroupBase::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!shape().contains(event->pos())) {
        event->ignore();
        return;
    }
    d->magnet.Reset();
    d->moved = false;
    QGraphicsItemGroup::mousePressEvent(event);
}

void ShapeGroupBase::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // While the magnet holds, moves are accepted but dropped, which keeps the shape resting on the
    // edge it snapped to.
    if (d->magnet.IsMagnetizeInProcess()) {
        event->accept();
        return;
    }
    d->moved = true;
    // Taken before Qt moves the item, because ClingToEdge needs both rectangles to tell whether an
    // edge is getting nearer.
    const QRectF before = sceneBoundingRect();
    QGraphicsItemGroup::mouseMoveEvent(event);
    if (d->snapToEdges)
        ClingToEdge(before);
}

void ShapeGroupBase::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Writes the drag's result to the record as fractions of the scene size, the form that
    // SetPosition reads. Unrotated at scale 1, an origin of (50, 40) at position (150, 60) in a
    // 1000 by 500 scene gives x = 200 / 1000 = 0.2 and y = 100 / 500 = 0.2.
    if (d->moved && scene()) {
        const QPointF o = transformOriginPoint();
        const QPointF p = pos();
        const double k = scale();
        PictureCore::ShapeInfoBase* info = GetShapeInfo();
        const double a = info->GetPosition().angle * M_PI / 180.0;
        const QRectF sceneRect = scene()->sceneRect();
        const double x = (k * (o.x() * std::cos(a) - o.y() * std::sin(a)) + p.x()) / sceneRect.width();
        const double y = (k * (o.y() * std::cos(a) + o.x() * std::sin(a)) + p.y()) / sceneRect.height();
        info->MoveTo(x, y);
        info->SetInitialPlacement(false);
        Apply();
    }
    d->magnet.Reset();
    d->moved = false;
    QGraphicsItemGroup::mouseReleaseEvent(event);
}

// Pulls a dragged group onto a nearby scene edge and then starts the magnet. Tilted groups are
// skipped, because their scene rectangle touches them only at the corners and has no side to line
// up.
void ShapeGroupBase::ClingToEdge(const QRectF& previous)
{
    if (!scene() || !IsRightAngle(rotation()))
        return;
    CropInfo margins;
    // Only a derived class that is also an ITransformProvider supplies margins; they shift the
    // sides that are lined up with the scene edges.
    if (const auto* provider = dynamic_cast<const ITransformProvider*>(this))
        margins = provider->GetShapeProvider().GetRectAdjustment();
    const QRectF newRect = sceneBoundingRect().adjusted(-margins.left, -margins.top, margins.right, margins.bottom);
    const QRectF oldRect = previous.adjusted(-margins.left, -margins.top, margins.right, margins.bottom);
    const QRectF sceneRect = scene()->sceneRect();
    const double width = sceneRect.width();
    const double height = sceneRect.height();
    // The reach is 2 percent of the scene: 10 units vertically and 20 horizontally in a 1000 by
    // 500 scene.
    const int tv = int(std::lround(height * 0.02));
    const int th = int(std::lround(width * 0.02));

    const double newTop = newRect.top(), oldTop = oldRect.top();
    const double newLeft = newRect.left(), oldLeft = oldRect.left();
    // Distances to the far edges are positive while the side is inside the scene, so moving by
    // that amount closes the gap. This takes the scene rectangle to start at (0, 0).
    const double newBottom = height - newRect.bottom(), oldBottom = height - oldRect.bottom();
    const double newRight = width - newRect.right(), oldRight = width - oldRect.right();
    // Snapping needs movement towards the edge. Going from 14 to 7 units snaps, going from 3 to 8
    // does not, so a shape can be dragged away from an edge.
    const auto approaching = [](double before, double after) {
        return std::abs(before) > std::abs(after);
    };

    const auto snapVertical = [&](double threshold) {
        if (approaching(oldTop, newTop) && std::abs(newTop) < threshold) {
            moveBy(0, -newTop);
            return true;
        }
        if (approaching(oldBottom, newBottom) && std::abs(newBottom) < threshold) {
            moveBy(0, newBottom);
            return true;
        }
        return false;
    };
    const auto snapHorizontal = [&](double threshold) {
        if (approaching(oldLeft, newLeft) && std::abs(newLeft) < threshold) {
            moveBy(-newLeft, 0);
            return true;
        }
        if (approaching(oldRight, newRight) && std::abs(newRight) < threshold) {
            moveBy(newRight, 0);
            return true;
        }
        return false;
    };

    // Once one axis has snapped, the other gets twice the reach, which makes corners easier to
    // hit. In a 1000 by 500 scene, a top at 7 snaps and then a left side within 40 follows.
    if (snapVertical(tv))
        snapHorizontal(2.0 * th);
    else if (snapHorizontal(th))
        snapVertical(2.0 * tv);
    else
        return;
    // Each centre is mapped before subtracting, which gives the offset in whole view pixels at the
    // current zoom.
    const QPoint offset = d->view.mapFromScene(newRect.center()) - d->view.mapFromScene(oldRect.center());
    d->magnet.Magnetize(offset);
}

void ShapeGroupBase::OnMenuActionTriggered(MenuActionType actionType)
{
    // Each group is registered for this signal, so the check keeps disabled groups from copying or
    // closing themselves.
    if (!d->enabled)
        return;
    switch (actionType) {
    case MenuActionCopy:
        emit shapeCopied();
        break;
    case MenuActionCut:
        // Cut copies and then removes the shape, so that it is not left behind.
        emit shapeCopied();
        Close();
        break;
    case MenuActionRemove:
        Close();
        break;
    default:
        break;
    }
}

QMenu& ShapeGroupBase::GetContextMenu()
{
    return d->contextMenu;
}

const std::map<int, QPointer<QAction>>& ShapeGroupBase::GetMenuActions() const
{
    return d->menuActions;
}

// Always translates from the stored title, never from the shown text, so it can be repeated for
// any language. Separators and the provider's actions lack the property and are left alone. The
// context string must match the one in g_menuTitles.
void ShapeGroupBase::UpdateContextMenuTitles() const
{
    for (QAction* action : d->contextMenu.actions()) {
        const QVariant title = action->property(ACTION_TITLE);
        if (!title.isNull())
            action->setText(QCoreApplication::translate("ShapeGroupBase", title.toString().toUtf8().constData()));
    }
}

void ShapeGroupBase::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    HandleContextMenu(nullptr, event->screenPos());
}

void ShapeGroupBase::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must be exactly Ctrl; Ctrl with Shift does not count. Passing an action makes
    // HandleContextMenu carry it out without opening the menu.
    if (d->enabled && event->modifiers() == Qt::ControlModifier) {
        const Qt::Key key = QtKeyCode(event->key(), event->nativeVirtualKey());
        if (key == Qt::Key_BracketRight)
            HandleContextMenu(d->menuActions[EntryMoveForward], {});
        else if (key == Qt::Key_BracketLeft)
            HandleContextMenu(d->menuActions[EntryMoveBackward], {});
    }
    QGraphicsItem::keyPressEvent(event);
}

// Takes the same path as the menu, so it has no effect on a disabled group or on one that is
// already lowest.
void ShapeGroupBase::MoveToBack()
{
    HandleContextMenu(d->menuActions[EntryMoveToBack], {});
}

// Brings the entries up to date with the group's place in the stack, then carries out the given
// action, or the one picked from the menu when action is null. Menu and shortcuts thus obey the
// same limits.
void ShapeGroupBase::HandleContextMenu(QAction* action, const QPoint& screenPos)
{
    if (!d->enabled || !scene())
        return;
    const std::map<double, ShapeGroupBase*> stack = OrderedStack(*scene());
    const double z = zValue();
    // lower_bound may land on the next higher z value; only an exact match counts, otherwise this
    // group is not part of the stack.
    auto element = stack.lower_bound(z);
    if (element != stack.end() && element->first > z)
        element = stack.end();
    if (stack.empty() || element == stack.end()) {
        LOG(ERROR) << "Unreal logic - there are no visible scene items but context menu function is called!";
        return;
    }
    const auto setEnabled = [this](int index, bool on) {
        if (QAction* entry = d->menuActions[index])
            entry->setEnabled(on);
    };
    // Set before the choice is made, because the isEnabled test below also stops a shortcut that
    // has nowhere to go.
    setEnabled(EntryMoveToFront, z < stack.rbegin()->first);
    setEnabled(EntryMoveForward, std::next(element) != stack.end());
    setEnabled(EntryMoveToBack, stack.begin()->first < z);
    setEnabled(EntryMoveBackward, element != stack.begin());
    if (QAction* split = d->menuActions[EntrySplit])
        split->setVisible(GetShapeInfo()->GetType() == PictureCore::SHAPE_TYPE_GROUP);

    QAction* chosen = action ? action : d->contextMenu.exec(screenPos);
    // A dismissed menu gives null. An action without data is not one of the group's own entries,
    // so it is not handled here.
    if (!chosen || !chosen->isEnabled() || chosen->data().isNull())
        return;

    PictureCore::ShapeInfoBase* info = GetShapeInfo();
    // Exchanges z values with a neighbour. The former value is read before it is overwritten: at 3
    // with a neighbour at 5, this record gets 5 and the companion 3. The items' own zValue is not
    // touched here; only the records are sent.
    const auto swapWith = [&](ShapeGroupBase* other) {
        const double former = info->GetZValue();
        info->SetZValue(other->zValue());
        PictureCore::ShapeInfo companion(*other->GetShapeInfo());
        companion->SetZValue(std::trunc(former));
        ChangeZValueWithShapeInfo(*companion.GetImpl());
    };
    switch (chosen->data().toInt()) {
    case EntryMoveForward:
        // There is a next element, since the entry is disabled at the top of the stack and a
        // disabled action has already returned. The same holds for the previous element below.
        swapWith(std::next(element)->second);
        break;
    case EntryMoveBackward:
        swapWith(std::prev(element)->second);
        break;
    case EntryMoveToFront: {
        // One above the highest, so 7 leads to 8. Past the limit the value is held at the limit
        // and still applied.
        double top = stack.rbegin()->first + 1.0;
        if (top > PictureCore::ShapeInfoBase::ZValueMax) {
            top = PictureCore::ShapeInfoBase::ZValueMax;
            LOG(ERROR) << "ZValue for new ShapeInfo item is greater than maximum allowed! Cannot move to Front!";
        }
        info->SetZValue(top);
        Apply();
        break;
    }
    case EntryMoveToBack: {
        // Mirrors the move to the front: one below the lowest, held at the minimum.
        double bottom = stack.begin()->first - 1.0;
        if (bottom < PictureCore::ShapeInfoBase::ZValueMin) {
            bottom = PictureCore::ShapeInfoBase::ZValueMin;
            LOG(ERROR) << "ZValue for new ShapeInfo item is less than minimum allowed! Cannot move to Back!";
        }
        info->SetZValue(bottom);
        Apply();
        break;
    }
    case EntrySplit:
        // Only announces the record's id; the group itself is not changed here.
        emit splitShapeGroup(info->GetId());
        break;
    default:
        break;
    }
}

} // namespace Zantro::Varnel::VarnelDrawingTools
