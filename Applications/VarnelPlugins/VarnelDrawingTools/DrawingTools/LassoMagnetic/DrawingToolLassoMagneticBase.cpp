/*
 * Lets the user draw outlines that snap to the image as the mouse moves, correct them by their
 * vertices, and keeps them in step with one lasso record in the engine. Mouse and key handlers
 * drive a state: 0 idle, 1 drawing, 2 dragging a vertex. Finished outlines and drags pass through
 * CheckIntersection, which splits and merges, and changes reach the engine through the
 * applyChanges signal and OnApply. In the other direction, engine events rebuild the outlines with
 * notifications off. InitFrames prepares the frames that snapping and merging read.
 */
#include "DrawingToolLassoMagneticBase.h"

#include "LassoGeometry.h"
#include "LassoInfoToolTipWidget.h"
#include "LassoOutlines.h"
#include "LassoPolygon.h"
#include "LassoPolygonsHelper.h"
#include "LassoSnapping.h"

#include <VarnelDrawingTools/SceneItems/GreyRegionItem.h>
#include <VarnelDrawingTools/SceneItems/LassoEndCircle.h>
#include <VarnelDrawingTools/SceneItems/PointButtonItem.h>

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>
#include <VarnelUtil/Utils/QtUtils.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/LassoInfo.h>

#include <ConfIface/ImplNames.h>
#include <ConfIface/PixFmtDescription.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsEffectAlphaExtractor.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IEffectFactory.h>
#include <ProcIface/IOneInputEffectVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <ZQtUtil/ObjectsConnector.h>
#include <ZQtUtil/SystemUtils.h>

#include <CoreIface/Exception.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <boost/throw_exception.hpp>

#include <glog/logging.h>

#include <algorithm>
#include <map>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {

constexpr int TOOL_ID = PictureCore::IToolsId::BACKGROUND_REMOVE;
constexpr int LASSO_SHAPE_TYPE = PictureCore::SHAPE_TYPE_LASSO;
// Snap reach, in view pixels.
constexpr double SNAP_DISTANCE = 20.0;
// One tick in 50 ms with a step of 3 scrolls about 60 scroll bar units a second.
constexpr int SCROLL_MS = 50;
constexpr int SCROLL_MARGIN = 5;
constexpr int SCROLL_STEP = 3;
// An outline needs this many vertices to stay.
constexpr int MIN_VERTICES = 4;

// Bits, so that a vertical and a horizontal direction can be asked for at once: 1 + 8 = 9 is down
// and right.
enum ScrollBits : int
{
    SCROLL_DOWN = 1,
    SCROLL_UP = 2,
    SCROLL_LEFT = 4,
    SCROLL_RIGHT = 8,
};

// The names are the keys for tr(), both when the menu is built and after a change of language. An
// unknown number gives a reference to a static empty string, so the result stays valid after the
// call.
const std::string& ActionName(int action)
{
    static const std::map<int, std::string> names{{0, "DeletePoint"}, {1, "DeletePolygon"}, {2, "CloseOutline"}};
    static const std::string none;
    const auto found = names.find(action);
    return found == names.end() ? none : found->second;
}

// Notifications of the outlines: kind Disable drops them (a rebuild from the engine), kind
// Block gathers them into one at the end of the scope.
class NotificationGuard
{
public:
    enum Kind
    {
        Disable = 0,
        Block = 1,
    };

    // Saves the flag it is about to change, so guards of one kind can nest: the inner one puts
    // back what the outer one had set.
    NotificationGuard(LassoPolygonsHelper& helper, Kind kind)
        : helper_(helper), kind_(kind), saved_(kind == Disable ? helper.IsEnabled() : helper.IsBlocked())
    {
        if (kind_ == Disable)
            helper_.SetEnabled(false);
        else
            helper_.SetBlocked(true);
    }
    NotificationGuard(const NotificationGuard&) = delete;
    NotificationGuard& operator=(const NotificationGuard&) = delete;
    ~NotificationGuard()
    {
        if (kind_ == Disable)
            helper_.SetEnabled(saved_);
        else
            helper_.SetBlocked(saved_);
    }

private:
    LassoPolygonsHelper& helper_;
    Kind kind_;
    bool saved_;
};

// The current outline and vertex; the index goes to -1 when the outline is destroyed.
class CurrentVertex
{
public:
    // The state is held by reference, so Highlight sees the tool's current state without being
    // told of changes.
    CurrentVertex(LassoPolygonsHelper& helper, const int& state) : helper_(helper), state_(state) {}
    CurrentVertex(const CurrentVertex&) = delete;
    CurrentVertex& operator=(const CurrentVertex&) = delete;
    ~CurrentVertex() { Disconnect(); }

    void SetPolygon(const QSharedPointer<LassoPolygon>& polygon)
    {
        // The old outline is let go first; otherwise its later destruction would set the index of
        // the new one to -1.
        Disconnect();
        polygon_ = polygon;
        // The last vertex becomes current. An outline without points gives 0 - 1 = -1, the same as
        // no outline.
        index = polygon ? polygon->Count() - 1 : -1;
        if (polygon) {
            // The lambda needs the handle of its own connection in order to end it, and that
            // exists only once connect() has returned; hence the shared holder, filled afterwards.
            auto connection = std::make_shared<QMetaObject::Connection>();
            *connection = QObject::connect(polygon.data(), &QObject::destroyed, [this, connection] {
                index = -1;
                QObject::disconnect(*connection);
            });
            connection_ = connection;
        }
    }

    void Set(int newIndex, const QSharedPointer<LassoPolygon>& polygon)
    {
        SetPolygon(polygon);
        // An index out of range falls back to the last vertex: with 5 vertices both -1 and 7
        // become 4.
        if (polygon)
            index = newIndex < 0 || newIndex >= polygon->Count() ? polygon->Count() - 1 : newIndex;
        Highlight();
    }

    void Highlight()
    {
        const QSharedPointer<LassoPolygon> polygon = polygon_.toStrongRef();
        // Nothing is marked in state 1, so OnFinishPaint calls this after Reset has set the state
        // to 0.
        if (!polygon || index < 0 || index >= polygon->Count() || state_ == 1)
            return;
        // Styles are cleared on the whole set, since the vertex marked before may belong to
        // another outline.
        helper_.ForEach([](LassoPolygon& each) { each.ResetButtonStyles(); });
        polygon->EnsureButton(index);
        polygon->SelectButton(index);
    }

