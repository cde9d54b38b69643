/*
 * Shows the open image on a canvas item together with the shapes and frames laid over it, and
 * renders the whole into a frame for the engine. The rectangle of the picture is not fixed:
 * ExtendByItems grows it from BaseRect by the items that reach outside, and both the screen
 * background and Render start from that result in imageRect. While Render runs, the rendering flag
 * suppresses the background, and the canvas may be swapped for a plain frame. Selected items are
 * copied as serialized text and pasted back as engine shapes. Drops go to an item that accepts
 * them, otherwise to the scene's own drag handler.
 */
#include "WorkspaceScene.h"

#include "DragAndDropBase.h"
#include "IObjectsConnectorID.h"
#include "IScalableView.h"

#include <VarnelUtil/DrawingTools/BorderDashItem.h>
#include <VarnelUtil/DrawingTools/CanvasItem.h>
#include <VarnelUtil/DrawingTools/IGraphicsItem.h>
#include <VarnelUtil/DrawingTools/ISceneItem.h>
#include <VarnelUtil/DrawingTools/ISelectable.h>
#include <VarnelUtil/DrawingTools/ITransBoundable.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PropertyConstants.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/ShapeInfo.h>
#include <PictureUtilInt/SerializerString.h>
#include <ProcIface/IDataVideo.h>
#include <QtPixmapUtil/ImageUtils.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <glog/logging.h>

#include <QGraphicsPixmapItem>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace Zantro::Varnel {

namespace {

const QColor DEFAULT_SCENE_COLOR(25, 38, 56, 255);
// Every node below the root of a copy is named so.
const std::string SHAPE_ENTRY = "shape";

// qFuzzyCompare is relative and fails when one value is exactly 0, so both sides are moved by 1: 0
// and 1e-14 are compared as 1 and 1.00000000000001 and count as equal.
bool FuzzyEqual(const QRectF& a, const QRectF& b)
{
    return qFuzzyCompare(a.x() + 1.0, b.x() + 1.0) && qFuzzyCompare(a.y() + 1.0, b.y() + 1.0) &&
           qFuzzyCompare(a.width() + 1.0, b.width() + 1.0) && qFuzzyCompare(a.height() + 1.0, b.height() + 1.0);
}

// Fills outer without inner.
void FillOutside(QPainter& painter, const QRect& outer, const QRect& inner, const QColor& color)
{
    // The rectangles of a region do not overlap, so a translucent color is blended only once per
    // pixel. An inner rectangle that covers outer leaves nothing to fill.
    for (const QRect& band : QRegion(outer).subtracted(QRegion(inner)))
        painter.fillRect(band, color);
}

// The scene rectangle in viewport pixels, at least one pixel each way.
QRect MapToViewport(const QGraphicsView& view, const QRectF& rect)
{
    // The size is the difference of two mapped points, so the scroll position cancels out: at 50 %
    // a 200 by 100 rectangle becomes 100 by 50 wherever the view stands.
    const QPointF origin = view.mapFromScene(QPointF(0, 0));
    const QPointF extent = view.mapFromScene(QPointF(rect.width(), rect.height())) - origin;
    const QPoint topLeft = view.mapFromScene(rect.topLeft());
    return QRect(topLeft, QSize(std::max(1, qRound(extent.x())), std::max(1, qRound(extent.y()))));
}

// Rows are read as QRgb, so the image must be in a 32-bit format. The scan ends at the first pixel
// that is not fully opaque; only an opaque picture costs a full pass.
bool IsOpaque(const QImage& image)
{
    // The sizes are read once: a call per pixel costs more than the test on a large picture.
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

// Whether the photo item alone paints every pixel of source (scene coordinates) opaquely, whole
// pixels onto whole pixels. The pixmap was tested for alpha once, when it was made from its image.
bool CoversOpaquely(const QGraphicsPixmapItem& photo, const QRectF& source)
{
    const QPixmap pixmap = photo.pixmap();
    if (pixmap.isNull() || pixmap.hasAlphaChannel() || !photo.isVisible() || photo.effectiveOpacity() < 1.0 ||
        photo.graphicsEffect())
        return false;
    // Scaling or rotation would blend the pixels at the edges with what lies below, so at most a
    // translation is accepted.
    const QTransform transform = photo.sceneTransform();
    if (transform.type() > QTransform::TxTranslate)
        return false;
    const QPointF corner = transform.map(photo.offset());
    // With the photo at 0 and source starting at 10.5 the shift is -10.5, which is no whole
    // number: pixels would straddle two targets, so the answer is no.
    const QPointF shift = corner - source.topLeft();
    if (shift != QPointF(qRound(shift.x()), qRound(shift.y())))
        return false;
    return QRectF(corner, QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).contains(source);
}

// Whether no item but the photo and the dashed border (whose region a render clears) shows in source.
bool PaintsAlone(const QGraphicsItem& photo, const QGraphicsItem& border, const QRectF& source)
{
    // The test goes by bounding rectangles, so an item may count although it paints nothing in
    // source. That errs on the safe side: the render then merely keeps 32 bits.
    const QList<QGraphicsItem*> shown = photo.scene()->items(source, Qt::IntersectsItemBoundingRect);
    return std::all_of(shown.begin(), shown.end(), [&](const QGraphicsItem* item) {
        return item == &photo || item == &border || !item->isVisible();
    });
}

} // namespace

WorkspaceScene::WorkspaceScene(const Util::ImageUtils& utils, IWorkspaceController& controller, QObject* parent)
    : IScene(parent), imageUtils(utils), drawer(controller.GetVarnelDrawer().get()), borderItem(new BorderDashItem),
      sceneColor(DEFAULT_SCENE_COLOR)
{
    canvasItem = new CanvasItem(imageUtils, &controller, this);
    canvasItem->setProperty(PropertyConstants::MAIN_CANVAS, true);
    // The controller may have no drawer; the scene then works without an engine, and the methods
    // that use the drawer test it first.
    if (drawer) {
        CanvasItem::SetSceneRect(this, drawer->GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT));
        drawer->SetDrawable(this);
    }
    // addItem passes ownership to the scene, which deletes its items when it is destroyed.
    addItem(canvasItem.data());
    addItem(borderItem);

