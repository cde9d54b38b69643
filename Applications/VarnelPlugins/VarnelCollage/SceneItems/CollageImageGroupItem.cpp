/*
 * Turns mouse, wheel, drop, menu and pop-up input on one collage cell into records and frames for
 * the engine shape. Impl holds the image helper, whose record, cell rectangle and rendered image
 * drive the placing and painting code. A photo edit builds a new record, plus a new frame when
 * pixels change, and runs through Commit; the helper takes the result once SetShapeInfo is called
 * with it. Pans and zooms show on the photo item first and reach the engine later. The photo item
 * reads the same helper, so it has to be deleted before Impl.
 */
#include "CollageImageGroupItem.h"

#include <VarnelCollage/Helpers/EditImageHelper.h>
#include <VarnelCollage/SceneItems/CollageImageItem.h>
#include <VarnelCollage/SceneItems/SceneItemSupport.h>
#include <VarnelCollage/UI/CollageImageEditWidget.h>

#include <VarnelDrawingTools/SceneItems/AddItem.h>
#include <VarnelUtil/UI/Tools/OverrideCursorGuard.h>
#include <VarnelUtil/Utils/QtDialogs.h>
#include <VarnelUtil/Utils/SlotFailure.h>
#include <VarnelUtil/Workspace/DragAndDropBase.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/IPictureCoreShape.h>
#include <PictureCore/TranscalableImageInfo.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/ObjectsConnector.h>
#include <ZQtUtil/SystemUtils.h>
#include <ZQtUtil/WidgetStyle.h>

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <optional>
#include <stdexcept>

namespace Zantro::Varnel::VarnelCollage {

using PictureCore::TranscalableImageInfo;

namespace {

// A cell's photo on its way to another cell; the drop side knows it by its type.
class MimeData : public QMimeData
{
public:
    explicit MimeData(const PictureCore::ShapeInfo& record) : info(record) {}

    // No data is stored in the object, so the inherited list would be empty; this name gives the
    // drag a format to offer.
    QStringList formats() const override { return {QStringLiteral("collage/item")}; }

    const PictureCore::ShapeInfo info;
};

const char* const STYLE_TAG = "styleTag";
const QColor HIGHLIGHT("#40b6ff");

} // namespace

struct CollageImageGroupItem::Impl
{
    Impl(CollageImageGroupItem& owner, IEditImageHelper* edit) : editHelper(edit), dropHandler(owner) {}

    CollageImageItem* photoItem = nullptr;
    // Plain pointers: the destructor deletes both items itself, ahead of the helper.
    VarnelDrawingTools::AddItem* addButton = nullptr;
    std::unique_ptr<ICollageImageHelper> imageHelper = std::make_unique<CollageImageHelper>();
    IEditImageHelper* editHelper;
    QPainterPath outline;
    bool panning = false;
    // In the photo item's coordinates, not the cell's; mouseMoveEvent relies on that.
    QPointF grabPoint;
    DragAndDropBase dropHandler;
    // The photo's centre when the button went down, so that a pan which turns into a drag can be
    // taken back.
    QPointF pressCenter;
    QPointer<CollageImageEditWidget> editWidget;
    QPointer<QAction> addPhoto;
    QTimer wheelTimer;
    // Zoom added by wheel steps since the last commit; the record's scaling does not contain it
    // yet.
    double wheelDelta = 0.0;
    // Version of the frame last loaded while the cell was visible; -1 means none.
    int frameVersion = -1;
    bool interactive = true;
    bool rendering = false;