    bool IsValid() const
    {
        // The outline may have shrunk since the index was set, so its count is asked anew.
        const QSharedPointer<LassoPolygon> polygon = polygon_.toStrongRef();
        return polygon && index != -1 && index < polygon->Count();
    }

    QSharedPointer<LassoPolygon> Polygon() const { return polygon_.toStrongRef(); }

    int index = -1;

private:
    void Disconnect()
    {
        if (connection_)
            QObject::disconnect(*connection_);
        connection_.reset();
    }

    LassoPolygonsHelper& helper_;
    const int& state_;
    // Weak, so that being current does not keep a removed outline alive.
    QWeakPointer<LassoPolygon> polygon_;
    std::shared_ptr<QMetaObject::Connection> connection_;
};

std::vector<PictureCore::ShapeInfo> LassoShapes(PictureCore::IPictureCoreDrawer& drawer)
{
    std::vector<PictureCore::ShapeInfo> shapes;
    drawer.GetShapes(shapes, LASSO_SHAPE_TYPE);
    return shapes;
}

// Runs one of the engine's effects on a frame; the frame becomes the result (null when it
// fails). Not through the drawer's ProcessFrame, which hands every result back in the engine's
// working format and so loses both the planar format and the one-byte alpha frame.
void RunEffect(boost::intrusive_ptr<Proc::IDataVideo>& frame, const Proc::SettingsBase& settings)
{
    try {
        // The effect works on the clone, and the frame is replaced only once Process has returned.
        // The frame passed in must not be null.
        boost::intrusive_ptr<Proc::IDataVideo> result = frame->Clone(Proc::IDataVideo::CLONE_VIEW);
        Core::ServiceHub::Instance()
            .GetEffectFactory()
            ->CreateEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings)
            ->Process(result);
        frame.swap(result);
    } catch (const std::exception& e) {
        LOG(ERROR) << "The magnetic lasso could not prepare its frame: " << e.what();
        frame.reset();
    }
}

template <class Item>
void RemoveAndDelete(Item*& item)
{
    // Accepts null and leaves null behind, so the workspace reset can run on request and again
    // from the destructor.
    if (!item)
        return;
    // removeItem() hands ownership back from the scene, which makes the delete below this
    // function's duty.
    if (item->scene())
        item->scene()->removeItem(item);
    delete item;
    item = nullptr;
}

} // namespace

struct DrawingToolLassoMagneticBase::Impl
{
    Impl() : current(outlines, state) {}

    // The current image in planar GBR, read for snapping; null without an image or after a failed
    // conversion.
    boost::intrusive_ptr<Proc::IDataVideo> edgeFrame;
    // Alpha of the image, one byte per pixel in plane 0; null when no pixel has alpha 0 or the
    // extraction failed.
    boost::intrusive_ptr<Proc::IDataVideo> transparencyMask;
    // Declared before current and so destroyed after it: current disconnects from its outline
    // while the outlines still exist.
    LassoPolygonsHelper outlines;
    // Becomes 2 only when a pressed vertex really moves, so a plain click on one leaves the state
    // at 0.
    int state = 0;
    CurrentVertex current;
    // The last point placed by a press or by snapping, in scene coordinates like cursorPoint.
    QPoint anchorPoint;
    QPoint cursorPoint;
    // Set while ProcessPaintMode closes an outline because the mouse came back to its start, and
    // cleared right after.
    bool closeRequest = false;
    bool minusMode = false;
    QPointer<QTimer> scrollTimer;
    // Null after a workspace reset, as is greyRegion. Nothing creates them again, hence the checks
    // before their use.
    PointButtonItem* cursorMarker = nullptr;
    GreyRegionItem* greyRegion = nullptr;
    QMenu* menu = nullptr;
    // A child of the view, which may destroy it first; the pointer then turns null by itself.
    QPointer<LassoInfoToolTipWidget> infoTip;
    std::unique_ptr<LassoEndCircle> startMarker;

    // Gives -1 for an outline that is not in the list, which OnApply stores as it is.
    int IndexOf(const QSharedPointer<LassoPolygon>& polygon) const
    {
        const auto& list = outlines.Polygons();
        const auto found = std::find(list.begin(), list.end(), polygon);
        return found == list.end() ? -1 : int(found - list.begin());
    }
};

