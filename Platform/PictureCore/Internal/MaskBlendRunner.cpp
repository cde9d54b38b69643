/*
 * Runs a list of effects in stretches: plain effects gather and go to the EffectRunner together,
 * while an inpainting effect or a mask blender runs by itself after the gathered ones, since it
 * needs the mask or an input of its own. Two caches of one entry lie beside this under
 * cacheMutex_: the last background chain result and the last whole result of RunKept. Effects run
 * with that mutex released, so a slow run does not block a lookup.
 */
#include "MaskBlendRunner.h"

#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/SettingsEffectMaskBlender.h>

#include <Paramstore/SettingsCompare.h>

namespace Zantro::PictureCore::Internal {

namespace {

// Compares settings by value and in order, so a chain matches its own clones. The entries must not
// be null.
bool SameChain(const EffectSettingsConstList& a, const EffectSettingsConstList& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!Proc::SameClassAndEqual(a[i]->GetSettings(), b[i]->GetSettings()))
            return false;
    }
    return true;
}

// The caches keep clones as their keys: a caller that later changes its own effect objects does
// not change what a cached result is compared with.
EffectSettingsConstList DeepCopy(const EffectSettingsConstList& list)
{
    EffectSettingsConstList copy;
    for (const auto& effect : list)
        copy.push_back(effect->Clone());
    return copy;
}

} // namespace

MaskBlendRunner::MaskBlendRunner(const EffectRunner& runner) : runner_(runner) {}

void MaskBlendRunner::Clear()
{
    std::lock_guard<std::mutex> lock(cacheMutex_);
    cachedInput_.reset();
    cachedChain_.clear();
    cachedResult_.reset();
    kept_ = Kept();
    ++keptGeneration_;
}

boost::intrusive_ptr<const Proc::IDataVideo> MaskBlendRunner::RunKept(
    const EffectSettingsConstList& effects, const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
    const boost::intrusive_ptr<const Proc::IDataVideo>& mask, const StateFrame& stateFrame, std::uint64_t frameId) const
{
    std::uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(cacheMutex_);
        // With an id the frame pointer is ignored, so a state read back into a new frame object
        // still matches; with id 0 only the same frame object does. The mask is compared by
        // pointer either way.
        const bool sameFrame = frameId ? kept_.frameId == frameId : kept_.frame == frame;
        if (kept_.result && sameFrame && kept_.mask == mask && SameChain(kept_.effects, effects))
            return kept_.result;
        // Read under the same lock as the failed lookup. If it is 4 here and a clear makes it 5
        // during the run, the result is still returned but not kept.
        generation = keptGeneration_;
    }
    boost::intrusive_ptr<const Proc::IDataVideo> result = Run(effects, frame, mask, stateFrame);
    std::lock_guard<std::mutex> lock(cacheMutex_);
    if (generation == keptGeneration_)
        kept_ = Kept{DeepCopy(effects), frame, frameId, mask, result};
    return result;
}

boost::intrusive_ptr<const Proc::IDataVideo> MaskBlendRunner::KeptFrame(std::uint64_t frameId) const
{
    std::lock_guard<std::mutex> lock(cacheMutex_);
    // Id 0 must not match, because a result kept without an id carries 0 as well.
    return frameId && kept_.frameId == frameId ? kept_.frame : nullptr;
}

void MaskBlendRunner::ClearKept()
{
    std::lock_guard<std::mutex> lock(cacheMutex_);
    kept_ = Kept();
    ++keptGeneration_;
}

boost::intrusive_ptr<const Proc::IDataVideo>
MaskBlendRunner::KnownBackground(const EffectSettingsConstList& chain,
                                 const boost::intrusive_ptr<const Proc::IDataVideo>& input) const
{
    std::lock_guard<std::mutex> lock(cacheMutex_);
    return cachedInput_ == input && SameChain(cachedChain_, chain) ? cachedResult_ : nullptr;
}

boost::intrusive_ptr<const Proc::IDataVideo>
MaskBlendRunner::Background(const EffectSettingsConstList& chain,
                            const boost::intrusive_ptr<const Proc::IDataVideo>& input) const
{
    if (boost::intrusive_ptr<const Proc::IDataVideo> known = KnownBackground(chain, input))
        return known;
    boost::intrusive_ptr<const Proc::IDataVideo> result = runner_.Run(chain, input);
    // Locked only after the chain has run. Two threads that miss together both compute, and the
    // later one's entry stays.
    std::lock_guard<std::mutex> lock(cacheMutex_);
    cachedInput_ = input;
    cachedChain_ = DeepCopy(chain);
    cachedResult_ = result;
    return result;
}

boost::intrusive_ptr<Proc::IDataVideo> MaskBlendRunner::Run(const EffectSettingsConstList& effects,
                                                            const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                                            const boost::intrusive_ptr<const Proc::IDataVideo>& mask,
                                                            const StateFrame& stateFrame) const
{
    boost::intrusive_ptr<const Proc::IDataVideo> current = frame;
    EffectSettingsConstList pending;
    // Runs the gathered effects in one call and moves current on. It has to come before a step
    // that reads current, or the effects listed earlier would be missing from that step's input.
    auto flush = [&] {
        if (!pending.empty())
            current = runner_.Run(pending, current);
        pending.clear();
    };
    for (const auto& effect : effects) {
        if (effect && effect->GetClassId() == InpaintSettings::CLASS_ID) {
            // The hole to fill is the selection, handed over as the frame's extra alpha plane 0;
            // without a selection there is nothing to fill.
            flush();
            if (!mask)
                continue;
            // The plane is set on a clone because current may still be the caller's own frame.
            boost::intrusive_ptr<Proc::IDataVideo> holed = current->Clone(Proc::IDataVideo::CLONE_VIEW);
            holed->SetExtraAlphaPlane(0, mask->GetConstPlane(0));
            current = runner_.Run({effect}, holed);
            continue;
        }
        // A null entry counts as a plain effect and is passed on to the runner.
        const auto* blender = effect ? dynamic_cast<const SettingsEffectMaskBlender*>(&effect->GetSettings()) : nullptr;
        if (blender == nullptr) {
            pending.push_back(effect);
            continue;
        }
        flush();
        if (blender->IsEmpty())
            continue;
        const unsigned int index = blender->GetBackgroundFrameIndex();
        const boost::intrusive_ptr<const Proc::IDataVideo> input =
            index == EffectsSettings::FRAME_INDEX_CURRENT ? current : stateFrame(index);
        // Mask and background go into a copy, so the entry in the caller's list keeps its
        // settings.
        SettingsEffectMaskBlender run(*blender);
        run.SetMask(blender->IsUseExternalMask() ? mask : nullptr);
        if (!run.GetBackgroundFrame())
            run.SetBackgroundFrame(Background(blender->GetBackgroundEffects(), input));
        current = runner_.Run({IEffectSettings::CreateEffectSettings(run)}, input);
    }
    flush();
    return runner_.ToWorkingFormat(current->Clone(Proc::IDataVideo::CLONE_VIEW));
}

} // namespace Zantro::PictureCore::Internal
