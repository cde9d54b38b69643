#pragma once

#include "EffectRunner.h"

#include <cstdint>
#include <functional>
#include <mutex>

namespace Zantro::PictureCore::Internal {

// Runs history entries whose effects may be mask blenders. A blender gets the selection mask
// (when it uses the external mask), runs on the state its background frame index names
// (when set), and takes its background chain's result from the last run when the same chain
// ran on the same frame then: dragging a blender's strength repaints without the chain. A
// blender handed its chain's result (SetBackgroundFrame) blends with it as it is.
class MaskBlendRunner
{
public:
    using StateFrame = std::function<boost::intrusive_ptr<const Proc::IDataVideo>(unsigned int index)>;

    explicit MaskBlendRunner(const EffectRunner& runner);

    // As EffectRunner::Run. `stateFrame` gives the frame of a history position; it throws for
    // one that does not exist.
    boost::intrusive_ptr<Proc::IDataVideo> Run(const EffectSettingsConstList& effects,
                                               const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                               const boost::intrusive_ptr<const Proc::IDataVideo>& mask,
                                               const StateFrame& stateFrame) const;
    // As Run, keeping the result: a call with equal effects on the same frame and mask gives
    // it again without running them, until ClearKept (a painting run's steps that change only
    // what is done with the result).
    // `frameId`, when not 0, names the history state `frame` is of: the result is found by it,
    // also when the state's frame was set aside and read back since.
    boost::intrusive_ptr<const Proc::IDataVideo> RunKept(const EffectSettingsConstList& effects,
                                                         const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                                         const boost::intrusive_ptr<const Proc::IDataVideo>& mask,
                                                         const StateFrame& stateFrame, std::uint64_t frameId = 0) const;
    // The frame the kept result was made from, when it is the state `frameId`'s; else null.
    boost::intrusive_ptr<const Proc::IDataVideo> KeptFrame(std::uint64_t frameId) const;
    // The background chain's result on `input` from the last run, or null: a preview scales it
    // down instead of running the chain again.
    boost::intrusive_ptr<const Proc::IDataVideo>
    KnownBackground(const EffectSettingsConstList& chain,
                    const boost::intrusive_ptr<const Proc::IDataVideo>& input) const;
    // Forgets the kept results (their frames are no longer in the history).
    void Clear();
    // Forgets what RunKept kept; a RunKept under way then keeps nothing.
    void ClearKept();

private:
    boost::intrusive_ptr<const Proc::IDataVideo>
    Background(const EffectSettingsConstList& chain, const boost::intrusive_ptr<const Proc::IDataVideo>& input) const;

    const EffectRunner& runner_;
    mutable std::mutex cacheMutex_;
    mutable boost::intrusive_ptr<const Proc::IDataVideo> cachedInput_;
    mutable EffectSettingsConstList cachedChain_;
    mutable boost::intrusive_ptr<const Proc::IDataVideo> cachedResult_;

    struct Kept
    {
        EffectSettingsConstList effects;
        boost::intrusive_ptr<const Proc::IDataVideo> frame;
        std::uint64_t frameId = 0;
        boost::intrusive_ptr<const Proc::IDataVideo> mask;
        boost::intrusive_ptr<const Proc::IDataVideo> result;
    };
    mutable Kept kept_;
    // Counts the ClearKept calls, so that a result made meanwhile is not kept.
    mutable std::uint64_t keptGeneration_ = 0;
};

} // namespace Zantro::PictureCore::Internal