    double Scaling() const { return imageHelper->GetImageInfo().scaling; }
    // The cell's photo to edit: the engine's is shared with its history and stays as it is.
    Frame EditableCopy() const
    {
        const Frame& source = imageHelper->GetFrame();
        if (!source)
            throw std::logic_error("The collage cell has no photo to edit");
        // The copy is deep because the edit helper changes pixels in place.
        return source->Clone(Proc::IDataVideo::CLONE_DEEP);
    }
    QPointF Centre() const
    {
        const TranscalableImageInfo& info = imageHelper->GetImageInfo();
        return QPointF(info.centerX, info.centerY);
    }
};

CollageImageGroupItem::CollageImageGroupItem(QGraphicsScene* scene, PictureCore::IPictureCoreShape& shape,
                                             const TranscalableImageInfo& info, IEditImageHelper* editHelper,
                                             QGraphicsItem* parent)
    : ShapeGroupBase(FirstView(scene), shape, parent), d(std::make_unique<Impl>(*this, editHelper))
{
    d->wheelTimer.setInterval(WHEEL_COMMIT_MS);
    // The record goes in before the pop-up and the photo item are built, since both are
    // constructed from the helper.
    d->imageHelper->Update(info, nullptr, false);
    // Deleted with the item, so none of its signals reaches a cell that is gone.
    d->editWidget =
        new CollageImageEditWidget(d->imageHelper->GetImageInfo(), Util::SpontaneousDialog::GetMainWindow());

    d->photoItem = new CollageImageItem(d->imageHelper.get());
    AddItem(SceneItemShape, d->photoItem);
    d->addButton = new VarnelDrawingTools::AddItem(this, this, GetView(), QStringLiteral("AddItemButton"));
    AddItem(SceneItemAddButton, d->addButton);

    QMenu& menu = GetContextMenu();
    // Drops whatever entries the menu already has, leaving "Add Photo" as the only one. Its text
    // stays empty until UpdateLocale runs at the end of the constructor.
    menu.clear();
    d->addPhoto = menu.addAction(QString());
    connect(d->addPhoto, &QAction::triggered, this, [this] { Open(); });

    CollageImageEditWidget* edit = d->editWidget;
    connect(
        edit, &CollageImageEditWidget::changeScaling, this,
        [this](bool finished, double scaling) { ChangeScaling(scaling, finished); }, Qt::DirectConnection);
    connect(edit, &CollageImageEditWidget::applyRotate, this, &CollageImageGroupItem::RotateImage,
            Qt::DirectConnection);
    connect(edit, &CollageImageEditWidget::applyFlip, this, &CollageImageGroupItem::FlipImage, Qt::DirectConnection);
    connect(edit, &CollageImageEditWidget::applyAutoEnhance, this, &CollageImageGroupItem::EnhanceImage,
            Qt::DirectConnection);
    connect(edit, &CollageImageEditWidget::resetImage, this, &CollageImageGroupItem::RemoveImage, Qt::DirectConnection);
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::THROW, this,
                                            &CollageImageGroupItem::throwEvent, false);

    // Clips the photo to shape(), the cell's outline, when the scene paints it; PaintOutput has to
    // set the same clip by hand.
    setFlag(ItemClipsChildrenToShape);
    connect(&d->wheelTimer, &QTimer::timeout, this, &CollageImageGroupItem::CommitWheel);
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
    UpdateLocale();
}

CollageImageGroupItem::~CollageImageGroupItem()
{
    d->wheelTimer.stop();
    delete d->editWidget.data();
    // The children read the image helper: they go before it does.
    delete d->photoItem;
    delete d->addButton;
}

CollageImageEditWidget* CollageImageGroupItem::GetEditWidget() const
{
    return d->editWidget;
}

const ICollageImageHelper& CollageImageGroupItem::GetImageHelper() const
{
    return *d->imageHelper;
}

// Draws the pixmap directly instead of going through paint(), so the highlight and the add button
// do not get into the output.
void CollageImageGroupItem::PaintOutput(QPainter& painter) const
{
    if (!d->imageHelper->HasImage())
        return;
    // As the scene paints the cell and its photo item.
    const QTransform base = painter.worldTransform();
    painter.save();
    // QTransform products apply from left to right: cell to scene first, then scene to picture.
    painter.setWorldTransform(sceneTransform() * base);
    // The clip is set while the cell's transform is active, because the outline is in cell
    // coordinates. Qt keeps the resulting area when the transform is switched to the photo's on
    // the next line.
    painter.setClipPath(d->outline, Qt::IntersectClip);
    painter.setWorldTransform(d->photoItem->sceneTransform() * base);
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          d->photoItem->transformationMode() == Qt::SmoothTransformation);
    painter.drawPixmap(d->photoItem->offset(), d->photoItem->pixmap());
    painter.restore();
}

