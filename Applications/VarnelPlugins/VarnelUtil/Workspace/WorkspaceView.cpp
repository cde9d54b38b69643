/*
 * Shows the workspace scene and turns input into tool actions, zooming and hand dragging. Mouse
 * and key events are normally offered to the drawing tool through ToolTakes, and go to
 * QGraphicsView when it declines or the hand mode is on. Wheel, pinch and fit requests meet in
 * ScaleToPercent, which clamps them and has CheckDragModeForEnabled decide on scroll bars and
 * dragging. Scene changes pass through WatchScene, which keeps the view's rectangle on the
 * picture. The event handlers ask for the hand mode by signal only; SetDragMode does the switch.
 */
#include "WorkspaceView.h"

#include "DragAndDropBase.h"
#include "DragTipController.h"
#include "IObjectsConnectorID.h"

#include <VarnelUtil/DrawingTools/ISceneItem.h>
#include <VarnelUtil/DrawingTools/UniversalDrawingTool.h>
#include <VarnelUtil/UI/SpecialHotkeyHelper.h>
#include <VarnelUtil/Utils/QtUtils.h>
#include <VarnelUtil/Utils/SlotFailure.h>
#include <VarnelUtil/Utils/StyleProvider.h>
#include <VarnelUtil/Utils/ToolTipManager.h>

#include <Interfaces/IDrawingTool.h>
#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IScene.h>
#include <Interfaces/IToolTip.h>
#include <Interfaces/IToolTipProvider.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/IWorkspaceWindow.h>
#include <Interfaces/PropertyConstants.h>
#include <Interfaces/ScalableViewEmitter.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGestureEvent>
#include <QGraphicsItem>
#include <QMenu>
#include <QMimeData>
#include <QPinchGesture>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <boost/intrusive_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace Zantro::Varnel {

namespace {

// Only meaningful inside one nested drag-possible check on the GUI thread (see the check).
bool forcePending = false;

// The product style names the hand-mode key; the space key unless it says otherwise.
int HandModeHotkey()
{
    const QVariant option = StyleProvider::Option(StyleProvider::HandModeHotkey);
    return option.isValid() ? option.toInt() : Qt::Key_Space;
}

class HandTip : public DragTipController, public IToolTipProvider
{
public:
    QString GetToolTipText() override
    {
        const QString image = QStringLiteral("<img src=\"%1\"/>");
        // Context and source text together are the key for the translation, so a change to either,
        // tabs included, loses it.
        return QCoreApplication::translate(
                   "Zantro::Varnel::WorkspaceView::HandTip",
                   "<html><head/><body>\t\t<style> Text { font: 12px; } </style>\t\t<Text>Click and drag while "
                   "holding <b>Space</b>+%1 or use double-pressed %2 or use the <b>hand</b> tool %3 to move the "
                   "zoomed image around. Win</Text>\t</body></html>")
            .arg(image.arg(":/Varnel/ToolTip/Icons/mouse.png"), 0, QLatin1Char(' '))
            .arg(image.arg(":/Varnel/ToolTip/Icons/mouse_double.png"), 0, QLatin1Char(' '))
            .arg(image.arg(":/Varnel/ToolTip/Icons/hand.png"), 0, QLatin1Char(' '));
    }
    std::string GetToolTipName() override { return "WorkspaceViewDragToolTip"; }
    void ShowTip(bool show) override
    {
        if (IsEnabled() && show && toolTip)
            toolTip->SetToolTipProvider(this);
    }

    IToolTip* toolTip = nullptr;
};

} // namespace

struct WorkspaceView::Impl
{
    explicit Impl(WorkspaceView& view)
        : emitter(new ScalableViewEmitter(&view)), dragAndDrop(view), toolTipManager(&view, true)
    {
        // The cast holds because dragTip starts out as a HandTip and cannot have been replaced
        // yet. toolTipManager is already constructed when this body runs, so the tip gets a usable
        // pointer.
        static_cast<HandTip*>(dragTip.get())->toolTip = &toolTipManager;
    }

