/*
 * Keeps a photo collage in step between the panel, the scene items and the picture engine. A
 * SET_COLLAGE signal leads to SetCollage, which updates the shared CollageHelper, commits finished
 * changes to the engine and outlines the cell items anew. Engine events come back through
 * HandleShape, which needs the group item before it can take cell shapes and so puts early ones
 * off until a replay. APPLY_COLLAGE paints the visible items into one composite, which the engine
 * receives through CollageRenderer. Failures on these paths are emitted as throwEvent.
 */
#include "DrawingToolCollage.h"

#include <VarnelCollage/Helpers/CollageColor.h>
#include <VarnelCollage/Helpers/CollageHelper.h>
#include <VarnelCollage/Helpers/EditImageHelper.h>
#include <VarnelCollage/IObjectsConnectorID.h>
#include <VarnelCollage/SceneItems/CollageGroupItem.h>
#include <VarnelCollage/SceneItems/CollageImageGroupItem.h>

#include <VarnelUtil/Utils/QtUtils.h>
#include <VarnelUtil/Utils/SlotFailure.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/CollageInfo.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/IShapeRenderer.h>
#include <PictureCore/Settings.h>
#include <PictureCore/TranscalableImageInfo.h>
#include <ProcIface/FactoryDataVideo.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include <glog/logging.h>

#include <algorithm>
#include <functional>

namespace Zantro::Varnel::VarnelCollage {

using PictureCore::CollageInfo;
using PictureCore::IPictureCoreDrawer;
using PictureCore::ShapeInfo;
using PictureCore::TranscalableImageInfo;

namespace {

// New cells are created with this id, and HandleShape ignores shapes that carry another one.
const PictureCore::IToolsId::Value TOOL_ID = PictureCore::IToolsId::COLLAGE;

// The frame formats with the memory layouts of QImage's RGB32 and ARGB32.
constexpr PixFmt OPAQUE_LAYOUT = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PIX_FMT_BGR0 : PIX_FMT_0RGB;
// QImage keeps a pixel as the 32-bit value 0xAARRGGBB, so on a little-endian machine 0xFF336699
// lies in memory as the bytes 99 66 33 FF, which is BGRA.
constexpr PixFmt ALPHA_LAYOUT = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PIX_FMT_BGRA : PIX_FMT_ARGB;

bool Shown(const PictureCore::ShapeInfoBase& info)
{
    return info.IsPresent() && info.IsVisible();
}

// The empty check comes first because the implementation is dereferenced after it.
bool Shown(const ShapeInfo& shape)
{
    return !shape.IsEmpty() && Shown(*shape.GetImpl());
}

// Burns the collage into the image: every collage shape answers one composite, made once for
// the whole run.
class CollageRenderer : public PictureCore::IShapeRenderer
{
public:
    using Compose = std::function<Frame(const Frame& picture)>;
    explicit CollageRenderer(Compose compose) : compose_(std::move(compose)) {}

    // Shapes of other types get an empty result. The first collage or cell shape triggers the
    // composition from the picture it is given; later ones get the same frame and their picture is
    // not read, since the composite already holds the frame and the visible cells. The result is
    // placed at 0, 0 in the composite's full size.
    Result Render(const Frame& picture, const ShapeInfo& shape) override
    {
        const int type = shape->GetType();
        if (type != PictureCore::SHAPE_TYPE_COLLAGE && type != PictureCore::SHAPE_TYPE_COLLAGE_IMAGE)
            return {};
        if (!composite_) {
            composite_ = compose_(picture);
            composite_->SetTime(0);
            composite_->SetDuration(40000);
        }
        const Conf::FrameInfo& size = composite_->GetFrameInfo();
        return {composite_, {0, 0, int(size.width), int(size.height)}};
    }

private:
    Compose compose_;
    Frame composite_;
};

// The frame's first plane as an image of the same memory layout; the frame outlives it.
QImage PaintableView(Proc::IDataVideo& frame, QImage::Format format)
{
    // The frame's pitch is passed as the bytes per line, because rows may be padded beyond width
    // times four.
    const Proc::PlaneWritable plane = frame.GetPlane(0);
    const Conf::FrameInfo& size = frame.GetFrameInfo();
    return QImage(plane.GetData(), int(size.width), int(size.height), int(plane.GetPitch()), format);
}

// Wraps a shape the engine already holds as a paint event, so that Replay can send it down the
// same path as a live one.
PictureCore::IDrawerEventHandler::DrawerEventShapeItem ReplayEvent(const ShapeInfo& shape)
{
    PictureCore::IDrawerEventHandler::DrawerEventShapeItem event;
    event.shape = shape;
    event.change = PictureCore::IDrawerEventHandler::CHANGE_PAINT;
    return event;
}

// Cells are square, so CellWidth serves both directions: 3 columns and 2 rows of 400 give 1200 x
// 800.
QSize FrameSize(const CollageInfo& info)
{
    return {info.grid.Cols * info.grid.CellWidth, info.grid.Rows * info.grid.CellWidth};
}

} // namespace

struct DrawingToolCollage::Impl
{
    explicit Impl(const boost::intrusive_ptr<IPictureCoreDrawer>& engine) : drawer(engine) {}

