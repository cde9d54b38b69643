/*
 * Keeps a pile of pixmap items over the canvas, one per patch, and limits how much area they may
 * add up to. DrawPatch wraps each patch it accepts in an item that puts itself into the scene and
 * takes itself out when destroyed. Clear is also registered with the objects connector, to run
 * before the workspace controller is reset.
 */
#include "PatchList.h"

#include <VarnelDrawingTools/SceneItems/PixmapItem.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <ProcIface/IDataVideo.h>

#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsScene>

#include <glog/logging.h>

namespace Zantro::Varnel::VarnelDrawingTools {

PatchItemBase::PatchItemBase(QGraphicsScene* scene, QGraphicsItem* item) : scene_(scene), item_(item) {}

PatchItemBase::~PatchItemBase()
{
    if (!scene_)
        return;
    // removeItem hands ownership back to the caller, so the delete below is needed in either case.
    if (item_->scene() == scene_)
        scene_->removeItem(item_);
    delete item_;
}

PatchItemPixmap::PatchItemPixmap(QGraphicsScene* scene, const PaintPatch& patch, const Util::ImageUtils& utils)
    : PatchItemBase(scene, new PixmapItem(nullptr, utils.FrameToPixmap(patch.frame), nullptr))
{
    scene_->addItem(item_);
    item_->setPos(double(patch.left), double(patch.top));
}

PatchItemPixmap::~PatchItemPixmap() = default;

PatchList::PatchList(QGraphicsScene* scene, const Util::ImageUtils* utils) : scene_(scene), utils_(utils)
{
    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::BEFORE_RESET_WORKSPACECONTROLLER, this,
                                             &PatchList::Clear);
}

PatchList::~PatchList()
{
    Clear();
}

bool PatchList::DrawPatch(const PaintPatch& patch)
{
    if (!patch.frame) {
        LOG(INFO) << "Returned NULL frame when drawing patch.";
        return true;
    }
    // The engine's bounds are unsigned: an inverted rectangle would wrap into a huge area.
    if (patch.right < patch.left || patch.bottom < patch.top) {
        LOG(ERROR) << "Patch with inverted bounds (" << patch.left << ", " << patch.top << ") - (" << patch.right
                   << ", " << patch.bottom << ") not shown.";
        return true;
    }
    // Tested before the new patch is added, so the total may pass the cap once: at 49,000,000 a
    // patch of 2,000,000 is still shown, and the next one is dropped and returns false. The total
    // restarts at 0 here because Clear leaves it alone.
    if (totalArea_ > AREA_CAP) {
        totalArea_ = 0;
        LOG(INFO) << "Patch size too big! Reset picture.";
        Clear();
        return false;
    }
    if (!scene_)
        return true;
    patches_.push_back(std::make_unique<PatchItemPixmap>(scene_, patch, *utils_));
    totalArea_ += patch.GetArea();
    return true;
}

void PatchList::Clear()
{
    // Oldest first.
    for (auto& patch : patches_)
        patch.reset();
    patches_.clear();
}

} // namespace Zantro::Varnel::VarnelDrawingTools