// Runs the change synchronously under a busy cursor. Exceptions end here and become a throwEvent,
// because Qt does not support letting them escape from slots and event handlers. Callers therefore
// can't tell from the return whether the change succeeded.
void CollageImageGroupItem::Commit(const char* what, const std::function<void()>& change)
{
    // Opening and editing a large photo take a moment.
    const OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
    try {
        change();
    } catch (...) {
        emit throwEvent(CurrentFailure(what));
    }
}

void CollageImageGroupItem::CommitInfo(const TranscalableImageInfo& info, const Frame& frame)
{
    GetCoreShape().ApplyShape(PictureCore::ShapeInfo(info), frame);
}

void CollageImageGroupItem::SetCellShape(const QPainterPath& outline, const QColor& background)
{
    // The photo is scaled anew for the cell.
    const OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
    // Has to precede SetCellRect: boundingRect() reads the helper's rectangle, and the scene must
    // be told before it changes. The pixmap is then rendered for the new rectangle, and the
    // children are placed last.
    prepareGeometryChange();
    d->outline = outline;
    d->imageHelper->SetCellRect(outline.boundingRect(), background);
    UpdatePixmap();
    UpdateShapeGroup();
}

void CollageImageGroupItem::SetInteractive(bool interactive)
{
    d->interactive = interactive;
    d->addButton->setEnabled(interactive);
    // Without accepted buttons, a press on the add button falls through to what lies beneath it.
    // Dropping the photo's cursor below likewise lets the view's own cursor show.
    d->addButton->setAcceptedMouseButtons(interactive ? Qt::AllButtons : Qt::NoButton);
    UpdateShapeGroup();
    if (interactive)
        d->photoItem->setCursor(Qt::ArrowCursor);
    else
        d->photoItem->unsetCursor();
}

void CollageImageGroupItem::UpdatePixmap()
{
    d->photoItem->SetPixmap(QPixmap::fromImage(d->imageHelper->GetImage()));
}

// Brings the engine's state into the cell. Records of another type are ignored. A hidden cell
// returns early without fetching a frame or touching frameVersion; a visible one updates the
// helper first, then the pixmap, then the positions, since each step reads the one before.
void CollageImageGroupItem::SetShapeInfo(const PictureCore::ShapeInfoBase& record)
{
    const auto* info = record.As<TranscalableImageInfo>();
    if (!info)
        return;
    setVisible(info->IsPresent() && info->IsVisible());
    if (!isVisible()) {
        // Keeps the flags, so that a hidden cell reads as hidden.
        d->imageHelper->Update(*info, nullptr, false);
        return;
    }
    PictureCore::IPictureCoreShape& shape = GetCoreShape();
    const int version = shape.GetShapeFrameVersion(info->GetId(), -1);
    // With frameVersion at -1, a first record whose frame has version 3 counts as changed; the
    // next record with version 3 does not, so a mere move or zoom shows no busy cursor.
    const bool changed = version != d->frameVersion;
    // Optional, so that the guard can start inside the condition and still last through the
    // rendering below.
    std::optional<OverrideCursorGuard> busy;
    if (changed)
        busy.emplace(QCursor(Qt::BusyCursor));
    const Frame frame = version == -1 ? Frame() : shape.GetShapeFrame(info->GetId(), -1);
    d->imageHelper->Update(*info, frame, changed);
    d->frameVersion = version;
    UpdatePixmap();
    UpdateShapeGroup();
}