DrawingToolLassoMagneticBase::DrawingToolLassoMagneticBase(QGraphicsView& view,
                                                           boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer)
    : DrawingToolEmpty(view, drawer), d(std::make_unique<Impl>())
{
    d->scrollTimer = new QTimer(this);
    d->cursorMarker = new PointButtonItem(nullptr);
    d->greyRegion = new GreyRegionItem(nullptr);
    d->menu = new QMenu(&view);
    d->infoTip = new LassoInfoToolTipWidget(&view);
    d->startMarker = std::make_unique<LassoEndCircle>(&view);

    InitFrames();
    SetMouseTracking(true);
    // The scene takes ownership of both items until RemoveAndDelete takes them back.
    if (QGraphicsScene* scene = view.scene()) {
        scene->addItem(d->cursorMarker);
        scene->addItem(d->greyRegion);
    }
    d->cursorMarker->hide();

    // Outlines that the engine already holds go through the same handler as its later events, so
    // there is one way to rebuild them. The event is captured by value because the local one ends
    // with each pass of the loop.
    for (const PictureCore::ShapeInfo& shape : LassoShapes(*GetDrawer())) {
        DrawerEventShapeItem event;
        event.shape = shape;
        event.change = CHANGE_NONE;
        event.file = __FILE__;
        event.function = __func__;
        event.line = __LINE__;
        Forward([this, event] { HandleChangeShapeItemInternal(event); });
    }

    using Util::ObjectsConnector;
    ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::TRACK_ONCE_EVENT_STRING, this,
                                      &DrawingToolLassoMagneticBase::trackOnceEvent, false);
    ObjectsConnector::RegisterReceiver(VarnelLasso::IObjectsConnectorID::MAGNETIC_LASSO_RESET_ALL, this,
                                       &DrawingToolLassoMagneticBase::OnResetSelection, false);
    ObjectsConnector::RegisterReceiver(VarnelLasso::IObjectsConnectorID::MAGNETIC_LASSO_MINUS_ACTIVATED, this,
                                       &DrawingToolLassoMagneticBase::OnSetLassoMinus, false);
    ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::SCALE_CANCHED, this,
                                       &DrawingToolLassoMagneticBase::OnUpdateButtonsPosition, true);
    ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::SCALE_CANCHED, this,
                                       &DrawingToolLassoMagneticBase::OnCloseInfoTip, true);
    ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::LOCALE_CHANGED, this,
                                       &DrawingToolLassoMagneticBase::OnLocaleChanged, false);

    connect(&d->outlines, &LassoPolygonsHelper::applyChanges, this, &DrawingToolLassoMagneticBase::OnApply);
    d->scrollTimer->setInterval(SCROLL_MS);
    connect(d->scrollTimer, &QTimer::timeout, this, &DrawingToolLassoMagneticBase::OnScroll);
    updateCursor();

    const std::pair<ContextAction, void (DrawingToolLassoMagneticBase::*)()> actions[] = {
        {DeletePoint, &DrawingToolLassoMagneticBase::OnDeleteCurrentPoint},
        {DeletePolygon, &DrawingToolLassoMagneticBase::OnDeleteCurrentPolygon},
        {CloseOutline, &DrawingToolLassoMagneticBase::OnFinishPaint},
    };
    for (const auto& [type, slot] : actions) {
        auto* action = new QAction(tr(ActionName(type).c_str()), this);
        // FindAction and OnLocaleChanged recognise an action by this number, since its text
        // changes with the language.
        action->setData(int(type));
        d->menu->addAction(action);
        connect(action, &QAction::triggered, this, slot);
    }
}

DrawingToolLassoMagneticBase::~DrawingToolLassoMagneticBase()
{
    HandleResetWorkspaceControllerImpl();
    d->startMarker.reset();
    delete d->menu;
    delete d->infoTip.data();
}

const std::vector<QSharedPointer<LassoPolygon>>& DrawingToolLassoMagneticBase::Polygons() const
{
    return d->outlines.Polygons();
}

void DrawingToolLassoMagneticBase::HandleResetWorkspaceController()
{
    HandleResetWorkspaceControllerImpl();
}

void DrawingToolLassoMagneticBase::HandleResetWorkspaceControllerImpl()
{
    RemoveAndDelete(d->cursorMarker);
    RemoveAndDelete(d->greyRegion);
    if (d->infoTip)
        d->infoTip->hide();
    // Without this guard the clearing could reach OnApply and empty the engine's record; the reset
    // drops only what the tool shows.
    NotificationGuard silent(d->outlines, NotificationGuard::Disable);
    d->outlines.Clear(true);
}

// --- mouse and keys

bool DrawingToolLassoMagneticBase::HandleMousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return true;
    // The correction looks at the pressed point, also when no move came before the press.
    d->cursorPoint = GetView().mapToScene(event->pos()).toPoint();
    // The order matters: over an existing vertex button the test ends there, and only otherwise
    // does CheckForCorrect(true) insert an anchor into an outline within reach. In both cases no
    // new outline begins.
    if (d->state != 1 && (ButtonUnderMouse() || CheckForCorrect(true)))
        return false;
    if (d->state == 0) {
        // The new outline is still empty, so its addition is kept from the engine. The guard ends
        // with this block.
        NotificationGuard silent(d->outlines, NotificationGuard::Disable);
        d->state = 1;
        // The sign is fixed here from minusMode, which is why OnSetLassoMinus discards an outline
        // in progress.
        d->outlines.AddPolygon(GetView(), this, d->minusMode, {}, {});
        d->current.SetPolygon(d->outlines.Polygons().back());
        using Statistics = PictureCore::IStatisticsEventHandler;
        const PictureCore::ParamListString parameters{
            {Statistics::KEY_TOOL_NAME, Statistics::VAL_TOOL_NAME_MAGNETIC_LASSO +
                                            (d->minusMode ? Statistics::SUFFIX_MINUS : Statistics::SUFFIX_PLUS)}};
        const std::string name = TrackOnceEventName();
        if (!name.empty())
            emit trackOnceEvent(name, parameters);
    }
    d->anchorPoint = d->cursorPoint;
    MoveToRectBorder(d->anchorPoint, GetView().sceneRect().toRect());
    if (const QSharedPointer<LassoPolygon> polygon = d->current.Polygon()) {
        polygon->AddPoint(d->anchorPoint, true);
        // The first point is the target for closing: ProcessPaintMode asks IsNear about it while
        // the outline is drawn.
        if (polygon->Count() == 1)
            d->startMarker->SetStart(d->anchorPoint);
    }
    updateCursor();
    return true;
}

bool DrawingToolLassoMagneticBase::HandleMouseMoveEvent(QMouseEvent* event)
{
    d->cursorPoint = GetView().mapToScene(event->pos()).toPoint();
    // False in states 0 and 2, so scrolling at the border starts only while drawing.
    if (!ProcessPaintMode())
        return false;
    int where = 0;
    // start() on a running timer begins the interval anew, so the next tick comes SCROLL_MS after
    // the last such move. From then on OnScroll keeps going with the mouse at rest.
    if (NeedScroll(where))
        d->scrollTimer->start();
    return true;
}

bool DrawingToolLassoMagneticBase::HandleMouseReleaseEvent(QMouseEvent*)
{
    return false;
}

bool DrawingToolLassoMagneticBase::HandleMouseDoubleClickEvent(QMouseEvent*)
{
    return true;
}

