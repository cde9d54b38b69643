#include "RunState.h"

#include <ProcIface/DataVideoCopy.h>

namespace Zantro::PictureCore::Internal {

void RunState::Close()
{
    open = false;
    preview.reset();
    stroke.reset();
    painted.reset();
    held = EffectRunner::HeldEffect();
    mask.reset();
    given = EffectsSettings();
    warp = Warp();
    cutout.reset();
}

void RunState::DropMixFrames()
{
    for (std::shared_ptr<MixFrame>& kept : mixFrames)
        kept = std::make_shared<MixFrame>();
}

std::shared_ptr<MixFrame> RunState::MixFrameToWrite()
{
    std::shared_ptr<MixFrame>* chosen = nullptr;
    std::shared_ptr<MixFrame>* oldest = nullptr;
    for (std::shared_ptr<MixFrame>& kept : mixFrames) {
        // One a job holds is being written outside the lock.
        if (kept.use_count() != 1)
            continue;
        if (!kept->frame) {
            if (!chosen)
                chosen = &kept;
        } else if (!Proc::SharesPixels(*kept->frame)) {
            chosen = &kept;
            break;
        } else if (!oldest || kept->step < (*oldest)->step) {
            oldest = &kept;
        }
    }
    if (!chosen && oldest) {
        *oldest = std::make_shared<MixFrame>();
        chosen = oldest;
    }
    if (!chosen)
        return nullptr;
    (*chosen)->step = ++mixSteps;
    return *chosen;
}

std::uint64_t RunState::FrameBytes() const
{
    std::uint64_t bytes = preview ? EffectRunner::FrameBytes(*preview) : 0;
    for (const WarpFrame& kept : warp.frames)
        if (kept.frame && kept.frame != preview)
            bytes += EffectRunner::FrameBytes(*kept.frame);
    // One sharing its pixels is most likely the preview's or a history state's; one a job holds
    // is being written outside the lock and is read only once the job has let it go.
    for (const std::shared_ptr<MixFrame>& kept : mixFrames)
        if (kept.use_count() == 1 && kept->frame && !Proc::SharesPixels(*kept->frame))
            bytes += EffectRunner::FrameBytes(*kept->frame);
    return bytes;
}

} // namespace Zantro::PictureCore::Internal