    CollageHelper collageHelper;
    CollageGroupItem* groupItem = nullptr;
    std::vector<CollageImageGroupItem*> imageItems;
    EditImageHelper editImageHelper;
    bool pendingImages = false;
    // The size the collage document was last created with; empty while unknown.
    QSize frameSize;
    const boost::intrusive_ptr<IPictureCoreDrawer>& drawer;

    std::vector<ShapeInfo> Shapes(int kind) const { return drawer->GetShapes(kind); }
    QColor Background() const { return ToQColor(collageHelper.GetCollageInfo()->backgroundColor); }

    // Takes over the id of the first collage the engine holds, so that a later Commit addresses
    // that shape. With no collage in the engine the id stays as it came.
    void SetInfo(const CollageInfo& info)
    {
        CollageInfo copy = info;
        const std::vector<ShapeInfo> collages = Shapes(PictureCore::SHAPE_TYPE_COLLAGE);
        if (!collages.empty())
            copy.SetId(collages.front()->GetId());
        collageHelper.SetCollageInfo(copy);
    }

    void FillFrameSize(const CollageInfo& info)
    {
        if (frameSize.isEmpty())
            frameSize = FrameSize(info);
    }

    // The image shapes a layout of info's cells needs: surplus cells hidden (their photos kept
    // for a larger layout), hidden cells the layout has again shown, and new cells added.
    // A new document holds none of the old shapes.
    std::vector<ShapeInfo> ImageShapes(const CollageInfo& info, bool newDocument) const
    {
        const int cells = int(info.grid.Cells.size());
        std::vector<ShapeInfo> shapes;
        int existing = 0;
        if (!newDocument) {
            // Only shapes whose visibility changes are returned. With 6 cells held and a layout of
            // 4, cells 4 and 5 come back hidden; a return to 6 shows them again. If the collage
            // itself is hidden, no cell is wanted.
            for (const ShapeInfo& shape : Shapes(PictureCore::SHAPE_TYPE_COLLAGE_IMAGE)) {
                ++existing;
                const auto* image = shape->As<TranscalableImageInfo>();
                const bool wanted = image->cellIndex < cells && info.IsVisible();
                if (image->IsVisible() == wanted)
                    continue;
                TranscalableImageInfo changed = *image;
                changed.SetVisible(wanted);
                shapes.emplace_back(changed);
            }
        }
        // Numbering goes on from the count of held shapes, which relies on their indices running
        // from 0 without gaps: 6 held and 9 needed adds 6, 7 and 8.
        for (int k = existing; k < cells; ++k) {
            TranscalableImageInfo cell(TOOL_ID);
            cell.cellIndex = k;
            cell.SetVisible(info.IsVisible());
            shapes.emplace_back(cell);
        }
        return shapes;
    }

    // A collage of another pixel size cannot live in the current document, so it gets a new one.
    // With the size unchanged, the cells and the collage go to the engine in a single ChangeShapes
    // call.
    void Commit(const CollageInfo& info)
    {
        const QSize size = FrameSize(info);
        if (frameSize != size) {
            CreateFrame(info, size);
            return;
        }
        std::vector<ShapeInfo> shapes = ImageShapes(info, false);
        shapes.emplace_back(info);
        drawer->ChangeShapes(shapes);
    }

