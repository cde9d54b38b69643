#include "PixmapGroupItem.h"

#include <VarnelDrawingTools/SceneItems/PixmapItem.h>
#include <VarnelDrawingTools/SceneItems/ShapeProvider.h>
#include <VarnelUtil/DrawingTools/BackgroundJob.h>
#include <VarnelUtil/DrawingTools/FramePixmap.h>
#include <VarnelUtil/DrawingTools/UIDefaultValue.h>
#include <VarnelUtil/Utils/LongOperation.h>

#include <CoreIface/Exception.h>
#include <CoreIface/IProgressController.h>
#include <EffectParams/SettingsEffectRemoveBackground.h>
#include <PictureCore/BackgroundSettings.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsCore.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QGraphicsSceneMouseEvent>
#include <QPointer>
#include <QScopeGuard>

#include <glog/logging.h>

#include <cmath>
#include <exception>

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

// The remove-background effect that cuts the cut-out of `record` out for its place.
PictureCore::SettingsCore CutoutSettings(const PictureCore::ForegroundInfo& record)
{
    Proc::SettingsEffectRemoveBackground effect;
    effect.SetSmooth(record.smooth);
    effect.SetMorph(record.morph);
    effect.SetAdaptValue(record.adapt);
    effect.SetPositionX(record.GetPosition().x);
    effect.SetPositionY(record.GetPosition().y);
    effect.SetScaleX(record.scale.x);
    effect.SetScaleY(record.scale.y);
    PictureCore::SettingsCore package;
    package.Effects().push_back(PictureCore::IEffectSettings::CreateEffectSettings(effect));
    return package;
}

// The fields that say where and how the cut-out is cut out, and whether it is shown.
bool SamePlace(const PictureCore::ForegroundInfo& a, const PictureCore::ForegroundInfo& b)
{
    return a.GetId() == b.GetId() && a.IsVisible() == b.IsVisible() && a.GetPosition().x == b.GetPosition().x &&
           a.GetPosition().y == b.GetPosition().y && a.scale == b.scale && a.smooth == b.smooth && a.morph == b.morph &&
           a.adapt == b.adapt;
}

} // namespace

// A place committed whose adapted picture is on its way.
struct PixmapGroupItem::Placement
{
    std::uint64_t generation = 0;
    // The record as the engine stored it.
    PictureCore::ForegroundInfo record;
    boost::intrusive_ptr<Proc::IDataVideo> source;
    // The engine's state right after the commit: the picture goes only to that state.
    int frameVersion = -1;
    int historyPosition = -1;
    bool started = false;
};

struct PixmapGroupItem::Adapted
{
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    std::exception_ptr failure;
};

struct PixmapGroupItem::Impl
{
    Impl(PixmapGroupItem& owner, const PictureCore::ForegroundInfo& record)
        : info(record), image(new VarnelDrawingTools::PixmapItem(&owner, QPixmap(), &owner)), provider(image),
          picture(Util::ImageUtils(), [&owner](const QPixmap& pixmap) { owner.ShowPicture(pixmap); }),
          adapting(
              [&owner](std::uint64_t generation, const Adapted& adapted) { owner.TakeAdapted(generation, adapted); })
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
    // Bumped by every commit: a picture for an older place is stale.
    std::uint64_t generation = 0;
    // The newest place waiting for its picture, while it is wanted.
    std::optional<Placement> newest;
    // Apply's own commit is under way: the record it brings back is the place Apply adapts.
    bool committing = false;
    // One cut-out at a time: the newest place waits for the one under way.
    BackgroundJob<std::uint64_t, Adapted> adapting;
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
    if (d->info.pending && d->info.adapt != 0 && !d->committing)
        AdaptShownPlace();
}

void PixmapGroupItem::AdaptShownPlace()
{
    try {
        auto& drawer = dynamic_cast<PictureCore::IPictureCoreDrawer&>(GetCoreShape());
        // Already on its way for this very state.
        if (d->newest && d->newest->historyPosition == drawer.GetHistoryPosition() &&
            SamePlace(d->newest->record, d->info))
            return;
        // Only the engine's own record of the state shown: a preview of a drag or a handle is not a place.
        const PictureCore::ShapeInfo stored = GetCoreShape().GetShape(d->info.GetId(), -1);
        const auto* record = stored.IsEmpty() ? nullptr : stored->As<PictureCore::ForegroundInfo>();
        if (!record || !record->pending || !SamePlace(*record, d->info) || drawer.IsPainting() ||
            !OverImage(GetCoreShape()))
            return;
        // A place whose picture never came (an undo while it was made, then a redo, or an item
        // made anew over such a state) gets it now.
        ++d->generation;
        Adapt(*record);
    } catch (const std::exception& e) {
        // Shown from the engine's events: nothing is thrown back into them.
        LOG(WARNING) << "The cut-out cannot be adapted to its place: " << e.what();
    }
}

void PixmapGroupItem::Adapt(const PictureCore::ForegroundInfo& record)
{
    auto& drawer = dynamic_cast<PictureCore::IPictureCoreDrawer&>(GetCoreShape());
    Placement placement;
    placement.generation = d->generation;
    placement.record = record;
    placement.source = drawer.GetSourceImage();
    placement.frameVersion = GetCoreShape().GetShapeFrameVersion(record.GetId(), -1);
    placement.historyPosition = drawer.GetHistoryPosition();
    d->newest = std::move(placement);
    if (!d->adapting.IsRunning())
        StartAdapting();
}