bool DrawingToolLassoMagneticBase::ProcessPaintMode()
{
    if (d->cursorMarker)
        d->cursorMarker->hide();
    if (d->state == 0 || d->state == 2) {
        updateCursor();
        return false;
    }
    if (d->state == 1) {
        if (d->infoTip)
            d->infoTip->show();
        // Has to be set before OnFinishPaint runs: CheckSelfIntersection, reached through Reset
        // and CheckIntersection, uses it to tell a return to the start from a close by key or
        // menu. It is cleared below so that a later correction does not see it.
        d->closeRequest = d->startMarker->IsNear(d->cursorPoint);
        UpdateGreyRegion();
        Magnetize();
        UpdateFakePoint(true);
        updateCursor();
        if (d->closeRequest)
            OnFinishPaint();
    }
    GetView().viewport()->update();
    d->closeRequest = false;
    return true;
}

bool DrawingToolLassoMagneticBase::HandleKeyPressEvent(QKeyEvent* event)
{
    // Without a current outline the keys are left to others. Otherwise they count as handled even
    // when the action finds nothing to do, such as Enter outside state 1.
    if (!d->current.Polygon())
        return false;
    switch (event->key()) {
    // Escape also removes a finished outline if it is the current one, since
    // OnDeleteCurrentPolygon does not ask for the state.
    case Qt::Key_Escape:
        HandleAction(DeletePolygon);
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        HandleAction(DeletePoint);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        HandleAction(CloseOutline);
        return true;
    default:
        return false;
    }
}

void DrawingToolLassoMagneticBase::HandleAction(ContextAction action)
{
    // Keys trigger the menu's own actions, so both ways end in the same slot.
    FindAction(action)->activate(QAction::Trigger);
}

QAction* DrawingToolLassoMagneticBase::FindAction(ContextAction action) const
{
    for (QAction* each : d->menu->actions())
        if (each->data().toInt() == int(action))
            return each;
    // The throw location travels with the error, as boost records it.
    BOOST_THROW_EXCEPTION(std::logic_error("Invalid action type"));
}

bool DrawingToolLassoMagneticBase::HandleContextMenuEvent(QContextMenuEvent* event)
{
    // The menu for a vertex is opened by handleContextMenu, which makes that vertex current and
    // enables its deletion; the menu below is not about a single vertex.
    if (d->state == 0 && ButtonUnderMouse())
        return true;
    if (d->state == 0 || d->state == 1) {
        FindAction(CloseOutline)->setVisible(d->state == 1);
        FindAction(DeletePoint)->setEnabled(false);
        FindAction(DeletePolygon)->setEnabled(!d->outlines.Polygons().empty());
        // exec() returns after the menu has closed, and a chosen slot may by then have changed the
        // outlines and the state.
        d->menu->exec(QCursor::pos());
        event->ignore();
        return true;
    }
    return ButtonUnderMouse();
}

void DrawingToolLassoMagneticBase::HandlePaintEvent(QPaintEvent*, QPaintDevice* device)
{
    if (d->state == 1 && !d->outlines.Polygons().empty())
        d->startMarker->Paint(device);
}

// --- point buttons

bool DrawingToolLassoMagneticBase::ActivatePoint(PointButtonItem* item)
{
    const auto& list = d->outlines.Polygons();
    const auto found =
        d->outlines.FindIf([item](const LassoPolygon& polygon) { return polygon.IndexOfButton(item) != -1; });
    if (found == list.end())
        return false;
    const int index = (*found)->IndexOfButton(item);
    if (index < 0)
        return false;
    d->current.Set(index, *found);
    return true;
}

bool DrawingToolLassoMagneticBase::ButtonUnderMouse() const
{
    const auto& list = d->outlines.Polygons();
    return std::any_of(list.begin(), list.end(),
                       [](const auto& polygon) { return polygon->IndexOfButtonUnderMouse() >= 0; });
}

void DrawingToolLassoMagneticBase::handleContextMenu(const QPointF& pos, PointButtonItem* item)
{
    // The vertex has to become current first, since the delete slots work on d->current and know
    // nothing of the item.
    if (!ActivatePoint(item))
        return;
    FindAction(CloseOutline)->setVisible(false);
    FindAction(DeletePoint)->setEnabled(true);
    FindAction(DeletePolygon)->setEnabled(true);
    // exec() expects global coordinates, so pos must be given in them.
    d->menu->exec(pos.toPoint());
}

void DrawingToolLassoMagneticBase::mousePressEvent(PointButtonItem* item)
{
    ActivatePoint(item);
    updateCursor();
}

void DrawingToolLassoMagneticBase::mouseMoveEvent(const QPointF& delta, PointButtonItem*)
{
    const QSharedPointer<LassoPolygon> polygon = d->current.Polygon();
    // The vertex can vanish during a drag, for example when an engine event rebuilds the outlines.
    if (!polygon || !d->current.IsValid())
        return;
    // Marks the press as a drag, which makes mouseReleaseEvent look for crossings.
    d->state = 2;
    polygon->MoveAnchorBy(d->current.index, delta);
    UpdateGreyRegion();
    updateCursor();
}

void DrawingToolLassoMagneticBase::mouseReleaseEvent(PointButtonItem*)
{
    // The moved vertex and the splitting or merging it causes belong together, so the guard spans
    // the whole method.
    NotificationGuard batch(d->outlines, NotificationGuard::Block);
    // Sent for a plain click too: besides the points, OnApply stores which vertex is current.
    if (const QSharedPointer<LassoPolygon> polygon = d->current.Polygon())
        emit polygon->changed();
    if (d->state == 2) {
        CheckIntersection();
        UpdateGreyRegion();
        updateCursor();
        d->state = 0;
    }
}

// --- outlines

void DrawingToolLassoMagneticBase::OnFinishPaint()
{
    const QSharedPointer<LassoPolygon> polygon = d->current.Polygon();
    if (d->state != 1 || !polygon)
        return;
    MoveToRectBorder(d->cursorPoint, GetView().sceneRect().toRect());
    polygon->AddPoint(d->cursorPoint, false);
    NotificationGuard batch(d->outlines, NotificationGuard::Block);
    // A last point on top of the first would be a duplicate vertex. For (0,0), (10,0), (10,10),
    // (0,0) the last one is deleted, three vertices remain, and with MIN_VERTICES = 4 the outline
    // is too small to keep.
    if (polygon->LastVertex().point == polygon->FirstVertex().point) {
        d->current.index = 0;
        polygon->DeletePoint(polygon->Count() - 1, false);
    }
    polygon->Close();
    if (d->infoTip)
        d->infoTip->hide();
    const bool tooSmall = polygon->Count() < MIN_VERTICES;
    const bool enabled = d->outlines.IsEnabled();
    // A rejected outline goes without word to the engine. The former setting is put back before
    // batch ends its block.
    if (tooSmall)
        d->outlines.SetEnabled(false);
    if (d->cursorMarker)
        d->cursorMarker->hide();
    Reset(tooSmall);
    d->current.Highlight();
    d->closeRequest = false;
    if (tooSmall)
        d->outlines.SetEnabled(enabled);
}