PictureCore::ShapeInfoBase* CollageImageGroupItem::GetShapeInfo()
{
    return &d->imageHelper->GetInfo();
}

const PictureCore::ShapeInfoBase* CollageImageGroupItem::GetShapeInfo() const
{
    return &d->imageHelper->GetInfo();
}

// Brings the button's visibility and the children's positions in line with the helper. Call it
// after the helper's record or cell rectangle has changed.
void CollageImageGroupItem::UpdateShapeGroup()
{
    prepareGeometryChange();
    d->addButton->setVisible(!d->rendering && !d->imageHelper->HasImage());
    SetChildrenPosition();
    UpdateImagePosition();
}

void CollageImageGroupItem::SetChildrenPosition()
{
    const QPointF corner = boundingRect().topLeft();
    ForeachItem([&](SceneItemType type, ISceneItem* item) {
        // The photo is skipped because UpdateImagePosition places it by its centre; the other
        // children sit at the cell's top left corner.
        if (type == SceneItemShape)
            return;
        if (IAdjustableGeometry* geometry = item->ToAdjustableGeometry()) {
            geometry->SetPos(corner);
            geometry->AdjustGeometryToGroup();
        }
    });
}

void CollageImageGroupItem::UpdateImagePosition()
{
    // Puts the record's centre point on the middle of the cell. With the cell's middle at (200,
    // 150) and a centre of (320, 240), the unscaled photo goes to (-120, -90), and its point (320,
    // 240) lands on (200, 150).
    d->photoItem->setPos(boundingRect().center() - d->Centre());
}

QRectF CollageImageGroupItem::boundingRect() const
{
    return d->imageHelper->GetCellRect();
}

QPainterPath CollageImageGroupItem::shape() const
{
    return d->outline;
}

void CollageImageGroupItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!d->editWidget || !d->editWidget->isVisible())
        return;
    painter->save();
    painter->setClipPath(d->outline, Qt::ReplaceClip);
    const double scale = GetView().transform().m11();
    // Dividing by the view's zoom keeps the pen's width constant on screen: at zoom 2 it is 2
    // units wide, which is again 4 pixels.
    painter->setPen(QPen(QBrush(HIGHLIGHT), 4.0 / scale, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(d->outline);
    painter->restore();
}

bool CollageImageGroupItem::NeedBorder() const
{
    return false;
}

// Accepting the press makes this item the mouse grabber, so the moves and the release that follow
// arrive here. The grab point and centre recorded now are the reference for the whole pan.
void CollageImageGroupItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!d->interactive) {
        ShapeGroupBase::mousePressEvent(event);
        return;
    }
    d->panning = true;
    d->grabPoint = mapToItem(d->photoItem, event->pos());
    d->pressCenter = d->Centre();
    event->accept();
}

void CollageImageGroupItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!d->panning) {
        ShapeGroupBase::mouseMoveEvent(event);
        return;
    }
    // The difference is where the photo must sit for the grabbed point to be under the cursor;
    // mapping it into the photo leaves the step still to make. With the photo at (-120, -90) and a
    // press at (10, 10), the grab point is (130, 100). A move to (15, 10) gives (-115, -90), which
    // maps to a step of (5, 0).
    d->imageHelper->MoveCenter(mapToItem(d->photoItem, event->pos() - d->grabPoint));
    UpdateImagePosition();
}

void CollageImageGroupItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!d->panning) {
        ShapeGroupBase::mouseReleaseEvent(event);
        return;
    }
    const QPointF moved = mapToItem(d->photoItem, event->pos() - d->grabPoint);
    d->panning = false;
    if (moved.manhattanLength() >= QApplication::startDragDistance())
        Apply();
}