    using Util::ObjectsConnector;
    ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::COPY_SCENE_ITEMS, this,
                                      &WorkspaceScene::copySceneItemsStarted, false);
    ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::RENDERING_STARTED, this,
                                      &WorkspaceScene::renderingStarted, false);
    ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::COPY_SELECTED_SCENE_ITEMS_TO_CLIPBOARD, this,
                                       &WorkspaceScene::onCopySelectedSceneItemsToClipboard, false);
    ObjectsConnector::RegisterReceiver(Workspace::IObjectsConnectorID::PASTE_SCENE_ITEMS, this,
                                       &WorkspaceScene::onPasteSelectedSceneItemsFromClipboard, false);
    ObjectsConnector::RegisterReceiver(Workspace::IObjectsConnectorID::SCENE_BACKGROUND_MODE_CHANGED, this,
                                       &WorkspaceScene::onSceneBgModeChanged, false);
}

// Detaches from the drawer only while this scene is still its drawable, so another scene that has
// registered in the meantime keeps its place.
WorkspaceScene::~WorkspaceScene()
{
    // The next image starts at 100 % with the drag tip on.
    if (!views().isEmpty()) {
        if (auto* view = dynamic_cast<IScalableView*>(views().first())) {
            view->EnableDragTip(false);
            view->ScaleToPercent(100.0);
            view->EnableDragTip(true);
        }
    }
    // The engine may outlive the scene; it must not render a scene that is gone.
    if (drawer && drawer->GetDrawable() == this)
        drawer->SetDrawable(nullptr);
}

void WorkspaceScene::SetBackgroundColor(const QColor& color)
{
    // The color is painted by drawBackground, not by the brush. The brush stays transparent, and
    // setting it makes the views redraw with the new color.
    sceneColor = color;
    setBackgroundBrush(QBrush(Qt::transparent, Qt::SolidPattern));
}