    // True while the zoomed picture overflows the viewport on at least one axis. The hand-mode key
    // and the two-button drag start only then.
    bool dragPossible = false;
    bool twoButtonDrag = false;
    // Makes CheckDragModeForEnabled return at once, so that it does not bring back scroll bars
    // switched off for a fit or a guide.
    bool dragCheckSuspended = false;
    // While set, resizeEvent fits the picture again; a zoom that gets through ScaleToPercent
    // clears it, and ScaleToFit sets it again afterwards.
    bool fitMode = false;
    bool scalingInProgress = false;
    double scaleStep = 0.0;
    // With both limits at 100 and an untouched transform, CanScale gives NoScale, so nothing zooms
    // until SetRestrictionForScale has widened the range.
    double minScalePercent = 100.0;
    double maxScalePercent = 100.0;
    boost::intrusive_ptr<IDrawingTool> tool;
    std::weak_ptr<IDrawingToolProvider> toolProvider;
    std::unique_ptr<DragTipController> dragTip = std::make_unique<HandTip>();
    QMenu menu;
    std::unique_ptr<QContextMenuEvent> lastContextMenuEvent;
    // A menu asked for on the right press (X11) waits for the release, when a two-button drag is known.
    bool menuPending = false;
    // What the last mouse press, move or release reported as held. The key and context menu
    // handlers rely on it, since their own events carry no buttons.
    Qt::MouseButtons heldButtons;
    QPointer<ScalableViewEmitter> emitter;
    DragAndDropBase dragAndDrop;
    ToolTipManager toolTipManager;
    // The scene whose size changes are announced, and the size last announced.
    QPointer<QGraphicsScene> watchedScene;
    QSizeF sceneSize;
    bool sceneResizePending = false;
};

WorkspaceView::WorkspaceView(QWidget* parent) : QGraphicsView(parent), d(std::make_unique<Impl>(*this))
{
    d->menu.setObjectName(QStringLiteral("workspaceContextMenu"));
    // A widget does not own the style it is given: the view does, after its viewport.
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    fusion->setParent(this);
    setStyle(fusion);
    setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
    // Direct, because CheckDragModeForEnabled changes the tip's enabled state just around the
    // emit; a queued call would find the restored setting.
    connect(
        d->emitter.data(), &ScalableViewEmitter::enableDragMode, this,
        [this](bool possible) { d->dragTip->ShowTip(possible); }, Qt::DirectConnection);

    using Util::ObjectsConnector;
    using WorkspaceIds = Workspace::IObjectsConnectorID;
    using Ids = VarnelInt::IObjectsConnectorID;
    ObjectsConnector::RegisterEmitter(WorkspaceIds::OPEN_FILE_IMAGE_DROP, this, &WorkspaceView::openImage, false);
    ObjectsConnector::RegisterEmitter(WorkspaceIds::PREVIOUS_FILE_ARROW, this, &WorkspaceView::prevFileArrow, false);
    ObjectsConnector::RegisterEmitter(WorkspaceIds::NEXT_FILE_ARROW, this, &WorkspaceView::nextFileArrow, false);
    ObjectsConnector::RegisterEmitter(WorkspaceIds::PREVIOUS_FILE_PAGE, this, &WorkspaceView::prevFilePage, false);
    ObjectsConnector::RegisterEmitter(WorkspaceIds::NEXT_FILE_PAGE, this, &WorkspaceView::nextFilePage, false);
    ObjectsConnector::RegisterEmitter(WorkspaceIds::DELETE_FILE, this, &WorkspaceView::delFile, false);
    ObjectsConnector::RegisterEmitter(Ids::BRUSH_SIZE_CHANGED, this, &WorkspaceView::changeBrushSize, false);
    ObjectsConnector::registerEmitter(Ids::SCALE_CANCHED, d->emitter.data(), SIGNAL(scaleChanged(double)), true);
    ObjectsConnector::RegisterEmitter(Ids::OPEN_FILE, this, &WorkspaceView::openFile, false);
    ObjectsConnector::RegisterReceiver(Ids::PICTURE_EXTENT_CHANGED, this, &WorkspaceView::AnnounceSceneResize, false);
    ObjectsConnector::RegisterEmitter(Ids::THROW, this, &WorkspaceView::throwEvent, false);
    ObjectsConnector::RegisterReceiver(WorkspaceIds::GET_DRAG, this, &WorkspaceView::OnGetDrag, false);
    ObjectsConnector::RegisterReceiver(WorkspaceIds::DRAG_TIPS_ENABLED, this, &WorkspaceView::EnableDragTip, false);
    ObjectsConnector::RegisterReceiver(WorkspaceIds::UPDATE_CURSOR, this, &WorkspaceView::onUpdateCursor, false);
    ObjectsConnector::RegisterReceiver(Ids::ACTIVATE_TOOL_WIDGET, this, qOverload<>(&WorkspaceView::setFocus), false);
    ObjectsConnector::RegisterReceiver(Ids::SET_WORKSPACE_FOCUS, this, &WorkspaceView::SetFocus, false);
    ObjectsConnector::RegisterReceiver(Ids::GUIDE_WIDGET_ACTIVATED, this, &WorkspaceView::OnGuideWidgetActivated,
                                       false);

    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
}