// Sees mouse moves before QGraphicsItem::sceneEvent hands them to mouseMoveEvent, which lets a pan
// that leaves the cell's rectangle become a drag and drop.
bool CollageImageGroupItem::sceneEvent(QEvent* event)
{
    if (d->panning && event->type() == QEvent::GraphicsSceneMouseMove) {
        auto* move = static_cast<QGraphicsSceneMouseEvent*>(event);
        if (!boundingRect().contains(move->pos()) &&
            (move->pos() - d->grabPoint).manhattanLength() >= QApplication::startDragDistance()) {
            // Cleared before exec(), which runs its own event loop, so that no further move is
            // treated as part of the pan.
            d->panning = false;
            // Takes back the pan made since the press. This comes before the record is copied into
            // the mime data, so the drag carries the centre the photo had at the press.
            d->imageHelper->MoveCenter(d->Centre() - d->pressCenter);
            UpdateImagePosition();
            d->pressCenter = QPointF();
            auto* drag = new QDrag(this);
            drag->setMimeData(new MimeData(PictureCore::ShapeInfo(d->imageHelper->GetInfo())));
            drag->setPixmap(QPixmap::fromImage(d->imageHelper->RenderImage(QRectF(0, 0, 100, 100))));
            const QPointer<CollageImageGroupItem> alive(this);
            drag->exec(Qt::MoveAction);
            // The drop may have ended this cell's layout, and the cell with it.
            if (!alive)
                return true;
        }
    }
    return QGraphicsItem::sceneEvent(event);
}

// Accepts two kinds of drag: what the drop handler recognises, and another cell's photo. The
// latter is found by its C++ type, so it works only within this process.
void CollageImageGroupItem::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!d->interactive)
        return;
    if (d->dropHandler.DragEnter(event->mimeData()) || dynamic_cast<const MimeData*>(event->mimeData()))
        event->acceptProposedAction();
}

void CollageImageGroupItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!d->interactive)
        return;
    if (const auto* cell = dynamic_cast<const MimeData*>(event->mimeData())) {
        if (const auto* dragged = cell->info->As<TranscalableImageInfo>())
            SwitchWithImage(*dragged);
        return;
    }
    if (d->dropHandler.Drop(event->mimeData()))
        event->acceptProposedAction();
}

QVariant CollageImageGroupItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Qt keeps a scene event filter only between items of one scene.
    if (change == ItemSceneHasChanged && scene())
        d->addButton->installSceneEventFilter(this);
    return ShapeGroupBase::itemChange(change, value);
}

// Watches the add button, which would otherwise receive the drags made over it. The cell handles
// them in its place, and returning true keeps them from the button.
bool CollageImageGroupItem::sceneEventFilter(QGraphicsItem* watched, QEvent* event)
{
    auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(watched);
    if (!proxy)
        return QGraphicsItem::sceneEventFilter(watched, event);
    // Only drag and drop events are of the drag and drop class: cast once the type says so.
    const auto drop = [event] {
        return static_cast<QGraphicsSceneDragDropEvent*>(event);
    };
    switch (event->type()) {
    case QEvent::GraphicsSceneDragEnter:
        Util::ApplyWidgetStyle(proxy->widget(), QStringLiteral("hover"), STYLE_TAG);
        dragEnterEvent(drop());
        return true;
    case QEvent::GraphicsSceneDragMove:
        QGraphicsItem::dragMoveEvent(drop());
        return true;
    case QEvent::GraphicsSceneDragLeave:
        Util::ApplyWidgetStyle(proxy->widget(), QString(), STYLE_TAG);
        return true;
    // The hover style is cleared here as well as on leave, because a drop ends the drag without a
    // leave event.
    case QEvent::GraphicsSceneDrop:
        Util::ApplyWidgetStyle(proxy->widget(), QString(), STYLE_TAG);
        dropEvent(drop());
        return true;
    default:
        return QGraphicsItem::sceneEventFilter(watched, event);
    }
}

