#pragma once

#include <VarnelUtil/DrawingTools/LivePreview.h>

#include <functional>
#include <memory>

namespace Zantro::Varnel::VarnelAdjust {

// The adjust sliders' whole-image painting runs, rendered one after another on a worker of their
// own, so that the window's thread never waits for the full photo: a change shows at once (on a
// photo larger than the view shows, the photo scaled to the screen, above the canvas; the steps
// of a drag on a smaller photo in full), and the full photo renders beside the window, run after
// run in the order they began, each its own history step. A run begun while earlier ones still
// render waits its turn; of the changes of one run not rendered yet only the newest renders. A
// failed render cancels its run, so the photo stays as it was before it. A run belongs to the
// control that began it: another control's gesture (focus moving from box to box) ends it first.
class SliderRunQueue
{
public:
    using TargetSource = std::function<LiveTarget()>;
    // Hears when runs begin to wait or render, and when the last has ended: meanwhile the sliders
    // are ahead of the history.
    using PendingChanged = std::function<void(bool pending)>;

    SliderRunQueue(TargetSource target, PendingChanged pending);
    // Waits for the runs still queued: each ends as it would have.
    ~SliderRunQueue();

    // Each throws what the engine throws when it runs the call in place. `control` names the
    // slider whose gesture it is.
    void Begin(const void* control);
    void Change(const void* control, const PictureCore::EffectsSettings& settings);
    // Ends the control's run; nothing when another's run is open.
    void End(const void* control);

    // Ends the open run and waits until every run has rendered into the history, so that a save
    // holds the values the sliders show.
    void Finish();

    // A run is open or still renders.
    bool IsPending() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelAdjust
