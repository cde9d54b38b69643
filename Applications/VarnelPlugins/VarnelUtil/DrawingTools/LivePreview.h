#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <PictureCore/EffectsSettings.h>
#include <PictureCore/IPictureCoreDrawer.h>

#include <QPointer>

#include <memory>

class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsView;

namespace Zantro::Varnel {

class IWorkspaceController;

// Where a whole-image painting run renders. Without a controller the work runs on the calling
// thread; without a view no step shows scaled down.
struct LiveTarget
{
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer;
    std::shared_ptr<IWorkspaceController> controller;
    QGraphicsView* view = nullptr;
};

// The controller's drawer and the first view of its scene; empty without a controller.
VARNELUTIL_EXPORT LiveTarget TargetOf(std::shared_ptr<IWorkspaceController> controller);

// The screen-sized look of an open whole-image run's settings, shown above the canvas until
// the full photo renders; window's thread only.
class VARNELUTIL_EXPORT LivePreview
{
public:
    LivePreview() = default;
    LivePreview(const LivePreview&) = delete;
    LivePreview& operator=(const LivePreview&) = delete;
    ~LivePreview();

    // False where the step is to render on the full photo: a photo not much larger than the view
    // shows, no open run, a look with transparent pixels.
    bool Show(const PictureCore::EffectsSettings& settings, const LiveTarget& where);
    void Hide();

private:
    // The scene deletes the item when the scene goes first.
    QGraphicsPixmapItem* item_ = nullptr;
    QPointer<QGraphicsScene> scene_;
};

} // namespace Zantro::Varnel