// Exchanges the cell indices on copies of both records: if this cell is 0 and the dragged one 2,
// this photo's record gets 2 and the other gets 0. Both go in a single call, so the engine is
// never handed just one half of the swap.
void CollageImageGroupItem::SwitchWithImage(const TranscalableImageInfo& dragged)
{
    TranscalableImageInfo own = d->imageHelper->GetInfo();
    TranscalableImageInfo other = dragged;
    own.cellIndex = dragged.cellIndex;
    other.cellIndex = d->imageHelper->GetInfo().cellIndex;
    const std::vector<PictureCore::ShapeInfo> both{PictureCore::ShapeInfo(own), PictureCore::ShapeInfo(other)};
    Commit("Swapping the photos of two collage cells", [&] { GetCoreShape().ChangeShapes(both); });
}

// Previews each step and leaves the commit to the timer. Starting from 1.0, three steps up give a
// wheelDelta of 0.075 and a preview at 1.075.
void CollageImageGroupItem::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (!d->interactive || !d->imageHelper->HasImage())
        return;
    const double step = event->delta() > 0 ? WHEEL_STEP : -WHEEL_STEP;
    const double target = d->wheelDelta + d->Scaling() + step;
    // Half a step of slack keeps 1.0 and 2.0 reachable through the sums' rounding.
    if (target > 2.0 + WHEEL_STEP / 2 || target < 1.0 - WHEEL_STEP / 2)
        return;
    // Starting a running timer begins its interval again, so a series of quick steps ends in one
    // commit.
    d->wheelTimer.start();
    d->wheelDelta += step;
    ChangeScaling(target, false);
    event->accept();
}

void CollageImageGroupItem::CommitWheel()
{
    // The timer repeats by default, so it is stopped by hand to commit once.
    d->wheelTimer.stop();
    const double scaling = d->wheelDelta + d->Scaling();
    // Reset before the commit: once the new record arrives, its scaling includes this amount, and
    // a leftover sum would count it twice.
    d->wheelDelta = 0.0;
    ChangeScaling(scaling, true);
}

// Serves both the wheel and the pop-up. An unfinished change only stretches the pixmap on screen;
// a finished one goes to the engine.
void CollageImageGroupItem::ChangeScaling(double scaling, bool finished)
{
    if (!finished) {
        d->photoItem->SetFastPaint(true);
        // The pixmap was rendered at the record's scaling, so only the ratio is applied: from 1.25
        // to 1.5 the item is scaled by 1.2.
        d->photoItem->setScale(scaling / d->Scaling());
        d->photoItem->setPos(boundingRect().center() - d->imageHelper->GetCenterForScale(scaling));
        return;
    }
    d->photoItem->SetFastPaint(false);
    const TranscalableImageInfo info = d->imageHelper->MakeScaledInfo(scaling);
    // The preview is undone before the commit, so if the engine call fails, the photo stands at
    // its last committed zoom. The null frame marks a change of placement only.
    d->photoItem->setScale(1.0);
    UpdateImagePosition();
    Commit("Zooming the photo of a collage cell", [&] { CommitInfo(info, Frame()); });
}

// Pixels and placement have to turn together, so the edited copy and the matching record go to the
// engine in one call. On an empty cell EditableCopy throws, which Commit reports. FlipImage
// follows the same pattern.
void CollageImageGroupItem::RotateImage(bool clockwise)
{
    Commit("Turning the photo of a collage cell", [&] {
        Frame frame = d->EditableCopy();
        d->editHelper->Rotate(frame, clockwise);
        CommitInfo(d->imageHelper->MakeRotatedInfo(clockwise), frame);
    });
}

void CollageImageGroupItem::FlipImage(bool horizontal)
{
    Commit("Mirroring the photo of a collage cell", [&] {
        Frame frame = d->EditableCopy();
        d->editHelper->Flip(frame, horizontal);
        CommitInfo(d->imageHelper->MakeFlippedInfo(horizontal), frame);
    });
}

void CollageImageGroupItem::EnhanceImage()
{
    Commit("Enhancing the photo of a collage cell", [&] {
        Frame frame = d->EditableCopy();
        d->editHelper->AutoEnhance(frame);
        // Enhancing changes pixels only, so the current record goes along as it is.
        CommitInfo(d->imageHelper->GetInfo(), frame);
    });
}

