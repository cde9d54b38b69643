/*
 * Keeps one preview item on the canvas in step with the engine's border shape and burns that
 * border into the picture on request. Unfinished edits go straight to the item, finished ones to
 * the engine through ApplyShape, and shape events from the engine create, update or remove the
 * preview. Frame events fit the item to the picture's size. Except for temporary frames, a change
 * to the item is framed by reading Extent() first and passing it to NoteExtent, which signals only
 * a real difference. The scene owns the item, so `item` and `itemScene` have to change together.
 */
#include "DrawingToolBorder.h"

#include "../BorderConstants.h"
#include "../BorderItem.h"
#include "BorderRenderer.h"

#include <VarnelUtil/Utils/LongOperation.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/BorderInfo.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IToolsId.h>

#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsScene>
#include <QGraphicsView>

#include <boost/exception/diagnostic_information.hpp>

#include <glog/logging.h>

namespace Zantro::Varnel::VarnelBorder {

namespace {

// Null for an empty shape and for one that is not a border. GetImpl is tested first so that As is
// not reached through a shape without content.
const PictureCore::BorderInfo* BorderOf(const PictureCore::ShapeInfo& shape)
{
    return shape.GetImpl() ? shape->As<PictureCore::BorderInfo>() : nullptr;
}

QSize SizeOf(const Conf::FrameInfo& info)
{
    return QSize(int(info.width), int(info.height));
}

} // namespace

boost::intrusive_ptr<IDrawingTool>
DrawingToolBorder::Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolBorder(view, drawer));
}

DrawingToolBorder::DrawingToolBorder(QGraphicsView& view,
                                     const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolEmpty(view, drawer)
{
    using Util::ObjectsConnector;
    using Ids = VarnelInt::IObjectsConnectorID;
    ObjectsConnector::RegisterReceiver(APPLY_BORDER, this, &DrawingToolBorder::OnApplyBorder, false);
    ObjectsConnector::RegisterReceiver(SET_BORDER, this, &DrawingToolBorder::OnSetBorder, false);
    ObjectsConnector::RegisterReceiver(Ids::RENDERING_STARTED, this, &DrawingToolBorder::OnRenderingStarted, false);
    // Saving shares the slot of the apply command, which returns at once when no preview is shown.
    ObjectsConnector::RegisterReceiver(Ids::SAVE_FILE_BEFORE, this, &DrawingToolBorder::OnApplyBorder, false);
    ObjectsConnector::RegisterEmitter(Ids::PICTURE_EXTENT_CHANGED, this, &DrawingToolBorder::pictureExtentChanged,
                                      false);
    ObjectsConnector::RegisterEmitter(Ids::GET_WORKSPACE_CONTROLLER, this, &DrawingToolBorder::getWorkspaceController,
                                      false);

    // The image may already carry a border when the tool is created; the first one gets its
    // preview here. The emitters are registered by now, so the extent signal sent from CreateItem
    // can reach its listeners.
    const std::vector<PictureCore::ShapeInfo> borders = GetDrawer()->GetShapes(PictureCore::SHAPE_TYPE_BORDER);
    if (!borders.empty()) {
        if (const auto* border = BorderOf(borders.front()))
            CreateItem(*border);
    }
}

DrawingToolBorder::~DrawingToolBorder()
{
    DestroyItem();
}

void DrawingToolBorder::HandleResetWorkspaceController()
{
    DestroyItem();
}

void DrawingToolBorder::OnSetBorder(const PictureCore::BorderInfo& info, bool changeFinished)
{
    // Nothing may escape from here: Qt does not support exceptions thrown out of a slot during
    // signal delivery.
    try {
        // The copy takes the id of the border the image already has, so that the change refers to
        // that shape. If there is none, a disabled record has nothing to switch off and the call
        // ends.
        PictureCore::ShapeInfo copy(info);
        const std::vector<PictureCore::ShapeInfo> borders = GetDrawer()->GetShapes(PictureCore::SHAPE_TYPE_BORDER);
        if (!borders.empty())
            copy->SetId(borders.front()->GetId());
        else if (!info.IsEnabled())
            return;
        if (changeFinished) {
            boost::intrusive_ptr<IRefCountable> handle;
            GetDrawer()->ApplyShape(copy, handle);
        } else if (item) {
            // The old extent must be read before SetShapeInfo, since a new record can change the
            // item's rectangle.
            const QRectF before = Extent();
            item->ToShapeItem()->SetShapeInfo(info);
            NoteExtent(before);
        } else {
            CreateItem(info);
        }
    } catch (...) {
        LOG(ERROR) << "The border could not be set: " << boost::current_exception_diagnostic_information();
    }
}

void DrawingToolBorder::OnApplyBorder()
{
    if (!item)
        return;
    // The engine reports a failing render itself and leaves the image and the shape as they were.
    try {
        BorderRenderer renderer;
        // The lambda refers to `renderer` on this stack frame, so it must have finished before the
        // method returns.
        const auto render = [&] {
            GetDrawer()->RenderShapes(renderer);
        };
        // A border around a large photo takes a while: it burns in beside the window.
        std::weak_ptr<IWorkspaceController> weak;
        // A receiver fills `weak` through the reference, which takes a direct call. If nobody
        // answers, lock() gives null and the render runs right here.
        emit getWorkspaceController(weak);
        if (const std::shared_ptr<IWorkspaceController> controller = weak.lock())
            RunLongOperation(*controller, render);
        else
            render();
    } catch (const LongOperationCancelled&) {
        // The user stopped it: the border stays a preview.
    } catch (...) {
        LOG(ERROR) << "The border could not be burnt in: " << boost::current_exception_diagnostic_information();
    }
}

void DrawingToolBorder::CreateItem(const PictureCore::BorderInfo& info)
{
    // A preview that exists is kept as it is; changes to it go through SetShapeInfo instead.
    if (item)
        return;
    QGraphicsScene* scene = GetView().scene();
    if (!scene)
        return;
    item = new BorderItem(info, scene);
    // Connected once per scene, however often the preview comes and goes. The old scene's
    // connection is cut first, or its later destruction would null an item that lives in the new
    // scene.
    if (itemScene != scene) {
        if (itemScene)
            disconnect(itemScene, &QObject::destroyed, this, nullptr);
        itemScene = scene;
        // A scene deletes the items it still holds; the preview is then gone with it.
        connect(scene, &QObject::destroyed, this, [this]() { item = nullptr; });
    }
    item->SetSize(SizeOf(GetDrawer()->GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT)));
    // Compared with an empty rectangle, so a new preview that takes up space is announced.
    NoteExtent(QRectF());
}