    void CreateFrame(const CollageInfo& info, const QSize& size)
    {
        // Fetched before CreateCustomFrame replaces the document, because this picture becomes the
        // photo of the first cell further down.
        const boost::intrusive_ptr<Proc::IDataVideo> photo = drawer->GetSceneImage(PictureCore::FrameRegion());
        PictureCore::CustomFrameSettings settings;
        settings.pixFmt = COLLAGE_PIXEL_FORMAT;
        settings.frameInfo = Conf::FrameInfo(std::uint32_t(size.width()), std::uint32_t(size.height()));
        settings.background = 0x00FFFFFF;
        settings.settingsName = IPictureCoreDrawer::VAL_CUSTOM_FRAME_SETTINGS_NAME_COLLAGE;
        settings.fileName = COLLAGE_FILE_NAME;
        std::vector<ShapeInfo> shapes = ImageShapes(info, true);
        CollageInfo frame = info;
        // SetInfo may have given info the id of a collage in the old document, which must not be
        // carried into the new one.
        frame.SetId(-1);
        shapes.emplace_back(frame);
        drawer->CreateCustomFrame(settings, shapes);
        // Assigned only after the document exists: a paint event for a frame clears the size in
        // HandleFrameInternal, and a throw above leaves the old value in place.
        frameSize = size;

        // The cells are read back from the engine so that the photo is applied to a shape of the
        // new document and not to a local copy.
        const std::vector<ShapeInfo> images = Shapes(PictureCore::SHAPE_TYPE_COLLAGE_IMAGE);
        const auto first = std::find_if(images.begin(), images.end(), [](const ShapeInfo& shape) {
            return shape->As<TranscalableImageInfo>()->cellIndex == 0;
        });
        if (first == images.end())
            LOG(ERROR) << "The new collage has no first cell for the open photo";
        else
            drawer->ApplyShape(*first, photo);
        SaveDirPath(GetRecentDirectory(PictureCore::Settings::OPEN), EditImageHelper::OPEN_COLLAGE_KEY);
    }