// Ends the current work. With discard it removes the current outline, or the last one if none is
// current, and the new last one becomes current. Without discard the outlines stay and are checked
// against each other.
void DrawingToolLassoMagneticBase::Reset(bool discard)
{
    const auto& list = d->outlines.Polygons();
    const bool deleting = discard && !list.empty();
    // Has to be read before the state is set to 0 below: an unfinished outline is dropped
    // silently, while the removal of a finished one may be announced.
    const bool silent = d->state == 1 && deleting;
    NotificationGuard guard(d->outlines, silent ? NotificationGuard::Disable : NotificationGuard::Block);
    d->state = 0;
    bool needCheck = true;
    if (deleting) {
        int index = d->IndexOf(d->current.Polygon());
        if (index < 0)
            index = int(list.size()) - 1;
        const QPolygon deleted = list[std::size_t(index)]->Polygon(false);
        const QRect bounds = deleted.boundingRect();
        // After a removal, only a later outline inside the deleted one asks for a new check. If
        // the square (0,0)-(100,100) goes, a later one at (20,20)-(40,40) lies inside and sets
        // needCheck; one at (200,200) fails the rectangle test, which comes first because it is
        // cheap.
        needCheck = std::any_of(list.begin() + index + 1, list.end(), [&](const auto& later) {
            const QPolygon inner = later->Polygon(false);
            return !inner.isEmpty() && bounds.contains(inner.boundingRect(), false) &&
                   deleted.containsPoint(inner.first(), Qt::OddEvenFill);
        });
        d->outlines.RemovePolygon(index, true);
        // The list is a reference to the live one, so it already lacks the removed outline here.
        d->current.SetPolygon(list.empty() ? QSharedPointer<LassoPolygon>() : list.back());
    }
    if (silent) {
        if (d->cursorMarker)
            d->cursorMarker->hide();
        if (d->infoTip)
            d->infoTip->hide();
    }
    if (needCheck)
        CheckIntersection();
    UpdateGreyRegion();
    GetView().viewport()->update();
}

void DrawingToolLassoMagneticBase::OnDeleteCurrentPoint()
{
    if (!d->current.IsValid())
        return;
    const QSharedPointer<LassoPolygon> polygon = d->current.Polygon();
    NotificationGuard batch(d->outlines, NotificationGuard::Block);
    {
        // While drawing, the deletion is not announced. The guard ends with this block, before
        // Reset below chooses its own.
        std::unique_ptr<NotificationGuard> silent;
        if (d->state == 1)
            silent = std::make_unique<NotificationGuard>(d->outlines, NotificationGuard::Disable);
        const int i = d->current.index;
        polygon->DeletePoint(i, true);
        // Steps back to the vertex before the deleted one: after i = 2 it is 1, after i = 0 it
        // wraps to the last. The count is read after the deletion.
        d->current.index = i - 1 < 0 || i - 1 >= polygon->Count() ? polygon->Count() - 1 : i - 1;
        d->current.Highlight();
    }
    // Fewer than MIN_VERTICES cost the whole outline, also while it is being drawn.
    if (polygon->Count() < MIN_VERTICES) {
        Reset(true);
    } else if (d->state == 1) {
        // Drawing goes on from the mouse, so the pointer is moved to the vertex that is now
        // current. Left where it was, the next move would draw towards the old place again.
        const QPoint vertex = polygon->Polygon(false).value(d->current.index, polygon->LastVertex().point);
        const QPoint global = GetView().viewport()->mapToGlobal(GetView().mapFromScene(vertex));
        Util::setCursorPosition(global.x(), global.y());
        UpdateFakePoint(true);
    }
    UpdateGreyRegion();
    GetView().viewport()->update();
}

void DrawingToolLassoMagneticBase::OnDeleteCurrentPolygon()
{
    Reset(true);
}

void DrawingToolLassoMagneticBase::OnResetSelection()
{
    if (d->outlines.Polygons().empty())
        return;
    // The outline being drawn goes with the others.
    d->state = 0;
    // Unlike the workspace reset, this clearing is not silenced, so OnApply can empty the engine's
    // record.
    d->outlines.Clear(true);
    GetView().viewport()->update();
    UpdateGreyRegion();
    if (d->infoTip)
        d->infoTip->hide();
}

void DrawingToolLassoMagneticBase::OnSetLassoMinus(bool minus)
{
    d->minusMode = minus;
    if (d->state == 1)
        Reset(true);
    updateCursor();
}

void DrawingToolLassoMagneticBase::OnUpdateButtonsPosition()
{
    // Only a visible marker is placed anew; a hidden one stays hidden.
    UpdateFakePoint(d->cursorMarker && d->cursorMarker->isVisible());
    d->outlines.ForEach([](LassoPolygon& polygon) { polygon.UpdateButtonsPosition(); });
}

void DrawingToolLassoMagneticBase::OnCloseInfoTip()
{
    if (d->infoTip)
        d->infoTip->hide();
}

void DrawingToolLassoMagneticBase::OnLocaleChanged()
{
    for (QAction* action : d->menu->actions())
        action->setText(tr(ActionName(action->data().toInt()).c_str()));
}

// --- the engine

