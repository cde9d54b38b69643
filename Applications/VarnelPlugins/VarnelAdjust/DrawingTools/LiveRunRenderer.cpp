#include "LiveRunRenderer.h"

#include <VarnelUtil/DrawingTools/UIDefaultValue.h>
#include <VarnelUtil/Utils/LongOperation.h>

#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPointer>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <cmath>
#include <optional>

namespace Zantro::Varnel::VarnelAdjust {

namespace {

// The size a drag step renders at: the photo's pixels on the screen, at most those of the view;
// zero where the photo is not much larger.
Conf::FrameInfo LivePreviewSize(const QGraphicsView& view, PictureCore::IPictureCoreDrawer& drawer)
{
    const Conf::FrameInfo image = drawer.GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
    const QWidget* viewport = view.viewport();
    const double ratio = viewport->devicePixelRatioF();
    const double viewPixels = double(viewport->width()) * viewport->height() * ratio * ratio;
    const double scale = view.transform().m11();
    double width = image.width * scale * ratio;
    double height = image.height * scale * ratio;
    if (width * height > viewPixels) {
        const double shrink = std::sqrt(viewPixels / (width * height));
        width *= shrink;
        height *= shrink;
    }
    // Scaling a photo of less than twice the pixels would save little and blur the steps.
    if (width < 1.0 || height < 1.0 || width * height * 2.0 > double(image.width) * image.height)
        return {};
    return Conf::FrameInfo(std::uint32_t(std::lround(width)), std::uint32_t(std::lround(height)), image.aspectNum,
                           image.aspectDen);
}

} // namespace

struct LiveRunRenderer::Impl
{
    TargetSource target;
    Callback finish;
    Callback cancelled;

    std::optional<PictureCore::EffectsSettings> change;
    bool finishing = false;
    bool rendering = false;
    // The settings the live preview shows, which the photo has not rendered yet.
    std::optional<PictureCore::EffectsSettings> previewed;
    // The live preview's item; the scene deletes it when the scene goes first.
    QGraphicsPixmapItem* preview = nullptr;
    QPointer<QGraphicsScene> previewScene;

    // The screen-sized look of a drag step, shown above the canvas; false where the step is to
    // render on the full photo.
    bool ShowPreview(const PictureCore::EffectsSettings& settings, const Target& where)
    {
        QGraphicsScene* scene = where.view ? where.view->scene() : nullptr;
        if (!scene || !where.controller)
            return false;
        PictureCore::IPictureCoreDrawer& drawer = *where.drawer;
        const Conf::FrameInfo size = LivePreviewSize(*where.view, drawer);
        if (size.width == 0)
            return false;
        const boost::intrusive_ptr<Proc::IDataVideo> frame = drawer.RenderRunPreview(settings, size);
        // Transparent pixels would show the canvas's older look beneath.
        if (!frame || drawer.GetAlphaStatistics(frame).minAlpha < 255)
            return false;
        if (preview && previewScene != scene)
            HidePreview();
        if (!preview) {
            preview = new QGraphicsPixmapItem;
            preview->setTransformationMode(Qt::SmoothTransformation);
            // Above the canvas, below everything placed on the photo.
            preview->setZValue(std::nextafter(UIDefaultValue::ZValue::Default, UIDefaultValue::ZValue::ForegroundItem));
            scene->addItem(preview);
            previewScene = scene;
        }
        const Conf::FrameInfo image = drawer.GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
        preview->setPixmap(where.controller->GetImageUtils().FrameToPixmap(frame));
        preview->setTransform(
            QTransform::fromScale(double(image.width) / size.width, double(image.height) / size.height));
        previewed = settings;
        return true;
    }

    void HidePreview()
    {
        if (previewScene)
            delete preview;
        preview = nullptr;
        previewScene = nullptr;
    }

    void Cancel(PictureCore::IPictureCoreDrawer* drawer)
    {
        // The photo goes back to where the run began; the changes still queued belong to it.
        change.reset();
        finishing = false;
        previewed.reset();
        HidePreview();
        try {
            if (drawer)
                drawer->CancelPaint(0);
        } catch (...) {
            LOG(ERROR) << "Cancelling the run failed: " << boost::current_exception_diagnostic_information();
        }
        if (cancelled)
            cancelled();
    }
};

LiveRunRenderer::LiveRunRenderer(TargetSource target, Callback finish, Callback cancelled) : d(std::make_unique<Impl>())
{
    d->target = std::move(target);
    d->finish = std::move(finish);
    d->cancelled = std::move(cancelled);
}

LiveRunRenderer::~LiveRunRenderer()
{
    d->HidePreview();
}

void LiveRunRenderer::Change(const PictureCore::EffectsSettings& settings)
{
    d->change = settings;
    RenderQueued();
}

void LiveRunRenderer::Finish()
{
    d->finishing = true;
    RenderQueued();
}

void LiveRunRenderer::RenderQueued()
{
    if (d->rendering)
        return;
    d->rendering = true;
    struct Done
    {
        bool& flag;
        ~Done() { flag = false; }
    } done{d->rendering};
    Target where;
    try {
        where = d->target();
        while (d->change || d->finishing) {
            // The steps of a drag follow the pointer at once (the progress window would take the
            // pointer from the slider); everything else renders beside the window.
            const bool dragging = QGuiApplication::mouseButtons() != Qt::NoButton;
            std::function<void()> work;
            if (d->change) {
                const PictureCore::EffectsSettings change = std::move(*d->change);
                d->change.reset();
                if (dragging && d->ShowPreview(change, where))
                    continue;
                work = [&where, change] {
                    where.drawer->UpdateSettings(change, false);
                };
            } else {
                d->finishing = false;
                // The photo takes the value the live preview showed last, then the run ends.
                work = [this, &where, pending = std::move(d->previewed)] {
                    if (pending)
                        where.drawer->UpdateSettings(*pending, false);
                    d->finish();
                };
            }
            d->previewed.reset();
            if (where.controller && !dragging)
                RunLongOperation(*where.controller, work);
            else
                work();
            // The canvas shows the rendered photo now.
            d->HidePreview();
        }
    } catch (const LongOperationCancelled&) {
        d->Cancel(where.drawer.get());
    } catch (...) {
        d->Cancel(where.drawer.get());
        throw;
    }
}

} // namespace Zantro::Varnel::VarnelAdjust