WorkspaceView::~WorkspaceView()
{
    if (const auto controller = GetWorkspaceController(false))
        controller->UnregisterDrawerEventHandler(this);
    // The QPointer is null if the emitter has gone already, and deleting null does nothing.
    delete d->emitter.data();
}

void WorkspaceView::Initialize(std::weak_ptr<IDrawingToolProvider> provider)
{
    d->toolProvider = std::move(provider);
}

QSize WorkspaceView::sizeHint() const
{
    // QGraphicsView's own hint is the zoomed scene, which with the MinimumExpanding policy
    // becomes a minimum: a zoomed-in photo or a side-by-side pair would push the tool panel
    // off the window.
    return QAbstractScrollArea::sizeHint();
}

void WorkspaceView::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    // The previous controller has to be found before the base class stores the new one; afterwards
    // this view could no longer be unregistered from it.
    if (const auto previous = GetWorkspaceController(false))
        previous->UnregisterDrawerEventHandler(this);
    IWorkspaceUser::SetWorkspaceController(controller);
    d->dragPossible = false;
    if (d->emitter)
        emit d->emitter->enableDragMode(false);
    d->tool.reset();
    // Before Initialize the provider is an empty weak pointer, so Initialize has to come first for
    // this tool to get one.
    auto* tool = new UniversalDrawingTool(d->toolProvider);
    d->tool.reset(tool);
    tool->SetWorkspaceController(controller);
    if (const auto live = controller.lock()) {
        live->RegisterDrawerEventHandler(this);
        if (auto* scene = live->GetScene(); scene && scene != this->scene())
            setScene(scene);
    }
    WatchScene();
}

// Cheap enough to call for each frame, as it returns at once while the scene is the same. For a
// new scene it moves the connection and records the size.
void WorkspaceView::WatchScene()
{
    QGraphicsScene* current = scene();
    if (current == d->watchedScene)
        return;
    if (d->watchedScene)
        disconnect(d->watchedScene, &QGraphicsScene::sceneRectChanged, this, nullptr);
    d->watchedScene = current;
    d->sceneSize = current ? current->sceneRect().size() : QSizeF();
    FollowPictureExtent();
    if (!current)
        return;
    // A crop, a turn, a frame around the image, a collage: once per burst of changes, after the
    // scene has taken its new size.
    connect(current, &QGraphicsScene::sceneRectChanged, this, [this](const QRectF& rect) {
        if (rect.size() != d->sceneSize)
            AnnounceSceneResize();
    });
}

void WorkspaceView::AnnounceSceneResize()
{
    // Three changes before the event loop runs again start one timer and give one sceneResized.
    // The size is read when the timer fires, so it is the latest.
    if (d->sceneResizePending)
        return;
    d->sceneResizePending = true;
    QTimer::singleShot(0, this, [this] {
        d->sceneResizePending = false;
        d->sceneSize = scene() ? scene()->sceneRect().size() : QSizeF();
        FollowPictureExtent();
        if (d->emitter)
            emit d->emitter->sceneResized();
    });
}

void WorkspaceView::SetWorkspaceWindow(IWorkspaceWindow* window)
{
    if (window)
        window->EditContextMenuSetup(&d->menu);
}

void WorkspaceView::OpenFile(const QString& path)
{
    emit openFile(path);
}

void WorkspaceView::OpenImage(const QPixmap& pixmap)
{
    emit openImage(pixmap);
}

IToolTip& WorkspaceView::GetToolTipManager() const
{
    return d->toolTipManager;
}

void WorkspaceView::SetDragTipController(DragTipController* controller)
{
    d->dragTip.reset(controller);
}

QMenu& WorkspaceView::GetMenu() const
{
    return d->menu;
}

void WorkspaceView::HandleFrameInternal(const DrawerEventFrame&)
{
    WatchScene();
    CheckDragModeForEnabled(false);
}

