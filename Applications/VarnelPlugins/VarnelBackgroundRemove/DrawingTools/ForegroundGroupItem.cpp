/*
 * Shows the cut-out as a scene item that follows the engine's shape record. SetShapeInfo copies
 * the incoming record, compares visibility and frame version with what is shown, has ReloadImage
 * fetch the picture only on a difference, then sets stacking, scale and position. The base class
 * is given pointers into the same record, so it must stay at one address as long as the item
 * lives.
 */
#include "ForegroundGroupItem.h"

#include <VarnelDrawingTools/SceneItems/PixmapItem.h>
#include <VarnelDrawingTools/SceneItems/ShapeProvider.h>
#include <VarnelUtil/DrawingTools/UIDefaultValue.h>

#include <CoreIface/Exception.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <glog/logging.h>

namespace Zantro::Varnel::VarnelBackgroundRemove {

namespace {

// The cut-out's picture: its hit shape follows the picture's transparency.
class CutoutProvider : public VarnelDrawingTools::ShapeProvider
{
public:
    explicit CutoutProvider(VarnelDrawingTools::PixmapItem* item) : ShapeProvider(item), item_(item) {}

    // Given in the parent's coordinates, so the picture's own position and scale are counted in.
    QRectF GetBoundingRect() const override { return item_->mapRectToParent(item_->boundingRect()); }
    bool PixmapIsRectangular() const override { return false; }

    void SetPixmap(const QPixmap& pixmap)
    {
        item_->SetPixmap(pixmap);
        // A null picture has no transparency to build a hit shape from.
        if (!pixmap.isNull())
            Setup();
    }

private:
    VarnelDrawingTools::PixmapItem* item_;
};

} // namespace

struct ForegroundGroupItem::Impl
{
    Impl(ForegroundGroupItem& owner, const PictureCore::ForegroundInfo& record)
        : info(record), image(new VarnelDrawingTools::PixmapItem(&owner, QPixmap(), &owner)), provider(image)
    {}

    PictureCore::ForegroundInfo info;
    // The version of the shape's picture shown; -1 for none.
    int frameVersion = -1;
    // Declared before the provider, which is built from it: members are initialised in this order.
    VarnelDrawingTools::PixmapItem* image;
    CutoutProvider provider;
};

ForegroundGroupItem::ForegroundGroupItem(QGraphicsView& view, PictureCore::IPictureCoreDrawer& drawer,
                                         const PictureCore::ForegroundInfo& info, QGraphicsItem* parent)
    : PixmapGroupItemBase(view, drawer, parent), d(std::make_unique<Impl>(*this, info))
{
    d->image->setZValue(UIDefaultValue::ZValue::Default + 0.5);
    d->image->setTransformationMode(Qt::SmoothTransformation);
    SetShapeProvider(&d->provider);
    // Both addresses stay good because SetShapeInfo assigns into d->info and never replaces the
    // object.
    SetInfoBase(&d->info);
    SetInfoScale(&d->info.scale);
    AddItem(SceneItemShape, d->image);
    setFlag(QGraphicsItem::ItemIsMovable);
    // The picture of a visible shape is fetched in the first update.
    d->info.SetVisible(false);
    SetShapeInfo(info);
}

ForegroundGroupItem::~ForegroundGroupItem() = default;

PictureCore::ShapeInfoBase* ForegroundGroupItem::GetShapeInfo()
{
    return &d->info;
}

const PictureCore::ShapeInfoBase* ForegroundGroupItem::GetShapeInfo() const
{
    return &d->info;
}

void ForegroundGroupItem::SetShapeInfo(const PictureCore::ShapeInfoBase& other)
{
    const auto* foreground = other.As<PictureCore::ForegroundInfo>();
    if (!foreground)
        return;
    // Must be read before the assignment below overwrites the old record.
    const bool shown = d->info.IsVisible() && d->info.IsPresent();
    d->info = *foreground;
    // A picture of version 3 is fetched again once the engine reports 4; a shape hidden before and
    // after causes no fetch, and its version is not even asked for.
    const bool showNow = d->info.IsVisible() && d->info.IsPresent();
    // A new background renders a new cut-out under the same shape: its version tells.
    if (shown != showNow || (showNow && GetCoreShape().GetShapeFrameVersion(d->info.GetId(), -1) != d->frameVersion))
        ReloadImage();
    setVisible(showNow);
    if (!showNow)
        return;
    SetStackOrder(d->info.GetZValue());
    SetScaleImpl(d->info.scale);
    ShapeGroupBase::SetPosition();
}

void ForegroundGroupItem::ReloadImage()
{
    // Qt needs this before the bounding rectangle changes, or the scene's index keeps the old one.
    prepareGeometryChange();
    d->frameVersion = -1;
    if (!d->info.IsVisible() || !d->info.IsPresent()) {
        d->provider.SetPixmap(QPixmap());
        return;
    }
    try {
        // The version is read before the frame: if a newer picture arrives in between, the next
        // update sees a difference and reloads, whereas the other order could record a new version
        // for an old picture.
        d->frameVersion = GetCoreShape().GetShapeFrameVersion(d->info.GetId(), -1);
        const auto frame = GetCoreShape().GetShapeFrame(d->info.GetId(), -1);
        d->provider.SetPixmap(frame ? Util::ImageUtils().FrameToPixmap(frame) : QPixmap());
    } catch (const Exception& e) {
        LOG(WARNING) << "The cut-out's picture cannot be shown: " << e.what();
        d->provider.SetPixmap(QPixmap());
    }
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
