/*
 * Swaps the visible contents of a graphics scene for a single item, and swaps them back on
 * destruction. A derived class hands its item to SetShownItem and then calls ShowInScene, which
 * hides and records the visible items, adds the new one and resizes the scene; the destructor
 * undoes this from the same record. The shown pointer and its shownInScene flag together track
 * whether the tool or the scene must delete the item. ApplyCurrentGeometry stands apart from this:
 * it replays the transposes and flips of the history on a frame.
 */
#include "DrawingToolOriginalBase.h"

#include "CanvasItem.h"
#include "UIDefaultValue.h"

#include <VarnelUtil/Workspace/IObjectsConnectorID.h>

#include <PictureCore/IPictureCoreDrawer.h>

#include <Paramstore/SettingsEffectFlip.h>
#include <Paramstore/SettingsEffectTranspose.h>

#include <ProcIface/IDataVideo.h>

#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QSet>

#include <algorithm>

namespace Zantro::Varnel {

namespace {

struct GeometryKind
{
    const std::string& classId;
    // Whether the effect gives the same result on a frame of any size.
    bool sizeIndependent;
};

// The history's effects that change the picture's orientation and framing.
const GeometryKind* FindGeometryKind(const std::string& classId, bool sizesConsistent)
{
    static const GeometryKind kinds[] = {
        {Proc::SettingsEffectTranspose::CLASS_ID, true},
        {Proc::SettingsEffectFlip::CLASS_ID, true},
    };
    const auto found = std::find_if(std::begin(kinds), std::end(kinds), [&](const GeometryKind& kind) {
        return kind.classId == classId && (sizesConsistent || kind.sizeIndependent);
    });
    // The pointer goes into the static table, so it stays valid after the call; null means the
    // effect does not count as geometry.
    return found == std::end(kinds) ? nullptr : found;
}

} // namespace

struct DrawingToolOriginalBase::Impl
{
    Util::ImageUtils utils;
    QPointer<QGraphicsScene> scene;
    QGraphicsItem* shown = nullptr;
    // Whether the scene holds, and so owns, the shown item.
    bool shownInScene = false;
    // Not owned, and some may have been deleted since, so the destructor looks each one up among
    // the scene's items before it dereferences it.
    QList<QGraphicsItem*> hidden;
};

DrawingToolOriginalBase::DrawingToolOriginalBase(QGraphicsView& view,
                                                 const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolEmpty(view, drawer), d(std::make_unique<Impl>())
{
    d->scene = view.scene();
    Util::ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::SCENE_BACKGROUND_MODE_CHANGED, this,
                                            &DrawingToolOriginalBase::sceneBgModeChanged, false);
    if (d->scene) {
        connect(d->scene, &QObject::destroyed, this, [this]() {
            // The scene deleted the items it held, the shown one among them.
            if (d->shownInScene)
                d->shown = nullptr;
            d->shownInScene = false;
            d->hidden.clear();
        });
    }
}

DrawingToolOriginalBase::~DrawingToolOriginalBase()
{
    if (QGraphicsScene* scene = d->scene) {
        if (d->shownInScene)
            scene->removeItem(d->shown);
        // Items deleted while the comparison was shown are no longer in the scene.
        const QList<QGraphicsItem*> present = scene->items();
        const QSet<QGraphicsItem*> alive(present.begin(), present.end());
        for (QGraphicsItem* item : d->hidden) {
            if (alive.contains(item))
                item->setVisible(true);
        }
        CanvasItem::SetSceneRect(scene,
                                 GetDrawer()->GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT));
        emit sceneBgModeChanged(CanvasBackground);
    }
    // Null if the scene died while holding the item; otherwise the item is out of the scene by now
    // and is the tool's to delete.
    delete d->shown;
}

void DrawingToolOriginalBase::HandleResetWorkspaceController()
{
    // Only the restore list goes: the destructor still takes the shown item out and resets the
    // scene rectangle and background mode.
    d->hidden.clear();
}

const Util::ImageUtils& DrawingToolOriginalBase::GetImageUtils() const
{
    return d->utils;
}