void DrawingToolLassoMagneticBase::OnApply()
{
    // Failures are logged here because Qt does not support exceptions that leave a slot. The
    // outlines on screen stay as they are.
    try {
        // All outlines share one record. An existing one is copied, and only its outlines and
        // current position are replaced, so that its other fields survive.
        const std::vector<PictureCore::ShapeInfo> shapes = LassoShapes(*GetDrawer());
        const auto* stored =
            shapes.empty() ? nullptr : dynamic_cast<const PictureCore::LassoInfo*>(shapes.front().GetImpl());
        PictureCore::LassoInfo info = stored ? *stored : PictureCore::LassoInfo(TOOL_ID);
        info.currentLasso = d->IndexOf(d->current.Polygon());
        info.currentPoint = d->current.index;
        auto& lassos = info.lassos;
        lassos.clear();
        for (const auto& polygon : d->outlines.Polygons())
            lassos.push_back(polygon->GetLasso());
        // With neither a record nor an outline there is nothing to store. With a record, an empty
        // list is sent as well, which is how the removal of the last outline gets to the engine.
        if (!shapes.empty() || !lassos.empty()) {
            boost::intrusive_ptr<IRefCountable> handle;
            GetDrawer()->ApplyShape(PictureCore::ShapeInfo(info), handle);
        }
    } catch (const Exception& e) {
        LOG(ERROR) << "The engine did not take the lasso outlines: " << e.what() << " " << GetDescription(e);
    } catch (const std::exception& e) {
        LOG(ERROR) << "The engine did not take the lasso outlines: " << e.what();
    }
}

void DrawingToolLassoMagneticBase::HandleChangeShapeItemInternal(const DrawerEventShapeItem& event)
{
    const auto* record = dynamic_cast<const PictureCore::LassoInfo*>(event.shape.GetImpl());
    if (!record || record->GetToolId() != TOOL_ID || record->GetType() != LASSO_SHAPE_TYPE)
        return;
    // Without it the rebuild could travel back through OnApply as if the user had changed
    // something.
    NotificationGuard silent(d->outlines, NotificationGuard::Disable);
    const PictureCore::LassoInfo info = *record;
    // An outline being drawn is given up too. Highlight does nothing in state 1, so this has to
    // come before Set below.
    d->state = 0;
    if (d->cursorMarker)
        d->cursorMarker->hide();
    d->outlines.Clear(true);
    if (info.IsPresent()) {
        // What a session holds may be damaged: unusable outlines are left out.
        const auto& lassos = info.lassos;
        // Position among the kept outlines, which can differ from the one in the record. With
        // currentLasso = 1 and outline 0 dropped for having 2 points, outline 1 lands at position
        // 0 and current becomes 0.
        int current = -1;
        for (int i = 0; i < int(lassos.size()); ++i) {
            d->outlines.AddPolygon(GetView(), this, false, {}, {});
            LassoPolygon& polygon = *d->outlines.Polygons().back();
            polygon.SetLasso(lassos[std::size_t(i)]);
            // Three vertices are enough here, one fewer than MIN_VERTICES asks of a drawn outline.
            if (polygon.Count() < 3) {
                LOG(WARNING) << "Dropped lasso outline " << i << " of " << polygon.Count() << " points.";
                d->outlines.RemovePolygon(int(d->outlines.Polygons().size()) - 1, true);
            } else if (i == info.currentLasso) {
                current = int(d->outlines.Polygons().size()) - 1;
            }
        }
        if (info.currentLasso >= int(lassos.size()))
            LOG(WARNING) << "The lasso's current outline " << info.currentLasso << " does not exist.";
        // The stored currentPoint may be out of range as well; Set then takes the last vertex.
        if (current >= 0)
            d->current.Set(info.currentPoint, d->outlines.Polygons()[std::size_t(current)]);
        else
            d->current.Set(-1, {});
    }
    UpdateGreyRegion();
}

void DrawingToolLassoMagneticBase::HandleFrameInternal(const DrawerEventFrame&)
{
    InitFrames();
}

void DrawingToolLassoMagneticBase::InitFrames()
{
    d->edgeFrame = GetDrawer()->GetCurrentImage();
    // Both pointers start at the same frame, and RunEffect replaces only the one it is given.
    d->transparencyMask = d->edgeFrame;
    if (!d->edgeFrame)
        return;
    // A format without alpha has no transparent pixel.
    const PixFmtDescription* format = PixFmtDescription::Find(d->edgeFrame->GetPixFmt());
    // Asked before the conversion below, which leaves edgeFrame in planar GBR without alpha.
    if (!format || !format->HasAlpha())
        d->transparencyMask.reset();
    else
        RunEffect(d->transparencyMask, Proc::SettingsEffectAlphaExtractor());
    if (d->transparencyMask) {
        const Proc::PlaneReadOnly alpha = d->transparencyMask->GetConstPlane(0);
        bool transparent = false;
        // One pixel with alpha 0 is enough to keep the mask, and the scan stops after its row;
        // alpha 1 does not count. Dropping the mask of an image without such a pixel spares a
        // single outline the merge in CheckIntersection.
        for (std::uint32_t y = 0; y < alpha.GetHeight() && !transparent; ++y) {
            const std::uint8_t* row = alpha.GetOffsetPtr(0, y);
            transparent = std::find(row, row + alpha.GetWidth(), 0) != row + alpha.GetWidth();
        }
        if (!transparent)
            d->transparencyMask.reset();
    }
    RunEffect(d->edgeFrame, Proc::SettingsColorspaceConverter(PIX_FMT_GBRP, true));
}

// --- snapping and correcting

void DrawingToolLassoMagneticBase::Magnetize()
{
    const QSharedPointer<LassoPolygon> polygon = d->current.Polygon();
    if (!polygon || polygon->Count() == 0)
        return;
    d->anchorPoint = polygon->TrimTo(d->cursorPoint);
    // The outline may be shorter after TrimTo, so the index is checked again. This also sets it
    // for a new outline, where it is still -1.
    if (d->current.index < 0 || d->current.index >= polygon->Count())
        d->current.index = polygon->Count() - 1;
    // The reach is given in view pixels and divided by the zoom: 20 pixels are 10 scene units at
    // zoom 2 and 40 at zoom 0.5. m11 is the horizontal scale, so this counts on a view that is not
    // rotated.
    const auto next =
        LassoSnapping::SnapStroke(d->anchorPoint, d->cursorPoint, SNAP_DISTANCE / GetView().transform().m11(),
                                  d->edgeFrame, GetView().sceneRect().toRect(), polygon->LastVertex().point);
    if (!next)
        return;
    d->anchorPoint = *next;
    polygon->AddPoint(*next, false);
    d->current.index = polygon->Count() - 1;
}

