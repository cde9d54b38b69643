#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/DrawingTools/LivePreview.h>

#include <functional>
#include <memory>

namespace Zantro::Varnel {

// Renders the changes of one open whole-image painting run as a slider sends them. The steps of
// a live drag (a mouse button held) render at once; on a photo larger than the view shows, on the
// photo scaled to the screen, shown above the canvas, and the end of the run renders the full
// photo for its one history step. A change that no held button drives (a typed value, a key, the
// release) and the end of the run render on a worker with the image's progress display. A change
// that arrives meanwhile (from the window's events) waits its turn, the newest in place of an
// older one; a failed or cancelled render cancels the run, so the photo stays as it was.
class VARNELUTIL_EXPORT LiveRunRenderer
{
public:
    using Target = LiveTarget;
    using TargetSource = std::function<Target()>;
    using Callback = std::function<void()>;

    // `finish` ends the run once its last change rendered; `cancelled` hears that the run was
    // cancelled after a failure.
    LiveRunRenderer(TargetSource target, Callback finish, Callback cancelled = {});
    ~LiveRunRenderer();

    // Each rethrows a failure other than the user's cancel, after cancelling the run.
    void Change(const PictureCore::EffectsSettings& settings);
    void Finish();

private:
    void RenderQueued();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
