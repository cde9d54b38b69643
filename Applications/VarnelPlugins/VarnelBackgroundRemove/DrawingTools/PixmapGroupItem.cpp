#include "PixmapGroupItem.h"

#include <VarnelDrawingTools/SceneItems/PixmapItem.h>
#include <VarnelDrawingTools/SceneItems/ShapeProvider.h>
#include <VarnelUtil/DrawingTools/FramePixmap.h>
#include <VarnelUtil/DrawingTools/UIDefaultValue.h>

#include <CoreIface/Exception.h>
#include <EffectParams/SettingsEffectRemoveBackground.h>
#include <PictureCore/BackgroundSettings.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsCore.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QGraphicsSceneMouseEvent>

#include <glog/logging.h>

#include <cmath>

namespace Zantro::Varnel::VarnelBackgroundRemove {

namespace {

// The cut-out's picture: its hit shape follows the picture's transparency.
class CutoutProvider : public VarnelDrawingTools::ShapeProvider
{
public:
    explicit CutoutProvider(VarnelDrawingTools::PixmapItem* item) : ShapeProvider(item), item_(item) {}

    QRectF GetBoundingRect() const override { return item_->mapRectToParent(item_->boundingRect()); }
    bool PixmapIsRectangular() const override { return false; }

    void SetPixmap(const QPixmap& pixmap)
    {
        item_->SetPixmap(pixmap);
        if (!pixmap.isNull())
            Setup();
    }

private:
    VarnelDrawingTools::PixmapItem* item_;
};

// The new background is an image, not a colour.
bool OverImage(const PictureCore::IPictureCoreShape& shapes)
{
    const auto* drawer = dynamic_cast<const PictureCore::IPictureCoreDrawer*>(&shapes);
    if (!drawer)
        return false;
    const PictureCore::SettingsCore current =
        drawer->GetEffectsSettings(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
    const boost::intrusive_ptr<PictureCore::BackgroundSettings>& background = current.GetBackgroundSettings();
    return background && !background->GetBgFileName().empty();
}

} // namespace

struct PixmapGroupItem::Impl
{
    Impl(PixmapGroupItem& owner, const PictureCore::ForegroundInfo& record)
        : info(record), image(new VarnelDrawingTools::PixmapItem(&owner, QPixmap(), &owner)), provider(image),
          picture(Util::ImageUtils(), [&owner](const QPixmap& pixmap) { owner.ShowPicture(pixmap); })
    {}