QGraphicsScene* DrawingToolOriginalBase::GetScene() const
{
    return d->scene;
}

QGraphicsItem* DrawingToolOriginalBase::GetShownItem() const
{
    return d->shown;
}

void DrawingToolOriginalBase::SetShownItem(QGraphicsItem* item)
{
    // Without this check, setting the same item again would delete it and keep a dangling pointer.
    if (d->shown == item)
        return;
    if (d->shownInScene && d->scene)
        d->scene->removeItem(d->shown);
    delete d->shown;
    d->shown = item;
    d->shownInScene = false;
}

void DrawingToolOriginalBase::ShowInScene(const QSizeF& size, SceneBackgroundMode mode)
{
    QGraphicsScene* scene = d->scene;
    if (!scene || !d->shown)
        return;
    // Runs before the shown item is added, or that item would be hidden too. Items already
    // invisible are not recorded, so they stay hidden when the scene is restored.
    for (QGraphicsItem* item : scene->items(Qt::DescendingOrder)) {
        if (item->isVisible()) {
            item->hide();
            d->hidden.append(item);
        }
    }
    scene->addItem(d->shown);
    d->shownInScene = true;
    CanvasItem::SetSceneRect(scene, Conf::FrameInfo(std::uint32_t(size.width()), std::uint32_t(size.height())));
    d->shown->setZValue(UIDefaultValue::ZValue::OriginalImage);
    emit sceneBgModeChanged(mode);
}

// Collects the geometric effects into one list and runs them through the drawer in a single call.
// With nothing to apply it returns the very pointer it was given, so the result may be the
// caller's own frame.
boost::intrusive_ptr<Proc::IDataVideo>
DrawingToolOriginalBase::ApplyCurrentGeometry(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const
{
    if (!frame)
        return frame;
    const PictureCore::IPictureCoreDrawer& drawer = *GetDrawer();
    PictureCore::EffectSettingsList geometry;
    bool sizesConsistent = true;
    Conf::FrameInfo previous = drawer.GetImageFrameInfo(0);
    // Steps undone are not part of the picture shown as edited.
    const int last = std::min(drawer.GetHistoryPosition(), drawer.GetHistoryCount());
    // At position 3 of 5, steps 1 to 3 are read; at position 0 the loop does not run. Step 0 only
    // supplies the first size to compare with.
    for (int step = 1; step <= last; ++step) {
        const Conf::FrameInfo info = drawer.GetImageFrameInfo(step);
        PictureCore::SettingsCore settings = drawer.GetEffectsSettings(step);
        if (settings.IsResetAll()) {
            geometry.clear();
            sizesConsistent = true;
        } else {
            // A step without effects counts as other content too. If such a step also changes the
            // size, only size-independent kinds are accepted until the next reset.
            bool otherContent = settings.Effects().empty();
            for (const boost::intrusive_ptr<PictureCore::IEffectSettings>& effect : settings.Effects()) {
                if (!effect || !FindGeometryKind(effect->GetClassId(), sizesConsistent)) {
                    otherContent = true;
                    continue;
                }
                // Skipped effects leave no entry, so two mergeable transposes with a colour change
                // between them still become one. Merging goes into a clone, which leaves the
                // history's own settings unchanged.
                if (effect->IsMergeable() && !geometry.empty() && geometry.back()->GetClassId() == effect->GetClassId())
                    geometry.back()->Merge(*effect);
                else
                    geometry.push_back(effect->Clone());
            }
            // An effect that changed the size leaves crops measured on other sizes.
            if (otherContent && info != previous)
                sizesConsistent = false;
        }
        previous = info;
    }
    if (geometry.empty())
        return frame;

    PictureCore::SettingsCore core;
    core.Effects() = geometry;
    std::vector<PictureCore::ShapeInfo> shapes;
    // The drawer works on this vector, and the result is read back from its first element.
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{frame->Clone(Proc::IDataVideo::CLONE_VIEW)};
    drawer.ProcessFrame(shapes, frames, core, 0);
    return frames.front();
}

} // namespace Zantro::Varnel