void DrawingToolBorder::OnRenderingStarted(bool isStarted)
{
    if (item)
        item->SetRenderingStarted(isStarted);
}

void DrawingToolBorder::DestroyItem()
{
    if (!item)
        return;
    // `item` is cleared first so that Extent() is already empty when NoteExtent compares it with
    // `before`. Until the scene confirms that it holds `shown`, the pointer may dangle and serves
    // only for comparison.
    BorderItem* shown = std::exchange(item, nullptr);
    QGraphicsScene* scene = itemScene;
    // Only an item its scene still holds is alive; a cleared or deleted scene took it along.
    if (!scene || !scene->items().contains(static_cast<QGraphicsItem*>(shown)))
        return;
    const QRectF before = shown->sceneBoundingRect();
    // removeItem hands ownership back to the caller, hence the delete that follows.
    scene->removeItem(shown);
    delete shown;
    NoteExtent(before);
}

QRectF DrawingToolBorder::Extent() const
{
    return item ? item->sceneBoundingRect() : QRectF();
}

void DrawingToolBorder::NoteExtent(const QRectF& before)
{
    if (Extent() != before)
        emit pictureExtentChanged();
}

void DrawingToolBorder::HandleFrameInternal(const DrawerEventFrame&)
{
    if (!item)
        return;
    const QRectF before = Extent();
    item->SetSize(SizeOf(GetDrawer()->GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT)));
    NoteExtent(before);
}

void DrawingToolBorder::HandleFrameTemporaryInternal(const DrawerEventFrameTemporary& event)
{
    // Only the item's size follows a temporary frame; no extent change is signalled. An event
    // without a frame is ignored.
    if (item && event.frame)
        item->SetSize(SizeOf(event.frame->GetFrameInfo()));
}

void DrawingToolBorder::HandleChangeShapeItemInternal(const DrawerEventShapeItem& event)
{
    const auto* border = BorderOf(event.shape);
    // Other shapes, and borders carrying another tool's id, leave the preview alone.
    if (!border || border->GetToolId() != PictureCore::IToolsId::BORDER)
        return;
    if (!border->IsEnabled() || !border->IsPresent()) {
        DestroyItem();
        return;
    }
    if (item) {
        const QRectF before = Extent();
        item->ToShapeItem()->SetShapeInfo(*border);
        NoteExtent(before);
    } else {
        CreateItem(*border);
    }
}

} // namespace Zantro::Varnel::VarnelBorder