    PictureCore::ForegroundInfo info;
    // The version of the shape's picture shown or on its way; -1 for none.
    int frameVersion = -1;
    VarnelDrawingTools::PixmapItem* image;
    CutoutProvider provider;
    // The last picture stays on screen while a large one is made.
    FramePixmap picture;
    bool reloading = false;
    // The item's place when the button went down on it, while that drag lasts.
    std::optional<QPointF> pressPlace;
};

PixmapGroupItem::PixmapGroupItem(QGraphicsView& view, PictureCore::IPictureCoreDrawer& drawer,
                                 const PictureCore::ForegroundInfo& info, QGraphicsItem* parent)
    : PixmapGroupItemBase(view, drawer, parent), d(std::make_unique<Impl>(*this, info))
{
    d->image->setZValue(UIDefaultValue::ZValue::Default + 0.5);
    d->image->setTransformationMode(Qt::SmoothTransformation);
    SetShapeProvider(&d->provider);
    SetInfoBase(&d->info);
    SetInfoScale(&d->info.scale);
    AddItem(SceneItemShape, d->image);
    setFlag(QGraphicsItem::ItemIsMovable);
    // The picture of a visible shape is fetched in the first update.
    d->info.SetVisible(false);
    SetShapeInfo(info);
}

PixmapGroupItem::~PixmapGroupItem() = default;

PictureCore::ShapeInfoBase* PixmapGroupItem::GetShapeInfo()
{
    return &d->info;
}

const PictureCore::ShapeInfoBase* PixmapGroupItem::GetShapeInfo() const
{
    return &d->info;
}

void PixmapGroupItem::SetShapeInfo(const PictureCore::ShapeInfoBase& other)
{
    const auto* foreground = other.As<PictureCore::ForegroundInfo>();
    if (!foreground)
        return;
    const bool shown = d->info.IsVisible() && d->info.IsPresent();
    d->info = *foreground;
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

void PixmapGroupItem::Apply()
{
    try {
        const PictureCore::ShapeInfo stored = GetCoreShape().GetShape(d->info.GetId(), -1);
        const auto* engine = stored.IsEmpty() ? nullptr : stored->As<PictureCore::ForegroundInfo>();
        const PictureCore::PositionType& at = d->info.GetPosition();
        // Scaling and turning alone keep the colours the cut-out has, and so does any move over a
        // colour: only an image gives it colours of its place.
        if (d->info.adapt == 0 || !engine || !OverImage(GetCoreShape()) ||
            (std::abs(at.x - engine->GetPosition().x) <= POSITION_TOLERANCE &&
             std::abs(at.y - engine->GetPosition().y) <= POSITION_TOLERANCE)) {
            ShapeGroupBase::Apply();
            return;
        }
        auto& drawer = dynamic_cast<PictureCore::IPictureCoreDrawer&>(GetCoreShape());
        Proc::SettingsEffectRemoveBackground effect;
        effect.SetSmooth(d->info.smooth);
        effect.SetMorph(d->info.morph);
        effect.SetAdaptValue(d->info.adapt);
        effect.SetPositionX(at.x);
        effect.SetPositionY(at.y);
        effect.SetScaleX(d->info.scale.x);
        effect.SetScaleY(d->info.scale.y);
        PictureCore::SettingsCore package;
        package.Effects().push_back(PictureCore::IEffectSettings::CreateEffectSettings(effect));
        std::vector<boost::intrusive_ptr<Proc::IDataVideo>> inputs{drawer.GetSourceImage()};
        std::vector<PictureCore::ShapeInfo> results;
        drawer.ProcessFrame(results, inputs, package, 0);
        if (results.empty() || !results.front().GetFrame()) {
            // A null picture would wipe the cut-out: it keeps the one it has.
            ShapeGroupBase::Apply();
            emit statisticError("The cut-out could not be adapted to its new place", std::string());
            return;
        }
        PictureCore::ForegroundInfo committed = d->info;
        committed.pending = 0;
        GetCoreShape().ApplyShape(PictureCore::ShapeInfo(committed), results.front().GetFrame());
    } catch (const Exception& e) {
        emit statisticError(e.what(), GetDescription(e));
    } catch (const std::exception& e) {
        emit statisticError(e.what(), std::string());
    }
}

void PixmapGroupItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    d->pressPlace.reset();
    PixmapGroupItemBase::mousePressEvent(event);
    if (event->isAccepted() && event->button() == Qt::LeftButton)
        d->pressPlace = pos();
}

void PixmapGroupItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // A snap's hold drops the moves that follow it, and a record from the engine during the drag
    // puts the item back at the engine's place: neither may decide where the cut-out lands.
    if (d->pressPlace && event->button() == Qt::LeftButton) {
        const QPointF way = mapToParent(mapFromScene(event->scenePos())) -
                            mapToParent(mapFromScene(event->buttonDownScenePos(Qt::LeftButton)));
        const QPointF target = *d->pressPlace + way;
        if (!way.isNull() && target != pos())
            setPos(target);
    }
    d->pressPlace.reset();
    PixmapGroupItemBase::mouseReleaseEvent(event);
}

void PixmapGroupItem::ReloadImage()
{
    d->frameVersion = -1;
    if (!d->info.IsVisible() || !d->info.IsPresent()) {
        d->picture.Drop();
        ShowPicture(QPixmap());
        return;
    }
    try {
        d->frameVersion = GetCoreShape().GetShapeFrameVersion(d->info.GetId(), -1);
        // The caller places a picture made at once.
        d->reloading = true;
        d->picture.Make(GetCoreShape().GetShapeFrame(d->info.GetId(), -1));
        d->reloading = false;
    } catch (const Exception& e) {
        LOG(WARNING) << "The cut-out's picture cannot be shown: " << e.what();
        d->picture.Drop();
        ShowPicture(QPixmap());
    }
}

void PixmapGroupItem::ShowPicture(const QPixmap& pixmap)
{
    const QSize before = d->image->pixmap().size();
    prepareGeometryChange();
    d->provider.SetPixmap(pixmap);
    // A picture that comes later than its record and of another size is placed anew.
    if (!d->reloading && pixmap.size() != before && !pixmap.isNull() && isVisible())
        SetScaleImpl(d->info.scale);
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