// Tells whether an outline lies within reach of cursorPoint, which must be up to date. With apply
// it also inserts an anchor there and makes it current; without, it changes nothing, so
// updateCursor can use it as a mere test.
bool DrawingToolLassoMagneticBase::CheckForCorrect(bool apply)
{
    const auto& list = d->outlines.Polygons();
    if (list.empty())
        return false;
    std::vector<QPolygon> outlines;
    outlines.reserve(list.size());
    // Built in the order of the list, because place->outline is used as an index into both.
    for (const auto& polygon : list)
        outlines.push_back(polygon->Polygon(false));
    const auto place = LassoSnapping::NearestPlace(outlines, d->cursorPoint);
    // Half the snap reach, so 10 view pixels or 5 scene units at zoom 2. Written as a negation,
    // the test also rejects a distance that is not a number.
    if (!place || !(place->distance < SNAP_DISTANCE / GetView().transform().m11() * 0.5))
        return false;
    if (!apply)
        return true;
    const QSharedPointer<LassoPolygon> polygon = list[std::size_t(place->outline)];
    QPoint point = outlines[std::size_t(place->outline)][place->vertex];
    // On an edge the new vertex goes where the mouse is; otherwise the anchor takes the position
    // of the vertex found.
    if (place->onEdge) {
        MoveToRectBorder(d->cursorPoint, GetView().sceneRect().toRect());
        point = d->cursorPoint;
    }
    polygon->InsertAnchor(place->vertex, point);
    d->current.Set(place->vertex, polygon);
    UpdateGreyRegion();
    return true;
}

// --- splitting and merging

bool DrawingToolLassoMagneticBase::CheckSelfIntersection()
{
    const QSharedPointer<LassoPolygon> polygon = d->current.Polygon();
    if (!polygon)
        return false;
    const bool negative = polygon->IsNegative();
    const bool minus = polygon->IsMinus();
    const LassoOutlines::Decomposition parts = LassoOutlines::Decompose(polygon->Polygon(false), negative);
    if (!parts.crossings.isEmpty()) {
        // The crossings join the anchors, and each loop is given the same full list.
        const QPolygon anchors = polygon->Polygon(true) + parts.crossings;
        const int index = d->IndexOf(polygon);
        // From here on d->current still refers to the removed outline, until CheckIntersection
        // calls restoreCurrent.
        d->outlines.RemovePolygon(index, true);
        for (std::size_t k = 0; k < parts.loops.size(); ++k) {
            const auto& [loop, loopNegative] = parts.loops[k];
            // After a return to the start, the loops take the sign of the outline. Otherwise a
            // loop keeps that sign if its negative flag matches the outline's and gets the
            // opposite if not: with minus = false, a differing loop gives false == false, so true.
            const bool flag = d->closeRequest ? minus : minus == (negative == loopNegative);
            // Counting up from the old index puts the loops in the place of the removed outline,
            // so the order of the others stays.
            d->outlines.InsertPolygon(index + int(k), GetView(), this, flag, loop, anchors);
        }
        return true;
    }
    // The outline was turned inside out, as by dragging a vertex across it. Both flags flip
    // together, so the sign that UpdateGreyRegion works out from them stays the same.
    if (parts.loops.size() == 1 && parts.loops.front().second != negative) {
        polygon->SetNegative(!negative);
        polygon->SetMinus(!minus);
    }
    return false;
}

void DrawingToolLassoMagneticBase::CheckIntersection()
{
    const auto& list = d->outlines.Polygons();
    if (list.empty())
        return;
    const QSharedPointer<LassoPolygon> currentPolygon = d->current.Polygon();
    // The current vertex is remembered by its position, because splitting and merging rebuild the
    // outlines and their indices. Without a valid vertex the smallest int serves as a place where
    // no vertex is expected.
    const QPoint position = d->current.IsValid() ? currentPolygon->Polygon(false).value(d->current.index)
                                                 : QPoint(std::numeric_limits<int>::min(), 0);
    const auto restoreCurrent = [this, position] {
        const auto [polygon, index] = d->outlines.FindVertex(position);
        d->current.Set(index, polygon);
    };
    // Read before CheckSelfIntersection, which may flip the flags of the first outline or replace
    // it.
    const bool firstMinus = list.front()->IsMinus();
    const bool firstNegative = list.front()->IsNegative();
    CheckSelfIntersection();
    if (list.empty())
        return restoreCurrent();
    if (list.size() == 1) {
        // A lone outline whose orientation has flipped, or that encloses no area, is removed
        // altogether.
        const LassoPolygon& only = *list.front();
        if (only.IsNegative() != firstNegative || DoubledSignedArea(only.Polygon(false)) == 0)
            d->outlines.Clear(true);
        // One outline without transparent pixels in the image has nothing to be merged with. With
        // a mask, even a single one goes on to MergeOutlines.
        if (!d->transparencyMask || list.empty())
            return restoreCurrent();
    }
    std::vector<LassoOutlines::Outline> outlines;
    outlines.reserve(list.size());
    for (const auto& polygon : list)
        outlines.push_back({polygon->Polygon(false), polygon->Polygon(true), polygon->IsMinus()});
    // Without a frame the scene rectangle stands in for the image size.
    const QSize size = d->edgeFrame
                           ? QSize(int(d->edgeFrame->GetFrameInfo().width), int(d->edgeFrame->GetFrameInfo().height))
                           : GetView().sceneRect().toRect().size();
    LassoOutlines::Merged merged;
    try {
        merged = LassoOutlines::MergeOutlines(firstMinus, outlines, size, d->transparencyMask);
    } catch (const std::exception& e) {
        // The outlines stay as they are.
        LOG(ERROR) << "The lasso outlines could not be merged: " << e.what();
        return restoreCurrent();
    }
    d->outlines.Clear(true);
    // The anchor counts are used as prefix lengths, not as separate blocks: with counts 4 and 7
    // the first loop gets anchors 0 to 3 and the second 0 to 6.
    for (std::size_t i = 0; i < merged.loops.size(); ++i)
        d->outlines.AddPolygon(GetView(), this, merged.loops[i].second, merged.loops[i].first,
                               merged.anchors.mid(0, merged.anchorCounts[i]));
    restoreCurrent();
}