    // The collage as the canvas shows it while it renders for output, painted straight into a
    // new picture of the size of picture (the image so far): the frame, then the cells in their
    // stacking order. An opaque frame covers every pixel in its colour, so the picture then needs
    // no alpha and the frame is a plain fill; a translucent one lets the image so far show.
    Frame Compose(const Frame& picture, const QGraphicsScene& scene) const
    {
        const Conf::FrameInfo& size = picture->GetFrameInfo();
        const QRectF area(0, 0, size.width, size.height);
        const QColor background = Background();
        // Both conditions are needed: a solid colour that does not reach over the whole area would
        // leave pixels of the overwritten frame unset.
        const bool opaque = background.alpha() == 255 && collageHelper.GetRect().contains(area);
        const auto frames = Proc::FactoryDataVideo::Create();
        const Conf::FrameInfo info(size.width, size.height);
        // The opaque fill writes every pixel; a translucent picture starts transparent.
        const Frame composite =
            opaque ? frames->CreateFrameToOverwrite(OPAQUE_LAYOUT, info) : frames->CreateFrame(ALPHA_LAYOUT, info);
        // The view writes straight into composite's memory, so it must stay unshared: a second
        // QImage copy would make painting detach into a buffer of its own. Composite, image and
        // painter are declared in this order so that they are destroyed in reverse, the painter
        // first.
        QImage image = PaintableView(*composite, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        if (opaque)
            image.fill(background);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(area);
        // The image so far goes in first, below everything the items paint.
        if (!opaque)
            painter.drawImage(0, 0, Util::ImageUtils().FrameToImage(picture));
        // Ascending order yields the bottom item first, so upper cells paint over lower ones.
        for (QGraphicsItem* item : scene.items(Qt::AscendingOrder)) {
            if (!item->isVisible())
                continue;
            // With an opaque background the fill above already stands for the frame, so only cells
            // are painted. Items that are neither the group nor a cell are left out of the output.
            if (item == groupItem && !opaque)
                groupItem->PaintOutput(painter);
            else if (const auto* cell = dynamic_cast<const CollageImageGroupItem*>(item))
                cell->PaintOutput(painter);
        }
        return composite;
    }

    void RemoveCollage()
    {
        // An empty size matches no real collage, so without a new value the next Commit would
        // create a document.
        frameSize = QSize();
        const std::vector<ShapeInfo> collages = Shapes(PictureCore::SHAPE_TYPE_COLLAGE);
        // A collage already rendered into the image, or only hidden, has nothing to take back.
        if (collages.empty() || !Shown(collages.front()))
            return;
        // The step that created the collage document is undone by going to the one before it: a
        // step of 3 resets to 2. Below 1 there is no earlier step, and step - 1 would wrap round
        // in the unsigned conversion, so the items are just hidden.
        const int step = drawer->FindCustomFrameStep(IPictureCoreDrawer::VAL_CUSTOM_FRAME_SETTINGS_NAME_COLLAGE);
        if (step < 1) {
            HideItems();
            return;
        }
        // The history is a separate interface the drawer may not offer. The exception reaches the
        // user through the catch in OnSetCollage or HandleChangeShapeItemInternal.
        auto* undo = dynamic_cast<PictureCore::IPictureCoreUndoBase*>(drawer.get());
        if (!undo)
            throw std::logic_error("The collage's document keeps no history");
        PictureCore::ResetSettings reset(unsigned(step - 1));
        reset.SetToolId(PictureCore::ToolsId(TOOL_ID));
        undo->Reset(reset);
    }

    // Hides the group and the listed cells through their own shape info and makes no call on the
    // drawer, so no history step is asked for here.
    void HideItems()
    {
        std::vector<IShapeGroup*> groups(imageItems.begin(), imageItems.end());
        if (groupItem)
            groups.push_back(groupItem);
        for (IShapeGroup* group : groups) {
            ShapeInfo hidden(*group->GetShapeInfo());
            hidden->SetVisible(false);
            group->SetShapeInfo(*hidden.GetImpl());
        }
    }

    CollageImageGroupItem* FindImageItem(int shapeId) const
    {
        const auto found = std::find_if(imageItems.begin(), imageItems.end(), [&](CollageImageGroupItem* item) {
            return item->GetShapeInfo()->GetId() == shapeId;
        });
        return found == imageItems.end() ? nullptr : *found;
    }
};

DrawingToolCollage::DrawingToolCollage(QGraphicsView& view,
                                       const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolBaseShape(view, drawer, TOOL_ID), d(std::make_unique<Impl>(GetDrawer()))
{
    using Connector = Util::ObjectsConnector;
    using Int = VarnelInt::IObjectsConnectorID;
    // Registered ahead of the replay below, whose failure is reported through this signal.
    Connector::RegisterEmitter(Int::THROW, this, &DrawingToolCollage::throwEvent, false);
    Connector::RegisterReceiver(IObjectsConnectorID::APPLY_COLLAGE, this, &DrawingToolCollage::OnApplyCollage, false);
    Connector::RegisterReceiver(IObjectsConnectorID::SET_COLLAGE, this, &DrawingToolCollage::OnSetCollage, false);
    Connector::RegisterReceiver(Int::RENDERING_STARTED, this, &DrawingToolCollage::OnRenderingStarted, false);
    Connector::RegisterReceiver(Int::DRAG_MODE_ACTIVATED, this, &DrawingToolCollage::OnDragModeActivated, false);
    try {
        Replay(PictureCore::SHAPE_TYPE_COLLAGE);
    } catch (...) {
        emit throwEvent(CurrentFailure("Showing the collage"));
    }
}

DrawingToolCollage::~DrawingToolCollage()
{
    // The items draw from this tool's helpers, which go before the base deletes the items: they
    // leave the scene now, while their outlines can still be asked for.
    for (ISceneItem* item : GetItems()) {
        QGraphicsItem* graphics = item->ToGraphicsItem()->GetGraphics();
        // An item may already be out of a scene, in which case there is nothing to remove it from.
        if (graphics->scene())
            graphics->scene()->removeItem(graphics);
    }
}

boost::intrusive_ptr<IDrawingTool>
DrawingToolCollage::Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolCollage(view, drawer));
}

// Feeds shapes the engine already holds through HandleShape. The collage goes first because cells
// are put off until a group item exists; the nested call passes the image kind and so ends there.
// Without a collage, asking for that kind replays no cells either.
void DrawingToolCollage::Replay(int kind)
{
    const std::vector<ShapeInfo> collages = d->Shapes(kind);
    if (collages.empty())
        return;
    if (kind == PictureCore::SHAPE_TYPE_COLLAGE) {
        HandleShape(ReplayEvent(collages.front()));
        Replay(PictureCore::SHAPE_TYPE_COLLAGE_IMAGE);
        return;
    }
    for (const ShapeInfo& shape : collages)
        HandleShape(ReplayEvent(shape));
}

CollageGroupItem* DrawingToolCollage::GetCollageItem() const
{
    return d->groupItem;
}

const std::vector<CollageImageGroupItem*>& DrawingToolCollage::GetImageItems() const
{
    return d->imageItems;
}

const CollageHelper& DrawingToolCollage::GetCollageHelper() const
{
    return d->collageHelper;
}

bool DrawingToolCollage::HandleMousePressEvent(QMouseEvent*)
{
    return false;
}

void DrawingToolCollage::HandleResetWorkspaceController()
{
    // The list and the group pointer do not own their items, so they are dropped before the base
    // class handles the reset.
    d->imageItems.clear();
    d->groupItem = nullptr;
    d->frameSize = QSize();
    DrawingToolBaseShape::HandleResetWorkspaceController();
}

void DrawingToolCollage::OnSetCollage(const CollageInfo& info, bool changeFinished)
{
    // Qt does not support exceptions leaving a slot, so a failure is turned into a signal here.
    try {
        SetCollage(info, changeFinished);
    } catch (...) {
        emit throwEvent(CurrentFailure("Changing the collage"));
    }
}

// Shared by the panel and by undo and redo. With changeFinished false nothing is committed: only
// the helper and the items follow, which is how a preview works.
void DrawingToolCollage::SetCollage(const CollageInfo& info, bool changeFinished)
{
    d->SetInfo(info);
    // Read back from the helper, because SetInfo may have replaced the id.
    const CollageInfo shape = *d->collageHelper.GetInfo();
    if (!Shown(shape)) {
        // RemoveCollage may hide the items in imageItems, so the list is emptied only afterwards.
        d->RemoveCollage();
        d->imageItems.clear();
        return;
    }
    if (changeFinished)
        d->Commit(shape);
    d->FillFrameSize(shape);
    for (CollageImageGroupItem* item : d->imageItems) {
        const bool inLayout = PlaceCell(*item);
        // Brings items in line with the layout at once, also in a preview where the engine's
        // shapes have not changed: with 4 outlines, the item of cell 5 is hidden.
        if (inLayout != item->isVisible()) {
            ShapeInfo changed(*item->GetShapeInfo());
            changed->SetVisible(inLayout);
            item->SetShapeInfo(*changed.GetImpl());
        }
    }
}

// Gives the item its outline and background from the current layout. An index outside the layout
// returns false and leaves the item as it was; the callers then hide it.
bool DrawingToolCollage::PlaceCell(CollageImageGroupItem& item)
{
    const std::vector<QPainterPath>& outlines = d->collageHelper.GetCellPaths();
    const int k = item.GetShapeInfo()->As<TranscalableImageInfo>()->cellIndex;
    if (k < 0 || k >= int(outlines.size()))
        return false;
    item.SetCellShape(outlines[std::size_t(k)], d->Background());
    return true;
}

void DrawingToolCollage::UpdateImageItem(CollageImageGroupItem& item, const ShapeInfo& shape)
{
    if (PlaceCell(item)) {
        item.SetShapeInfo(*shape.GetImpl());
        return;
    }
    // The layout has fewer cells than the engine still holds shapes for.
    ShapeInfo hidden(shape);
    hidden->SetVisible(false);
    item.SetShapeInfo(*hidden.GetImpl());
}

void DrawingToolCollage::OnApplyCollage()
{
    if (!d->groupItem)
        return;
    // Stays on the window's thread: the renderer reads the scene's graphics items.
    try {
        // The scene and the renderer are captured or passed by reference, so both have to live
        // until RenderShapes returns.
        const QGraphicsScene& scene = *GetView().scene();
        CollageRenderer renderer([&](const Frame& picture) { return d->Compose(picture, scene); });
        d->drawer->RenderShapes(renderer);
    } catch (...) {
        emit throwEvent(CurrentFailure("Applying the collage"));
    }
}

void DrawingToolCollage::OnRenderingStarted(bool isStarted)
{
    // The group item marks that a collage is on the canvas; before that there is nothing to tell.
    if (!d->groupItem)
        return;
    d->groupItem->SetRenderingStarted(isStarted);
    for (CollageImageGroupItem* item : d->imageItems)
        item->SetRenderingStarted(isStarted);
}

void DrawingToolCollage::OnDragModeActivated(bool active)
{
    // The flag is inverted: cells react to the user only while drag mode is off.
    for (CollageImageGroupItem* item : d->imageItems)
        item->SetInteractive(!active);
}

ISceneItem* DrawingToolCollage::CreateItem(const ShapeInfo& info)
{
    if (info->GetType() == PictureCore::SHAPE_TYPE_COLLAGE) {
        // An earlier group item is hidden before the pointer moves on, or two frames would show at
        // once.
        if (d->groupItem) {
            ShapeInfo hidden(*d->groupItem->GetShapeInfo());
            hidden->SetVisible(false);
            d->groupItem->SetShapeInfo(*hidden.GetImpl());
        }
        // The item keeps a pointer to this tool's helper, which is why the destructor takes items
        // off the scene before the helper goes.
        d->groupItem = new CollageGroupItem(GetView().scene(), *d->drawer, &d->collageHelper);
        return d->groupItem;
    }
    const auto* image = info->As<TranscalableImageInfo>();
    if (!image)
        return nullptr;
    // A cell index has one item: a new shape for the same cell, with another id, takes over the
    // item that is there. Shapes that are neither collage nor image give null above.
    const auto same = std::find_if(d->imageItems.begin(), d->imageItems.end(), [&](CollageImageGroupItem* item) {
        return item->GetShapeInfo()->As<TranscalableImageInfo>()->cellIndex == image->cellIndex;
    });
    if (same != d->imageItems.end()) {
        (*same)->SetShapeInfo(*image);
        return *same;
    }
    auto* item = new CollageImageGroupItem(GetView().scene(), *d->drawer, *image, &d->editImageHelper);
    d->imageItems.push_back(item);
    UpdateImageItem(*item, info);
    return item;
}

void DrawingToolCollage::HandleFrameInternal(const DrawerEventFrame& event)
{
    // A newly painted frame may be another document, so the remembered size no longer holds.
    if (event.reason == CHANGE_PAINT)
        d->frameSize = QSize();
}

void DrawingToolCollage::HandleFrameTemporaryInternal(const DrawerEventFrameTemporary&) {}

void DrawingToolCollage::HandleChangeShapeItemInternal(const DrawerEventShapeItem& event)
{
    try {
        HandleShape(event);
    } catch (...) {
        emit throwEvent(CurrentFailure("Following the collage"));
    }
}

void DrawingToolCollage::HandleShape(const DrawerEventShapeItem& event)
{
    const ShapeInfo shape = event.shape;
    if (shape.IsEmpty() || shape->GetToolId() != TOOL_ID)
        return;
    // The helper is updated before the base class sees the event, as items take their layout from
    // it. A cell that arrives before the group item is not stored, only noted; the replay below
    // fetches it from the engine again.
    const auto* collage = shape->As<CollageInfo>();
    if (collage)
        d->SetInfo(*collage);
    else if (!d->groupItem) {
        d->pendingImages = true;
        return;
    }
    DrawingToolBaseShape::HandleChangeShapeItemInternal(event);

    if (d->groupItem) {
        if (d->pendingImages) {
            // Cleared before the replay, which comes back into this method for every cell: with
            // the flag still set each of them would start another replay without end.
            d->pendingImages = false;
            Replay(PictureCore::SHAPE_TYPE_COLLAGE_IMAGE);
        }
        if (!d->imageItems.empty()) {
            CollageImageGroupItem* top = d->imageItems.front();
            for (CollageImageGroupItem* item : d->imageItems)
                if (item->zValue() > top->zValue())
                    top = item;
            d->groupItem->stackBefore(top);
        }
    }

    if (const auto* image = shape->As<TranscalableImageInfo>()) {
        // SetCollage empties imageItems when the collage is switched off, so a cell coming back by
        // undo may be missing there. It is then looked up by id among the tool's items and listed
        // again if it is visible.
        if (CollageImageGroupItem* item = d->FindImageItem(image->GetId())) {
            UpdateImageItem(*item, shape);
        } else if (auto* created = dynamic_cast<CollageImageGroupItem*>(GetItem(unsigned(image->GetId())))) {
            if (created->isVisible()) {
                d->imageItems.push_back(created);
                UpdateImageItem(*created, shape);
            }
        }
        return;
    }
    if (!collage)
        return;
    // Undo and redo have already changed the engine, so the canvas only follows: passing true
    // would commit again in the middle of a history step.
    if (event.change == CHANGE_UNDO || event.change == CHANGE_REDO)
        SetCollage(*collage, false);
    else if (event.change == CHANGE_PAINT && d->drawer->CountShapes(PictureCore::SHAPE_TYPE_COLLAGE) != 0)
        d->FillFrameSize(*collage);
}

} // namespace Zantro::Varnel::VarnelCollage