// --- slots ---

void WorkspaceView::EnableDragTip(bool enabled)
{
    if (d->dragTip)
        d->dragTip->SetEnabled(enabled);
}

void WorkspaceView::SetFocus(bool focus)
{
    if (focus) {
        if (QWidget* current = QApplication::focusWidget())
            current->clearFocus();
        setFocus(Qt::OtherFocusReason);
    } else {
        clearFocus();
    }
}

void WorkspaceView::onUpdateCursor()
{
    if (d->tool)
        d->tool->updateCursor();
}

void WorkspaceView::OnGuideWidgetActivated(bool active)
{
    // Set before the scroll bars change, because hiding a bar resizes the viewport, and
    // resizeEvent would run the check that turns it on again.
    d->dragCheckSuspended = active;
    if (active) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        CheckDragModeForEnabled(false);
    }
}

void WorkspaceView::OnGetDrag(DragAndDropBase*& out)
{
    out = &d->dragAndDrop;
}

void WorkspaceView::OnContextMenu()
{
    if (!d->lastContextMenuEvent || d->menu.actions().isEmpty() || d->twoButtonDrag || dragMode() != NoDrag)
        return;
    QContextMenuEvent* stored = d->lastContextMenuEvent.get();
    if (ToolTakes("The tool's context menu",
                  [stored](IDrawingTool& tool) { return tool.HandleContextMenuEvent(stored); })) {
        // A tool that returns true with the event still accepted passes it on to the scene's
        // items; ignoring the event keeps it from them. Events start out accepted.
        if (stored->isAccepted())
            QGraphicsView::contextMenuEvent(stored);
        return;
    }
    ShowContextMenu();
}

void WorkspaceView::ShowContextMenu()
{
    const QPointF position = mapToScene(d->lastContextMenuEvent->pos());
    QRectF image;
    if (auto* imageScene = qobject_cast<IScene*>(scene()))
        image = imageScene->GetImageSceneRect();
    // Position within the image as fractions: a click at x 150 on an image that starts at 50 and
    // is 400 wide gives 0.25. Clicks beside the image fall outside 0 to 1, and an empty image
    // gives (0, 0) instead of a division by zero.
    const QPointF relative = image.isEmpty() ? QPointF()
                                             : QPointF((position.x() - image.left()) / image.width(),
                                                       (position.y() - image.top()) / image.height());
    d->menu.setProperty(PropertyConstants::MENU_POSITION, relative);
    // exec runs its own event loop, in which the view, and the menu with it, may be destroyed. The
    // property is there while a chosen action runs and is removed afterwards.
    const QPointer<WorkspaceView> guard(this);
    d->menu.exec(d->lastContextMenuEvent->globalPos());
    if (guard)
        d->menu.setProperty(PropertyConstants::MENU_POSITION, QVariant());
}

// --- events ---

bool WorkspaceView::ToolMayTake() const
{
    return dragMode() == NoDrag && d->tool && scene();
}

// Offers an event to the tool; true means the caller should not pass it on. A failure is announced
// through throwEvent and counts as taken, so the base class does not act on a half-handled event.
// The local pointer keeps the tool alive if its handler leads to SetWorkspaceController, which
// drops d->tool.
bool WorkspaceView::ToolTakes(const char* what, const std::function<bool(IDrawingTool&)>& call)
{
    if (!ToolMayTake())
        return false;
    // Tools call the engine straight from their handlers; an exception left to Qt's event loop
    // would end the editor.
    const boost::intrusive_ptr<IDrawingTool> tool = d->tool;
    try {
        return call(*tool);
    } catch (...) {
        emit throwEvent(CurrentFailure(what));
        return true;
    }
}

bool WorkspaceView::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture) {
        auto* gesture = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gesture->gesture(Qt::PinchGesture));
            pinch && (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)) {
            StepScale(pinch->scaleFactor() > 1 ? 1 : -1);
            if (d->emitter)
                emit d->emitter->scaledByGesture();
        }
        return true;
    }
    return QGraphicsView::event(event);
}

void WorkspaceView::mouseMoveEvent(QMouseEvent* event)
{
    d->heldButtons = event->buttons();
    if (ToolTakes("A mouse move", [event](IDrawingTool& tool) { return tool.HandleMouseMoveEvent(event); }))
        return;
    QGraphicsView::mouseMoveEvent(event);
}