void PixmapGroupItem::Apply()
{
    // A change made while a moved cut-out's picture is on its way needs a picture of its own.
    const bool wasAdapting = d->newest.has_value();
    ++d->generation;
    d->newest.reset();
    try {
        const PictureCore::ShapeInfo stored = GetCoreShape().GetShape(d->info.GetId(), -1);
        const auto* engine = stored.IsEmpty() ? nullptr : stored->As<PictureCore::ForegroundInfo>();
        const PictureCore::PositionType& at = d->info.GetPosition();
        const bool moved = engine && (std::abs(at.x - engine->GetPosition().x) > POSITION_TOLERANCE ||
                                      std::abs(at.y - engine->GetPosition().y) > POSITION_TOLERANCE);
        // Scaling and turning alone keep the colours the cut-out has, and so does any move over a
        // colour: only an image gives it colours of its place.
        if (d->info.adapt == 0 || !engine || !OverImage(GetCoreShape()) || !(moved || wasAdapting)) {
            ShapeGroupBase::Apply();
            return;
        }
        // The change is its undo step at once; cutting out anew takes a moment on a large photo,
        // so its picture joins the step when it comes.
        d->info.pending = 1;
        {
            d->committing = true;
            const auto committed = qScopeGuard([this] { d->committing = false; });
            ShapeGroupBase::Apply();
        }
        const PictureCore::ShapeInfo committed = GetCoreShape().GetShape(d->info.GetId(), -1);
        const auto* record = committed.IsEmpty() ? nullptr : committed->As<PictureCore::ForegroundInfo>();
        if (record && SamePlace(*record, d->info))
            Adapt(*record);
    } catch (const Exception& e) {
        emit statisticError(e.what(), GetDescription(e));
    } catch (const std::exception& e) {
        emit statisticError(e.what(), std::string());
    }
}

void PixmapGroupItem::FinishAdapting()
{
    const QPointer<PixmapGroupItem> alive(this);
    // The picture under way may be for an older place: the newest one starts at its end.
    while (alive && d->adapting.IsUndelivered()) {
        QFuture<Adapted> job = d->adapting.Future();
        RunLongOperation(boost::intrusive_ptr<Core::IProgressController>(), [job]() mutable { job.waitForFinished(); });
        // The wait's events may have taken that picture and started the next place's, which
        // is waited for the same way rather than on the window's thread.
        if (alive && d->adapting.Future() == job)
            d->adapting.Finish();
    }
}

void PixmapGroupItem::StartAdapting()
{
    Placement& placement = *d->newest;
    placement.started = true;
    const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer(
        &dynamic_cast<PictureCore::IPictureCoreDrawer&>(GetCoreShape()));
    // Copies only: the engine stays alive for the job, which may outlive the item.
    d->adapting.Start(placement.generation, [drawer, record = placement.record, source = placement.source] {
        Adapted adapted;
        try {
            PictureCore::SettingsCore package = CutoutSettings(record);
            std::vector<boost::intrusive_ptr<Proc::IDataVideo>> inputs{source};
            std::vector<PictureCore::ShapeInfo> results;
            drawer->ProcessFrame(results, inputs, package, 0);
            if (!results.empty())
                adapted.frame = results.front().GetFrame();
        } catch (...) {
            adapted.failure = std::current_exception();
        }
        return adapted;
    });
}

void PixmapGroupItem::TakeAdapted(std::uint64_t generation, const Adapted& adapted)
{
    if (!d->newest)
        return;
    if (d->newest->generation != generation) {
        // A picture for an older place is never shown: the newest place's is made now.
        if (!d->newest->started)
            StartAdapting();
        return;
    }
    const Placement placement = std::move(*d->newest);
    d->newest.reset();
    try {
        // The picture belongs to the state the commit made: after an undo, another background or
        // an edge preview under way it would show the cut-out of another state.
        auto& drawer = dynamic_cast<PictureCore::IPictureCoreDrawer&>(GetCoreShape());
        const PictureCore::ShapeInfo now = GetCoreShape().GetShape(placement.record.GetId(), -1);
        const auto* record = now.IsEmpty() ? nullptr : now->As<PictureCore::ForegroundInfo>();
        if (drawer.IsPainting() || drawer.GetHistoryPosition() != placement.historyPosition || !record ||
            !SamePlace(*record, placement.record) ||
            GetCoreShape().GetShapeFrameVersion(record->GetId(), -1) != placement.frameVersion)
            return;
        PictureCore::ForegroundInfo done = *record;
        done.pending = 0;
        PictureCore::ShapeInfo shape(done);
        // A null picture would wipe the cut-out: without one it keeps the picture it has, and
        // nothing is on its way for the place any more.
        if (!adapted.failure && adapted.frame)
            shape.SetFrame(adapted.frame);
        boost::intrusive_ptr<IRefCountable> handle;
        GetCoreShape().UpdateShape(shape, handle);
        if (adapted.failure)
            std::rethrow_exception(adapted.failure);
        if (!adapted.frame)
            emit statisticError("The cut-out could not be adapted to its new place", std::string());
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