// --- view

bool DrawingToolLassoMagneticBase::NeedScroll(int& where) const
{
    const QGraphicsView& view = GetView();
    const QPoint mouse = view.viewport()->mapFromGlobal(QCursor::pos());
    const int width = view.viewport()->width(), height = view.viewport()->height();
    where = 0;
    // A direction counts only if its bar is visible and still has room, so scrolling ends at the
    // edge of the scene.
    if (const QScrollBar* bar = view.verticalScrollBar(); bar->isVisible()) {
        // In a viewport 600 high, y up to 5 asks for up and y from 595 for down. A mouse beyond
        // the border counts as well.
        if (mouse.y() <= SCROLL_MARGIN) {
            // In a viewport at most 10 high both margins can hold at once; up then wins until its
            // bar is at the minimum.
            if (bar->value() != bar->minimum())
                where += SCROLL_UP;
            else if (height - mouse.y() <= SCROLL_MARGIN && bar->value() != bar->maximum())
                where += SCROLL_DOWN;
        } else if (height - mouse.y() <= SCROLL_MARGIN && bar->value() != bar->maximum()) {
            where += SCROLL_DOWN;
        }
    }
    if (const QScrollBar* bar = view.horizontalScrollBar(); bar->isVisible()) {
        // Right is tested first and wins over left where a narrow viewport lets both margins
        // overlap.
        if (width - mouse.x() <= SCROLL_MARGIN && bar->value() != bar->maximum()) {
            where += SCROLL_RIGHT;
            return true;
        }
        if (mouse.x() <= SCROLL_MARGIN && bar->value() != bar->minimum())
            where += SCROLL_LEFT;
    }
    return where != 0;
}

void DrawingToolLassoMagneticBase::OnScroll()
{
    int where = 0;
    // The timer stops itself once drawing is over, the mouse has left the margin or the bars have
    // reached their end.
    if (d->state == 0 || !NeedScroll(where)) {
        d->scrollTimer->stop();
        return;
    }
    QGraphicsView& view = GetView();
    {
        // triggerAction() emits signals, and a handler could destroy a bar; its QPointer then
        // turns null and the step is not restored.
        QPointer<QScrollBar> vertical = view.verticalScrollBar();
        QPointer<QScrollBar> horizontal = view.horizontalScrollBar();
        // The bar's own step is put back after the tick, since its arrows and the mouse wheel
        // depend on it.
        const int verticalStep = vertical->singleStep(), horizontalStep = horizontal->singleStep();
        vertical->setSingleStep(SCROLL_STEP);
        horizontal->setSingleStep(SCROLL_STEP);
        if (where & SCROLL_DOWN)
            vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        else if (where & SCROLL_UP)
            vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
        if (where & SCROLL_RIGHT)
            horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        else if (where & SCROLL_LEFT)
            horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
        if (vertical)
            vertical->setSingleStep(verticalStep);
        if (horizontal)
            horizontal->setSingleStep(horizontalStep);
    }
    // The scene has moved under a resting mouse, so the position is worked out from the global
    // pointer and then handled as if a move had come.
    d->cursorPoint = view.mapToScene(view.viewport()->mapFromGlobal(QCursor::pos())).toPoint();
    ProcessPaintMode();
}

QCursor DrawingToolLassoMagneticBase::GetLassoMagneticCursor() const
{
    return QCursor(QPixmap(d->minusMode ? ":/VarnelUtil/Cursors/lassoMagneticMinus.png"
                                        : ":/VarnelUtil/Cursors/lassoMagneticPlus.png"),
                   1, 1);
}

void DrawingToolLassoMagneticBase::updateCursor()
{
    switch (d->state) {
    case 0:
        // The hand appears where a press would insert an anchor, as HandleMousePressEvent puts the
        // same question.
        if (CheckForCorrect(false))
            UpdateCursorImpl(QCursor(Qt::PointingHandCursor));
        else
            UpdateCursorImpl(GetLassoMagneticCursor());
        break;
    case 1:
        UpdateCursorImpl(GetLassoMagneticCursor());
        break;
    case 2:
        UpdateCursorImpl(QCursor(Qt::SizeAllCursor));
        break;
    default:
        UpdateCursorImpl(QCursor());
        break;
    }
}

void DrawingToolLassoMagneticBase::UpdateFakePoint(bool visible)
{
    if (!d->cursorMarker)
        return;
    d->cursorMarker->setVisible(visible);
    if (!visible)
        return;
    const QGraphicsView& view = GetView();
    // The pointer is asked directly instead of using cursorPoint: after a zoom, or after
    // OnDeleteCurrentPoint has moved it, no mouse event may have come yet.
    QPoint p = view.mapToScene(view.viewport()->mapFromGlobal(QCursor::pos())).toPoint();
    MoveToRectBorder(p, view.sceneRect().toRect());
    PlaceItemAt(p, d->cursorMarker);
}

void DrawingToolLassoMagneticBase::UpdateGreyRegion()
{
    if (!d->greyRegion)
        return;
    const auto& list = d->outlines.Polygons();
    if (d->state == 1 || list.empty()) {
        d->greyRegion->hide();
        return;
    }
    GreyRegionItem::Regions regions;
    for (const auto& polygon : list) {
        const bool negative = polygon->IsNegative();
        // The loops are split for display only, so a drag that makes an outline cross itself shows
        // the split before mouseReleaseEvent carries it out. The sign follows the rule of
        // CheckSelfIntersection: kept for a loop with the same negative flag, turned round for the
        // other.
        for (auto& [loop, loopNegative] : LassoOutlines::Decompose(polygon->Polygon(false), negative).loops)
            regions.emplace_back(std::move(loop), polygon->IsMinus() == (negative == loopNegative));
    }
    d->greyRegion->Update(std::move(regions));
    d->greyRegion->show();
}

} // namespace Zantro::Varnel::VarnelDrawingTools