void WorkspaceScene::UpdateCanvas()
{
    if (canvasItem)
        canvasItem->Update();
}

QRectF WorkspaceScene::GetImageSceneRect()
{
    // Measured afresh on each call, because items may have moved since the last paint. This also
    // rebuilds the region of the dashed border.
    ExtendByItems(BaseRect());
    return imageRect;
}

void WorkspaceScene::onSceneBgModeChanged(SceneBackgroundMode mode)
{
    // Only stored here; BaseRect and drawBackground read it the next time they run.
    backgroundMode = mode;
}

QRectF WorkspaceScene::BaseRect() const
{
    if (backgroundMode == TopItemBackground) {
        // The dashed border lies above everything; the framed item is the topmost one below it.
        for (QGraphicsItem* item : items(Qt::DescendingOrder))
            if (item != borderItem)
                return item->boundingRect();
    }
    // Reached in the other modes, and also when the scene holds nothing but the border. Without a
    // canvas the scene's own rectangle stands in.
    return canvasItem ? canvasItem->sceneBoundingRect() : sceneRect();
}

// Unites rect with the bounds of the visible items that reach outside, stores the result in
// imageRect and collects their regions for the border. A base of 1000 by 800 at (0, 0) and a frame
// of 1100 by 900 at (-50, -50) give the frame's rectangle. The walk goes from top to bottom, so
// the returned pad color is that of the lowest such item, or transparent when there is none.
QColor WorkspaceScene::ExtendByItems(QRectF rect)
{
    QColor pad(Qt::transparent);
    borderItem->SetRegion(QRegion());
    for (QGraphicsItem* item : items(Qt::DescendingOrder)) {
        const auto* boundable = dynamic_cast<const ITransBoundable*>(item);
        if (!item->isVisible() || !boundable || boundable->IsInside())
            continue;
        pad = boundable->GetPadColor();
        rect = rect.united(boundable->GetTransBoundRect());
        if (boundable->HasRegion())
            borderItem->AddRegion(boundable->GetRegion());
    }
    // drawBackground calls this method, so an unconditional update would request a new paint from
    // within each paint and never come to rest.
    if (!FuzzyEqual(rect, imageRect)) {
        imageRect = rect;
        update();
    }
    return pad;
}

void WorkspaceScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    // A background painted during Render would end up in the picture and fill the areas meant to
    // stay transparent.
    if (rendering)
        return;
    if (views().isEmpty()) {
        QGraphicsScene::drawBackground(painter, rect);
        return;
    }
    const QGraphicsView& view = *views().first();
    const QRect viewport = view.viewport()->rect();
    painter->save();
    QGraphicsScene::drawBackground(painter, rect);
    painter->setPen(Qt::NoPen);
    // From here on painting is in viewport pixels, which is what MapToViewport returns; restore
    // brings back the scene transform for the items.
    painter->setWorldTransform(QTransform());
    if (backgroundMode == FullViewBackground) {
        painter->fillRect(viewport, sceneColor);
        painter->restore();
        return;
    }
    // The base is kept apart from the extended rectangle because the ring between them gets the
    // pad color. With a base 1000 wide inside an image 1100 wide, that is 50 on either side when
    // centered; what lies outside the image gets the scene color.
    const QRectF base = BaseRect();
    const QColor pad = ExtendByItems(base);
    const QRect image = MapToViewport(view, imageRect);
    FillOutside(*painter, viewport.adjusted(0, 0, 1, 1), image, sceneColor);
    if (pad != QColor(Qt::transparent))
        FillOutside(*painter, image, MapToViewport(view, base), pad);
    painter->restore();
}

