#pragma once

#include "EffectRunner.h"
#include "FrameMix.h"
#include "PaintRun.h"
#include "SessionStore.h"

#include <PictureCore/EffectsSettings.h>

#include <ProcIface/IDataVideo.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace Zantro::PictureCore::Internal {

// The open painting run as the engine keeps it between BeginPaint and its end: the state it is
// applied to and the one it renders on, what its entry records, and the frames it renders into.
// The engine's lock guards it.
struct RunState
{
    // Ends the run: what it rendered and held goes, but for the mix frames; its base, source and
    // entry stay readable, for the entry the run's end pushes.
    void Close();
    // Lets go of the mix frames: the next runs mix other effects in.
    void DropMixFrames();
    // The mix frame a step writes: one that neither a job, the window nor the history holds
    // (one with pixels first); when all are held, a new one in place of the one written longest
    // ago, whose holders keep its pixels. Null while jobs hold them all.
    std::shared_ptr<MixFrame> MixFrameToWrite();
    // Bytes of the frames the run holds beside the history's.
    std::uint64_t FrameBytes() const;

    bool open = false;
    // Counts the runs opened, so that a render made outside the lock knows its run still stands.
    std::uint64_t serial = 0;
    std::size_t base = 0;
    std::size_t source = 0;
    // Whether the run continues the package of the entry it is applied to.
    bool continues = false;
    // The reset index its entry records.
    unsigned int resetIndex = EffectsSettings::RESET_INDEX_NONE;
    // What the entry records, and the settings last given (rendered again at the end).
    EffectsSettings settings;
    EffectsSettings given;
    // The effect brush's result so far, for effects that add up.
    boost::intrusive_ptr<Proc::IDataVideo> painted;
    // The instance its effects of one class run on, from the first update to the end.
    EffectRunner::HeldEffect held;
    // The mask given with the painter, held for the run.
    boost::intrusive_ptr<Proc::IDataVideo> mask;
    // What the canvas shows while the run is open; null before its first update.
    boost::intrusive_ptr<Proc::IDataVideo> preview;

    // The face run's frames of its own, copies of its source made once: a step puts back from
    // the source what that frame's last step wrote (all of it when that is not known) and warps
    // in place, so that a slider step copies no whole frame. A step never writes the frame shown
    // nor one the window still reads: with two, one is free while the window shows the other.
    struct WarpFrame
    {
        boost::intrusive_ptr<Proc::IDataVideo> frame;
        EffectRunner::Changed changed;
    };
    struct Warp
    {
        boost::intrusive_ptr<const Proc::IDataVideo> source;
        std::array<WarpFrame, 2> frames;
    };
    Warp warp;
    // The blender runs' mix frames, written again by their steps and kept for the next runs
    // that mix the same effects in (a retouch's intensity changes, each a run of its own); with
    // three, one is free while the history holds the stroke's and the last change's, or the
    // window the step shown.
    std::array<std::shared_ptr<MixFrame>, 3> mixFrames{std::make_shared<MixFrame>(), std::make_shared<MixFrame>(),
                                                       std::make_shared<MixFrame>()};
    std::uint64_t mixSteps = 0;
    // The state a two-input run over a replaced background ends with; its preview hides the
    // placed foreground, which the flattened preview shows instead.
    std::optional<SessionState> cutout;
    // The strokes and marks; null while no run is open.
    std::unique_ptr<PaintRun> stroke;
};

} // namespace Zantro::PictureCore::Internal
