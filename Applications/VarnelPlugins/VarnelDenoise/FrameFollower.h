#pragma once

#include <VarnelDenoise/VarnelDenoiseExport.h>

#include <string>

namespace Zantro::Varnel::VarnelDenoise {

// How the denoise panel follows the engine's frames: which preset the list marks, and the
// automatic denoise that waits for a denoise preset to be undone first.
//
// The wait is one-shot: it holds the history position the reset returns to, and the first frame
// of another package than the denoise one ends it; only when that frame is at the position does
// the automatic denoise run. A failed reset, an unrelated edit or a later undo never denoises.
class VARNELDENOISE_EXPORT FrameFollower
{
public:
    // What the current frame is.
    struct Frame
    {
        std::string packageName;
        std::string presetName;
        bool isReset = false;
        int reason = 0;
        int historyPosition = 0;
    };

    // What the panel does for it, in this order.
    struct Actions
    {
        // ActivatePreset(presetName, the frame's settings): the frame is that preset's.
        bool activateFramePreset = false;
        // SetResetIndex(none): the presets start from this new state.
        bool clearResetIndex = false;
        bool discardUserChanges = false;
        // ActivatePreset(NO_PRESET_ID): no preset is active.
        bool activateNone = false;
        bool runAutoDenoise = false;

        friend bool operator==(const Actions& a, const Actions& b)
        {
            return a.activateFramePreset == b.activateFramePreset && a.clearResetIndex == b.clearResetIndex &&
                   a.discardUserChanges == b.discardUserChanges && a.activateNone == b.activateNone &&
                   a.runAutoDenoise == b.runAutoDenoise;
        }
    };

    // The automatic denoise waits for the frame at resetPosition.
    void Wait(int resetPosition);
    void Cancel();
    bool IsWaiting() const;

    Actions OnFrame(const Frame& frame);

private:
    static constexpr int NOT_WAITING = -1;
    int waitingFor_ = NOT_WAITING;
};

} // namespace Zantro::Varnel::VarnelDenoise