void WorkspaceView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (ToolTakes("A double click", [event](IDrawingTool& tool) { return tool.HandleMouseDoubleClickEvent(event); }))
        return;
    QGraphicsView::mouseDoubleClickEvent(event);
}

void WorkspaceView::leaveEvent(QEvent* event)
{
    if (ToolTakes("Leaving the canvas", [event](IDrawingTool& tool) { return tool.HandleLeaveEvent(event); }))
        return;
    QWidget::leaveEvent(event);
}

void WorkspaceView::mousePressEvent(QMouseEvent* event)
{
    d->heldButtons = event->buttons();
    if (d->dragPossible && dragMode() == NoDrag && event->buttons() == (Qt::LeftButton | Qt::RightButton)) {
        d->menuPending = false;
        // QGraphicsView starts a hand drag on a left press. When the right button comes second, a
        // left press is made up and sent through this method first; it takes the other branch,
        // which asks for the hand mode. When the left comes second, the real event does so.
        if (event->button() == Qt::RightButton) {
            QMouseEvent leftPress(QEvent::MouseButtonPress, mapFromGlobal(QCursor::pos()), Qt::LeftButton,
                                  Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
            mousePressEvent(&leftPress);
        } else {
            if (d->emitter)
                emit d->emitter->activateDragMode(true);
            d->twoButtonDrag = true;
        }
        QGraphicsView::mousePressEvent(event);
        return;
    }
    if (ToolTakes("A mouse press", [event](IDrawingTool& tool) { return tool.HandleMousePressEvent(event); }))
        return;
    QGraphicsView::mousePressEvent(event);
}

void WorkspaceView::mouseReleaseEvent(QMouseEvent* event)
{
    d->heldButtons = event->buttons();
    const bool leftOrRight = event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
    // The first button to go up ends the hand mode, the second starts the timer. twoButtonDrag has
    // to outlast this call, because OnContextMenu below still reads it and must refuse the menu.
    if (d->twoButtonDrag && leftOrRight) {
        if (dragMode() != NoDrag && d->emitter)
            emit d->emitter->activateDragMode(false);
        if (!(event->buttons() & (Qt::LeftButton | Qt::RightButton)))
            QTimer::singleShot(0, this, [this]() { d->twoButtonDrag = false; });
    }
    const bool showPendingMenu = d->menuPending && event->button() == Qt::RightButton;
    if (showPendingMenu)
        d->menuPending = false;

    if (!ToolTakes("A mouse release", [event](IDrawingTool& tool) { return tool.HandleMouseReleaseEvent(event); }))
        QGraphicsView::mouseReleaseEvent(event);
    if (showPendingMenu)
        OnContextMenu();
}

// The event names the left button as held even for a release, so heldButtons still shows the
// button as down and a matching press can be sent later.
void WorkspaceView::SendSyntheticLeft(QEvent::Type type)
{
    QMouseEvent synthetic(type, mapFromGlobal(QCursor::pos()), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    if (type == QEvent::MouseButtonPress)
        mousePressEvent(&synthetic);
    else
        mouseReleaseEvent(&synthetic);
}

void WorkspaceView::keyPressEvent(QKeyEvent* event)
{
    if (dragMode() == NoDrag) {
        if (ToolTakes("A key press", [event](IDrawingTool& tool) { return tool.HandleKeyPressEvent(event); }))
            return;
        // Cancelling does not end the handling: the key still goes on to the base class.
        if (event->key() == Qt::Key_Escape)
            ToolTakes("Cancelling the drawing", [](IDrawingTool& tool) {
                tool.cancelDrawing();
                return true;
            });
        if (d->dragPossible && !event->isAutoRepeat() && event->key() == HandModeHotkey()) {
            const bool leftHeld = (d->heldButtons & Qt::LeftButton) != 0;
            // A stroke in progress is ended while the tool still receives events. The press sent
            // after the request for the hand mode lets QGraphicsView start dragging with the
            // button already held.
            if (leftHeld)
                SendSyntheticLeft(QEvent::MouseButtonRelease);
            if (d->emitter)
                emit d->emitter->activateDragMode(true);
            if (leftHeld)
                SendSyntheticLeft(QEvent::MouseButtonPress);
        }
        const Qt::Key key = QtKeyCode(*event);
        if (key == Qt::Key_BracketLeft)
            emit changeBrushSize(false);
        else if (key == Qt::Key_BracketRight)
            emit changeBrushSize(true);
    }
    QGraphicsView::keyPressEvent(event);
    if (!event->isAccepted() && !event->isAutoRepeat())
        SpecialHotkeyHelper::HandlePressEvent(event);
}

void WorkspaceView::keyReleaseEvent(QKeyEvent* event)
{
    if (dragMode() != NoDrag) {
        // Auto-repeat sends releases too while the key is held; acting on them would end the hand
        // mode early.
        if (d->dragPossible && !event->isAutoRepeat() && event->key() == HandModeHotkey()) {
            if (d->emitter)
                emit d->emitter->activateDragMode(false);
            if (d->heldButtons & Qt::LeftButton)
                SendSyntheticLeft(QEvent::MouseButtonPress);
        }
    } else if (ToolTakes("A key release", [event](IDrawingTool& tool) { return tool.HandleKeyReleaseEvent(event); })) {
        return;
    }
    QGraphicsView::keyReleaseEvent(event);
    if (!event->isAccepted() && !event->isAutoRepeat())
        SpecialHotkeyHelper::HandleReleaseEvent(event);
}

void WorkspaceView::paintEvent(QPaintEvent* event)
{
    QGraphicsView::paintEvent(event);
    // Runs after the base class, so the tool paints on top of the scene; in hand mode it does not
    // paint.
    ToolTakes("Painting the tool", [this, event](IDrawingTool& tool) {
        tool.HandlePaintEvent(event, viewport());
        return true;
    });
}

void WorkspaceView::contextMenuEvent(QContextMenuEvent* event)
{
    // Copied because Qt's event does not outlive this call, while the menu may open only at the
    // release.
    d->lastContextMenuEvent =
        std::make_unique<QContextMenuEvent>(event->reason(), event->pos(), event->globalPos(), event->modifiers());
    // X11 asks for the menu on the right press: wait for the release, by then a two-button drag is known.
    if (event->reason() == QContextMenuEvent::Mouse && (d->heldButtons & Qt::RightButton)) {
        d->menuPending = true;
        return;
    }
    OnContextMenu();
}

void WorkspaceView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    // The base class may shift pixels already on the viewport, the tool's painting among them; a
    // full update draws everything afresh in its right place.
    viewport()->update();
}

void WorkspaceView::dragEnterEvent(QDragEnterEvent* event)
{
    // The scene's items come first; only a drag they refuse goes to the view's own handling.
    QGraphicsView::dragEnterEvent(event);
    if (!event->isAccepted() && d->dragAndDrop.DragEnter(event->mimeData()))
        event->acceptProposedAction();
}

void WorkspaceView::dragMoveEvent(QDragMoveEvent* event)
{
    QGraphicsView::dragMoveEvent(event);
    if (!event->isAccepted() && d->dragAndDrop.DragEnter(event->mimeData()))
        event->acceptProposedAction();
}

void WorkspaceView::dropEvent(QDropEvent* event)
{
    QGraphicsView::dropEvent(event);
    if (!event->isAccepted() && d->dragAndDrop.Drop(event->mimeData()))
        event->acceptProposedAction();
}

// --- zoom ---

double WorkspaceView::GetCurrentScalePercent() const
{
    return transform().m11() * 100.0;
}

IScalableView::ScalePolicy WorkspaceView::CanScale() const
{
    if (!scene())
        return NoScale;
    const double current = GetCurrentScalePercent();
    int policy = NoScale;
    // Strict comparisons: exactly at a limit the view can move only away from it.
    if (current > d->minScalePercent)
        policy |= ScaleDown;
    if (d->maxScalePercent > current)
        policy |= ScaleUp;
    return ScalePolicy(policy);
}

bool WorkspaceView::SetRestrictionForScale(ScalePolicy policy, double percent)
{
    switch (policy) {
    case ScaleDown:
        // Each limit is checked against the other, so the minimum stays at or below the maximum,
        // as std::clamp requires. To go from 100/100 to 200/800, raise the maximum first: a
        // minimum of 200 is refused while the maximum is 100.
        if (percent > d->maxScalePercent)
            return false;
        d->minScalePercent = percent;
        return true;
    case ScaleUp:
        if (d->minScalePercent > percent)
            return false;
        d->maxScalePercent = percent;
        return true;
    default:
        return false;
    }
}

double WorkspaceView::GetRestrictionForScale(ScalePolicy policy) const
{
    switch (policy) {
    case ScaleUp:
        return d->maxScalePercent;
    case ScaleDown:
        return d->minScalePercent;
    default:
        return -1.0;
    }
}

void WorkspaceView::SetScaleStep(double percent)
{
    d->scaleStep = percent;
}

double WorkspaceView::GetScaleStep() const
{
    return d->scaleStep;
}

void WorkspaceView::SetDragMode(bool on)
{
    setDragMode(on ? ScrollHandDrag : NoDrag);
    // QGraphicsView sets and removes its own hand cursor with the drag mode, so on the way back
    // the tool has to put its cursor on the viewport again.
    if (dragMode() == NoDrag && d->tool && scene())
        d->tool->updateCursor();
}

ScalableViewEmitter* WorkspaceView::GetEmitter() const
{
    return d->emitter.data();
}

QRectF WorkspaceView::GetSceneRect() const
{
    const QGraphicsScene* current = scene();
    if (!current)
        return sceneRect();
    QRectF picture = current->sceneRect();
    // Marked items widen the picture unless hidden: a scene of 800 by 600 with a marked item
    // reaching 50 beyond its right edge gives 850 by 600.
    for (const QGraphicsItem* item : current->items()) {
        if (item->isVisible() && item->data(PICTURE_EXTENT_KEY).toBool())
            picture |= item->sceneBoundingRect();
    }
    return picture;
}

// The rectangle set here is what sceneRect() gives to CheckDragModeForEnabled, so the scroll bars
// also cover items around the picture.
void WorkspaceView::FollowPictureExtent()
{
    const QGraphicsScene* current = scene();
    const QRectF picture = GetSceneRect();
    // Without anything around the picture the view follows the scene's own rectangle again.
    setSceneRect(current && picture != current->sceneRect() ? picture : QRectF());
}

QRect WorkspaceView::GetViewRect() const
{
    return viewport()->rect();
}

void WorkspaceView::ScaleToPercent(double percent)
{
    const ScalePolicy policy = CanScale();
    if (policy == NoScale)
        return;
    if (percent < d->minScalePercent && !(policy & ScaleDown))
        return;
    if (percent > d->maxScalePercent && !(policy & ScaleUp))
        return;
    // With limits 10 and 400, a request for 500 at 200 percent becomes 400, so the factor is 2.
    // scale() multiplies the present transform, which is why it needs a factor and not the target.
    const double target = std::clamp(percent, d->minScalePercent, d->maxScalePercent);
    const double factor = target / GetCurrentScalePercent();

    QPointF anchor;
    if (testAttribute(Qt::WA_UnderMouse))
        anchor = QPointF(mapFromGlobal(QCursor::pos()));
    const QPoint sceneAnchor = mapToScene(anchor.toPoint()).toPoint();

    const bool wasScaling = d->scalingInProgress;
    d->scalingInProgress = true;
    scale(factor, factor);
    if (!anchor.isNull()) {
        // Puts the anchor in the middle, then moves it back under the cursor. In an 800 by 600
        // viewport with the cursor at (600, 300), the anchor is first at about (400, 300);
        // centring on what lies at (200, 300) moves it 200 to the right. Near the scene's edges
        // scrolling may stop earlier.
        centerOn(sceneAnchor);
        const QPoint q = mapFromScene(sceneAnchor);
        const QPointF shifted(q.x() - (anchor.x() - viewport()->width() * 0.5),
                              q.y() - (anchor.y() - viewport()->height() * 0.5));
        centerOn(mapToScene(shifted.toPoint()));
    }
    d->fitMode = false;
    if (d->emitter)
        emit d->emitter->scaleChanged(GetCurrentScalePercent());
    CheckDragModeForEnabled(true);
    d->scalingInProgress = wasScaling;
}

void WorkspaceView::ScaleToFit(bool fit)
{
    if (!scene())
        return;
    if (!fit) {
        d->fitMode = false;
        return;
    }
    // Cleared again however the fit ends.
    struct Suspend
    {
        explicit Suspend(bool& value) : flag(value) { flag = true; }
        ~Suspend() { flag = false; }
        bool& flag;
    } suspend(d->dragCheckSuspended);
    // Off before the viewport is measured, so the fit uses the room the bars took.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QRectF rect = GetSceneRect();
    // A viewport of 800 by 600 and a picture of 1600 by 900 give 0.5 and 0.667; the smaller, 50
    // percent, shows it whole. The zoom limits still apply, and an empty picture is skipped to
    // avoid dividing by zero.
    if (rect.width() > 0 && rect.height() > 0)
        ScaleToPercent(std::min(viewport()->width() / rect.width(), viewport()->height() / rect.height()) * 100.0);
    d->fitMode = true;
    d->dragPossible = false;
    if (d->emitter)
        emit d->emitter->enableDragMode(false);
}

void WorkspaceView::StepScale(int sign)
{
    const double current = GetCurrentScalePercent();
    // The step is a share of the current scale: with a step of 10, 200 percent goes up to 220, and
    // from there down to 198, not back to 200.
    ScaleToPercent(current + current / 100.0 * sign * d->scaleStep);
}

void WorkspaceView::HandleWheelEvent(QWheelEvent* event)
{
    for (QGraphicsItem* item : items(event->position().toPoint())) {
        // The canvas and plain decorations do not take the wheel; tool items do, scene items
        // among them even when they are not objects (a collage cell is an item group).
        const QGraphicsObject* object = item->toGraphicsObject();
        const bool sceneItem = dynamic_cast<const ISceneItem*>(item) != nullptr;
        if (!sceneItem && (!object || object->property(PropertyConstants::MAIN_CANVAS).toBool()))
            continue;
        // Cleared first, so that an accepted event afterwards means something in the view really
        // took it and no zoom should follow.
        event->ignore();
        QGraphicsView::wheelEvent(event);
        if (event->isAccepted())
            return;
    }
    StepScale(event->angleDelta().y() > 0 ? 1 : -1);
    if (d->emitter)
        emit d->emitter->scaledByWheel();
}

void WorkspaceView::wheelEvent(QWheelEvent* event)
{
    HandleWheelEvent(event);
}

void WorkspaceView::CheckDragModeForEnabled(bool force)
{
    if (!scene() || d->dragCheckSuspended)
        return;
    // Changing a bar resizes the viewport, and resizeEvent runs this check again without force.
    // forcePending hands the force to that nested run, which also finishes the work, hence the
    // early returns below.
    const bool effectiveForce = force || forcePending;
    struct ClearPending
    {
        ~ClearPending() { forcePending = false; }
    } clearPending;

    const QRectF rect = sceneRect();
    // A scene 1000 wide at 50 percent takes 500 pixels and overflows a viewport of 400. The axes
    // are settled in turn, because a bar on one takes room from the other.
    const bool overflowsH = int(rect.width() * transform().m11()) > viewport()->width();
    const Qt::ScrollBarPolicy wantedH = overflowsH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (horizontalScrollBarPolicy() != wantedH) {
        forcePending = effectiveForce;
        setHorizontalScrollBarPolicy(wantedH);
        return;
    }
    const bool overflowsV = int(rect.height() * transform().m22()) > viewport()->height();
    const Qt::ScrollBarPolicy wantedV = overflowsV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (verticalScrollBarPolicy() != wantedV) {
        forcePending = effectiveForce;
        setVerticalScrollBarPolicy(wantedV);
        return;
    }
    const bool possible = overflowsH || overflowsV;
    if (possible != d->dragPossible) {
        d->dragPossible = possible;
        const bool tipEnabled = d->dragTip && d->dragTip->IsEnabled();
        // The emit below shows the tip through the connection made in the constructor. Switching
        // the tip off for unforced checks ties it to zooming, so a resized window does not bring
        // it up.
        EnableDragTip(tipEnabled && effectiveForce);
        if (d->emitter)
            emit d->emitter->enableDragMode(possible);
        EnableDragTip(tipEnabled);
    }
}

void WorkspaceView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (d->emitter)
        emit d->emitter->viewResized();
    // A resize in the middle of a zoom must not start another fit; it only has the scroll bars
    // checked, which also completes a check that a bar change cut short.
    if (d->fitMode && !d->scalingInProgress) {
        const bool tipEnabled = d->dragTip && d->dragTip->IsEnabled();
        EnableDragTip(false);
        ScaleToFit(true);
        EnableDragTip(tipEnabled);
    } else {
        CheckDragModeForEnabled(false);
    }
}

} // namespace Zantro::Varnel
