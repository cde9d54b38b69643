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
    mixFrames = {std::make_shared<MixFrame>(), std::make_shared<MixFrame>()};
    cutout.reset();
}

std::uint64_t RunState::FrameBytes() const
{
    std::uint64_t bytes = preview ? EffectRunner::FrameBytes(*preview) : 0;
    for (const WarpFrame& kept : warp.frames)
        if (kept.frame && kept.frame != preview)
            bytes += EffectRunner::FrameBytes(*kept.frame);
    // One sharing its pixels is most likely the preview's; one a job holds is being written
    // outside the lock and is read only once the job has let it go.
    for (const std::shared_ptr<MixFrame>& kept : mixFrames)
        if (kept.use_count() == 1 && kept->frame && !Proc::SharesPixels(*kept->frame))
            bytes += EffectRunner::FrameBytes(*kept->frame);
    return bytes;
}

} // namespace Zantro::PictureCore::Internal