void CollageImageGroupItem::RemoveImage()
{
    Commit("Removing the photo of a collage cell",
           [&] { GetCoreShape().ResetShape(PictureCore::ShapeInfo(d->imageHelper->GetInfo())); });
}

// The dialog runs outside Commit, so no busy cursor shows while the user chooses. Cancelling gives
// an empty path and changes nothing.
void CollageImageGroupItem::Open()
{
    const QString path =
        ChooseFileFromFilesystem(Util::SpontaneousDialog::GetMainWindow(), EditImageHelper::OPEN_COLLAGE_KEY, false);
    if (!path.isEmpty())
        OpenFile(path);
}

void CollageImageGroupItem::OpenFile(const QString& path)
{
    Commit("Opening a photo for a collage cell", [&] {
        const Frame frame = d->editHelper->LoadFile(path);
        // A null frame commits nothing and raises no event; the cell keeps what it had.
        if (frame)
            CommitInfo(d->imageHelper->MakeInfoForFrame(frame), frame);
    });
}

void CollageImageGroupItem::OpenImage(const QPixmap& image)
{
    Commit("Placing a picture in a collage cell", [&] {
        const Frame frame = d->editHelper->ImageToFrame(image.toImage());
        if (frame)
            CommitInfo(d->imageHelper->MakeInfoForFrame(frame), frame);
    });
}

void CollageImageGroupItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (!d->interactive)
        return;
    if (d->imageHelper->HasImage()) {
        if (d->editWidget) {
            d->editWidget->show();
            // Repaints the cell because paint() draws the highlight only while the pop-up is
            // visible.
            update();
        }
        return;
    }
    update();
    GetContextMenu().exec(event->screenPos());
}

void CollageImageGroupItem::SetRenderingStarted(bool started)
{
    // The flag is stored as well as applied, since UpdateShapeGroup consults it: a record arriving
    // during rendering won't bring the button back.
    d->rendering = started;
    d->addButton->setVisible(!started && !d->imageHelper->HasImage());
}

void CollageImageGroupItem::SetViewScale(double scale)
{
    ShapeGroupBase::SetViewScale(scale);
    // The base class goes first, so the children adjust their geometry to the new scale.
    SetChildrenPosition();
}

void CollageImageGroupItem::SetRotation(int degrees)
{
    PictureCore::PositionType position = d->imageHelper->GetInfo().GetPosition();
    position.angle = degrees;
    // Writes to the helper's own record in place, unlike the photo edits, which send a changed
    // copy through Commit.
    d->imageHelper->GetInfo().SetPosition(position);
    ShapeGroupBase::SetPosition();
}

void CollageImageGroupItem::UpdateLocale()
{
    ShapeGroupBase::UpdateLocale();
    if (d->addPhoto)
        d->addPhoto->setText(tr("Add Photo"));
}

void CollageImageGroupItem::SetOpacity(int) {}

void CollageImageGroupItem::SetEnabled(bool) {}

bool CollageImageGroupItem::IsEnabled() const
{
    return true;
}

bool CollageImageGroupItem::IsSelected() const
{
    return false;
}

void CollageImageGroupItem::Close()
{
    // The flag is set before Apply(), so that the applied record already reads as hidden.
    d->imageHelper->GetInfo().SetVisible(false);
    hide();
    Apply();
    emit itemClosed();
}

const IMetrics& CollageImageGroupItem::GetMetrics() const
{
    NotImplemented();
}

void CollageImageGroupItem::Rotate(double)
{
    NotImplemented();
}

void CollageImageGroupItem::Resize(QSizeF, QPointF)
{
    NotImplemented();
}

void CollageImageGroupItem::Resize(double, QPointF)
{
    NotImplemented();
}

} // namespace Zantro::Varnel::VarnelCollage
