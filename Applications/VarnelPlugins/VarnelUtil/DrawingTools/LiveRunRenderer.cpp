#include <VarnelUtil/DrawingTools/LiveRunRenderer.h>

#include <VarnelUtil/Utils/LongOperation.h>

#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <ProcIface/IDataVideo.h>

#include <QGuiApplication>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <optional>

namespace Zantro::Varnel {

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
    LivePreview preview;

    void Cancel(PictureCore::IPictureCoreDrawer* drawer)
    {
        // The photo goes back to where the run began; the changes still queued belong to it.
        change.reset();
        finishing = false;
        previewed.reset();
        preview.Hide();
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

LiveRunRenderer::~LiveRunRenderer() = default;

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
                if (dragging && d->preview.Show(change, where)) {
                    d->previewed = change;
                    continue;
                }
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
            d->preview.Hide();
        }
    } catch (const LongOperationCancelled&) {
        d->Cancel(where.drawer.get());
    } catch (...) {
        d->Cancel(where.drawer.get());
        throw;
    }
}

} // namespace Zantro::Varnel
