#include "FrameFollower.h"

#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/IPictureCoreDrawer.h>

namespace Zantro::Varnel::VarnelDenoise {

using PictureCore::IPictureCoreDrawer;

void FrameFollower::Wait(int resetPosition)
{
    waitingFor_ = resetPosition < 0 ? NOT_WAITING : resetPosition;
}

void FrameFollower::Cancel()
{
    waitingFor_ = NOT_WAITING;
}

bool FrameFollower::IsWaiting() const
{
    return waitingFor_ != NOT_WAITING;
}

FrameFollower::Actions FrameFollower::OnFrame(const Frame& frame)
{
    Actions actions;
    if (frame.packageName == IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DENOISE) {
        actions.activateFramePreset = !frame.presetName.empty();
        return actions;
    }
    if (frame.packageName == IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_DENOISE)
        Cancel();
    else if (!frame.isReset)
        actions.clearResetIndex = true;
    actions.discardUserChanges = frame.reason == PictureCore::IDrawerEventHandler::FRAME_REASON_PAINT;
    actions.activateNone = true;
    // The first frame past the denoise package decides, and the wait ends before the denoise
    // runs: its own frame, a failure or a later undo cannot start it again.
    actions.runAutoDenoise = IsWaiting() && frame.historyPosition == waitingFor_;
    Cancel();
    return actions;
}

} // namespace Zantro::Varnel::VarnelDenoise