boost::intrusive_ptr<Proc::IDataVideo> WorkspaceScene::Render(const Margins& margins)
{
    ExtendByItems(BaseRect());
    // The dashed border is an editing aid, not part of the picture.
    borderItem->SetRegion(QRegion());
    // Margins cut from the picture: 1000 by 800 with 10 on each side leaves 980 by 780. When
    // nothing remains, the method returns null before renderingStarted is emitted, so listeners
    // never see a start without an end.
    QSize size =
        imageRect.size().toSize() - QSize(int(margins.left + margins.right), int(margins.top + margins.bottom));
    if (size.isEmpty())
        return nullptr;

    emit renderingStarted(true);
    rendering = true;
    std::unique_ptr<QGraphicsPixmapItem> frozen;
    // The live canvas may show an open painting run or the selection's shading; the picture
    // then takes the engine's plain frame instead.
    if (drawer && (!drawer->CanRenderLiveCanvas() || drawer->GetSelectionMask(-1))) {
        if (canvasItem)
            canvasItem->hide();
        // Stands in for the hidden canvas during this render only, and both changes are undone
        // below. The output takes its size from this frame.
        frozen = std::make_unique<QGraphicsPixmapItem>(imageUtils.FrameToPixmap(drawer->GetCurrentImage()));
        size = frozen->pixmap().size();
        addItem(frozen.get());
    }
    const QRectF source(imageRect.left() + margins.left, imageRect.top() + margins.top, size.width(), size.height());
    const QGraphicsPixmapItem* photo = frozen ? frozen.get() : canvasItem.data();
    // Where the photo paints every pixel opaquely the picture needs no transparent start and no
    // scan for alpha; where nothing else paints, it is painted straight into a frame without
    // alpha (text antialiases differently on 24-bit pixels, so other items keep 32 bits).
    const bool covered = photo && CoversOpaquely(*photo, source);
    const bool photoOnly = covered && PaintsAlone(*photo, *borderItem, source);
    Util::ImageUtils::PaintableFrame target = Util::ImageUtils::CreatePaintableFrame(
        size, photoOnly ? QImage::Format_RGB888 : QImage::Format_ARGB32, !covered);
    if (target.frame) {
        QPainter painter(&target.image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The empty target rectangle means the whole image, and source has the same size, so the
        // scene is painted without scaling.
        render(&painter, QRectF(), source, Qt::KeepAspectRatio);
    }
    // removeItem gives the item back to this method, so that only the unique_ptr deletes it. The
    // canvas is shown again after that.
    if (frozen) {
        removeItem(frozen.get());
        frozen.reset();
        if (canvasItem)
            canvasItem->show();
    }
    // Cleared before the closing signal, so a repaint started by a listener gets its background
    // again.
    rendering = false;
    emit renderingStarted(false);
    // An opaque picture is saved without an alpha channel, which would only make its file larger.
    if (target.frame && !photoOnly && (covered || IsOpaque(target.image))) {
        // Only the format label changes, not the pixels, which is valid because each alpha is 255
        // here. The covered flag is tested first and spares the scan; a photoOnly frame has no
        // alpha to drop.
        target.image.reinterpretAsFormat(QImage::Format_RGB32);
        return PictureUtil::ImageUtils::ImageToFrame(target.image);
    }
    return target.frame;
}

void WorkspaceScene::onCopySelectedSceneItemsToClipboard()
{
    // Grouped by class because the text holds one collection per class id, which is how the paste
    // looks them up. Within a class the topmost item comes first.
    std::map<std::string, std::vector<const ISelectable*>> selected;
    for (QGraphicsItem* item : items(Qt::DescendingOrder)) {
        const auto* selectable = dynamic_cast<const ISelectable*>(item);
        if (selectable && selectable->IsSelected())
            selected[selectable->GetClassId()].push_back(selectable);
    }
    // With nothing selected no signal is sent, so an empty text never replaces an earlier copy.
    if (selected.empty())
        return;
    std::string text;
    {
        // The inner block releases the serializer before text is handed on.
        const PictureUtil::SerializerPtr root = PictureUtil::SerializerString::Create(text);
        for (const auto& [classId, itemsOfClass] : selected) {
            const PictureUtil::SerializerCollectionPtr section = root->CreateCollection(classId);
            for (const ISelectable* item : itemsOfClass)
                section->AddItem()->WriteObject(SHAPE_ENTRY, *item);
        }
    }
    emit copySceneItemsStarted(text);
}

void WorkspaceScene::onPasteSelectedSceneItemsFromClipboard(const std::string& text, const QPointF& position)
{
    if (!drawer)
        return;
    // Shapes are gathered first and added in one call at the end, so text that fails halfway adds
    // none of them.
    std::vector<PictureCore::ShapeInfo> shapes;
    try {
        const PictureUtil::ConstSerializerPtr root = PictureUtil::SerializerString::Create(text);
        for (const std::string& classId : PictureCore::ShapeInfo::GetSerializableClassIdList()) {
            if (!root->HasKey(classId))
                continue;
            const PictureUtil::ConstSerializerCollectionPtr section = root->GetCollection(classId);
            for (std::size_t i = 0; section && i < section->GetCount(); ++i) {
                PictureCore::ShapeInfo shape;
                // An entry that cannot be read is skipped, and the others are still pasted.
                if (!shape.Deserialize(section->GetItem(i), SHAPE_ENTRY))
                    continue;
                // The id in the text belongs to the shape that was copied, so it is not carried
                // over.
                shape->SetId(-1);
                PictureCore::PositionType placed = shape->GetPosition();
                // Only x and y are replaced, the other parts of the position stay as copied.
                // Several shapes pasted together all land on the same point.
                placed.x = position.x();
                placed.y = position.y();
                shape->SetPosition(placed);
                shapes.push_back(std::move(shape));
            }
        }
    } catch (const std::exception& error) {
        // Clipboard text is anyone's: what is not a copy of scene items pastes nothing.
        LOG(WARNING) << "Pasted text holds no scene items: " << error.what();
        return;
    }
    drawer->AddShapes(shapes);
}

// Finds the topmost item at the point whose inner graphics object accepts drops, or null. Items
// above it that take no drops are passed over and do not block it.
QGraphicsItem* WorkspaceScene::DropTargetAt(const QPointF& position) const
{
    for (QGraphicsItem* item : items(position, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        auto* sceneItem = dynamic_cast<ISceneItem*>(item);
        IGraphicsItem* graphics = sceneItem ? sceneItem->ToGraphicsItem() : nullptr;
        if (graphics && graphics->GetGraphics() && graphics->GetGraphics()->acceptDrops())
            return item;
    }
    return nullptr;
}

void WorkspaceScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    // The base class runs first; the scene's own handler may then accept data that the base class
    // left ignored.
    QGraphicsScene::dragEnterEvent(event);
    const DragAndDropBase* drag = GetDrag();
    if (drag && drag->DragEnter(event->mimeData()))
        event->acceptProposedAction();
}

void WorkspaceScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (DropTargetAt(event->scenePos())) {
        QGraphicsScene::dragMoveEvent(event);
        return;
    }
    // Qt's default handling ignores the move where no item takes it, which would forbid a drop on
    // the bare image. Accepting here lets dropEvent decide.
    event->acceptProposedAction();
}

void WorkspaceScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (DropTargetAt(event->scenePos())) {
        QGraphicsScene::dropEvent(event);
        return;
    }
    DragAndDropBase* drag = GetDrag();
    // A download waits in a nested event loop, during which the image (and this scene) may go.
    const QPointer<WorkspaceScene> alive(this);
    // The alive test comes after Drop, since it is that call which may destroy the scene; from
    // then on no member may be touched without it.
    if (drag && drag->Drop(event->mimeData()) && alive)
        event->acceptProposedAction();
}

WorkspaceScenePropertyHelper::WorkspaceScenePropertyHelper(QWidget* parent) : QWidget(parent)
{
    // The widget only carries a property and is not meant to be seen.
    hide();
}

WorkspaceScenePropertyHelper::~WorkspaceScenePropertyHelper() = default;

void WorkspaceScenePropertyHelper::SetSceneColor(const QString& color)
{
    // Setting the same color again emits nothing, so listeners hear only of real changes.
    if (color == sceneColor)
        return;
    sceneColor = color;
    emit sceneColorSet();
}

} // namespace Zantro::Varnel
