/*
 * Applies effects as entries of the history and moves through those entries by undo, redo, reset
 * and transactions. An effect is rendered from a base state outside the lock, and its result is
 * pushed only if the history still stands where the render began. Applying, undo, redo and reset
 * first wait for the cutout to end, then drop the open painting run under mutex_ before they touch
 * history_. They publish the change after giving up their own lock. State 0 is the bottom that
 * undo cannot pass.
 */
#include "FrameMix.h"
#include "PictureCoreImpl.h"
#include "PictureCoreSupport.h"

#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/ResetSettings.h>

#include <Paramstore/SettingsBase.h>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <algorithm>
#include <set>

namespace Zantro::PictureCore::Internal {

// --- history entries

int PictureCoreImpl::FindPackagePosition(const std::string& packageName) const
{
    // Searches from the current state downwards, so the latest entry of the package wins and
    // entries that were undone are not seen. State 0 is left out. The result counts entries from
    // zero above state 0: a match at state 2 gives 1, and -1 means that none was found.
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    for (std::size_t i = history_.Position(); i > 0; --i) {
        if (history_[i].settings.GetPackageName() == packageName)
            return int(i) - 1;
    }
    return -1;
}

// The number the next entry would get in the counting of FindPackagePosition: with the history at
// state 3 the next entry is state 4, which counts as 3.
int PictureCoreImpl::GetNewPackagePosition() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return int(history_.Position());
}

boost::intrusive_ptr<ISettingsPainter> PictureCoreImpl::GetPaintSettings(int position) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const auto& painter = history_[history_.IndexOf(position)].settings.GetPaintSettings();
    // The caller gets a clone, so changing it does not alter the settings the history entry keeps.
    // An entry without a painter gives null.
    return painter ? painter->Clone() : nullptr;
}

boost::intrusive_ptr<const IPictureCoreDrawerPainter::HistoryStroke>
PictureCoreImpl::GetHistoryStroke(int position) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return history_[history_.IndexOf(position)].stroke;
}

// Corrects the caller's variable as well as returning it: an index above the current position
// becomes RESET_INDEX_NONE, while the current position itself is still accepted.
unsigned int PictureCoreImpl::FindResetPosition(unsigned int& resetIndex) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (resetIndex != EffectsSettings::RESET_INDEX_NONE && resetIndex > history_.Position())
        resetIndex = EffectsSettings::RESET_INDEX_NONE;
    return resetIndex;
}

// The state whose pixels an entry renders on. With base 5, a reset index of 2 gives 2, while 7 or
// RESET_INDEX_NONE gives 5, so the source is never above the base.
std::size_t PictureCoreImpl::SourceOf(unsigned int resetIndex, std::size_t base)
{
    return resetIndex != EffectsSettings::RESET_INDEX_NONE && resetIndex <= base ? resetIndex : base;
}

boost::intrusive_ptr<Proc::IDataVideo>
PictureCoreImpl::RenderPackage(const EffectsSettings& settings,
                               const boost::intrusive_ptr<const Proc::IDataVideo>& input,
                               const boost::intrusive_ptr<const Proc::IDataVideo>& mask) const
{
    boost::intrusive_ptr<Proc::IDataVideo> result = RunEffects(settings.EffectsConst(), input, mask);
    // The blend amount brings part of the input back into the finished result, so 0 leaves the
    // effect at full strength. Frames that cannot be mixed keep the plain result, without an
    // error.
    if (settings.GetBlendAmount() > 0 && CanMix(*result, *input))
        MixBack(*result, *input, settings.GetBlendAmount());
    return result;
}

void PictureCoreImpl::ApplyEffectsSettings(const EffectsSettings& settings, const Options&)
{
    WaitCutoutEnd();
    // The effects run through the selection as the pending strokes make it.
    SettleSelection();
    // From here on each way out has to send the matching Wait(false): the catch block does it for
    // failures, the lines after it for success.
    if (settings.IsWaitApply())
        coreEvents_.Wait(true);
    try {
        // What the entry renders on, read under the lock; the render itself runs outside it, so
        // that readers (the window painting while a long effect runs) are not held up.
        std::size_t base = 0;
        std::uint64_t baseId = 0;
        std::size_t position = 0;
        boost::intrusive_ptr<Proc::IDataVideo> fromFrame;
        boost::intrusive_ptr<Proc::IDataVideo> source;
        boost::intrusive_ptr<Proc::IDataVideo> fromMask;
        std::uint64_t fromMaskId = 0;
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            DropRun();
            const unsigned int index = settings.GetFrameIndex();
            // An index above the current position falls back to that position, so an undone entry
            // never serves as the base. With the history at 4, index 2 gives base 2 and index 6
            // gives base 4.
            base = index == EffectsSettings::FRAME_INDEX_CURRENT || index > history_.Position() ? history_.Position()
                                                                                                : index;
            position = history_.Position();
            baseId = history_[base].id;
            // The base frame and the source frame can differ: the source may be an earlier state
            // chosen by the reset index, while the mask is still taken from the base.
            fromFrame = history_.FrameAt(base);
            // A package of a tool's consecutive entries renders on the state the first began on.
            source = history_.FrameAt(SourceOf(settings.GetResetIndex(), base));
            fromMask = history_.MaskAt(base);
            fromMaskId = history_[base].maskId;
        }
        // An entry of nothing but the empty effect is the clearing of the selection.
        const EffectSettingsConstList effects = settings.EffectsConst();
        // The test for emptiness is needed because all_of is true for an empty list, which would
        // make an entry without effects count as clearing the selection.
        const bool clearsSelection =
            !effects.empty() && std::all_of(effects.begin(), effects.end(), [](const auto& effect) {
                return effect && effect->GetClassId() == EmptySettings::CLASS_ID;
            });
        // Inpainting fills the selection, which then has nothing left to select.
        const bool fillsSelection = std::any_of(effects.begin(), effects.end(), [](const auto& effect) {
            return effect && effect->GetClassId() == InpaintSettings::CLASS_ID;
        });
        // Clearing the selection renders nothing: the new entry shares the base's frame, and only
        // its mask differs.
        boost::intrusive_ptr<Proc::IDataVideo> result =
            clearsSelection ? fromFrame : RenderPackage(settings, source, fromMask);
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // The lock was released during the render, so another thread may have moved or changed the
        // history. The position and size alone would miss a base replaced by another state at the
        // same index; the id tells the two apart. Throwing here leaves the history without the
        // stale result.
        if (history_.Position() != position || base >= history_.Size() || history_[base].id != baseId)
            throw PictureCoreException() << TagDescription("The history changed while the effects rendered")
                                         << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_HISTORY);
        SessionState state = MakeState(settings, unsigned(base), result);
        // The new state shares the base's mask and keeps its id, since the selection is the same.
        // In the two excluded cases neither is carried over from the base.
        if (!clearsSelection && !fillsSelection) {
            state.mask = fromMask;
            state.maskId = fromMaskId;
        }
        history_.Push(base, std::move(state));
    } catch (...) {
        if (settings.IsWaitApply())
            coreEvents_.Wait(false);
        throw;
    }
    if (settings.IsWaitApply())
        coreEvents_.Wait(false);
    // The lock taken inside the try block has ended here, so this function no longer holds it
    // while handlers run.
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_APPLY);
    history_.Trim();
    Track(settings.GetStatisticSettings());
}

void PictureCoreImpl::ApplyEffect(const boost::intrusive_ptr<const IEffectSettings>& effect, const Options& options)
{
    // A missing effect, or one with empty settings, means accepting what is already there: the
    // open run is ended and the current entry loses its wait mark. No effect is rendered.
    if (!effect || effect->GetSettings().IsEmpty()) {
        EndPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS, 0);
        // The preview on top is applied: it stays the step it is, and no later run amends it.
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        history_.Current().settings.SetWaitApply(false);
        return;
    }
    EffectsSettings settings(effect);
    settings.SetPackageName(VAL_EFFECT_SETTINGS_PACKAGE_NAME_NONE);
    ApplyEffectsSettings(settings, options);
}

void PictureCoreImpl::ProcessFrame(std::vector<ShapeInfo>& shapes,
                                   std::vector<boost::intrusive_ptr<Proc::IDataVideo>>& frames, SettingsCore& settings,
                                   int) const
{
    // The cutout gets the first chance at the frames. When it reports that it handled them, the
    // effects below do not run.
    if (ProcessCutout(shapes, frames, settings))
        return;
    const EffectSettingsConstList effects = settings.EffectsConst();
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> results;
    std::vector<std::unique_ptr<Proc::SettingsBase>> found;
    results.reserve(frames.size());
    // All or nothing: a failing effect leaves the caller's frames and settings as they were.
    for (const auto& frame : frames)
        results.push_back(frame ? runner_.Run(effects, frame, &found) : frame);
    // Reached only when every frame has been processed, so the caller sees either all the results
    // or none. A null frame stays null at its place, which keeps the indices of the list aligned.
    frames.swap(results);
    EffectSettingsList& targets = settings.Effects();
    // Settings the effects found during the run are written back by index. The two lists may
    // differ in length and either may hold nulls, so both are checked.
    for (std::size_t i = 0; i < found.size() && i < targets.size(); ++i) {
        if (found[i] && targets[i])
            targets[i]->SetSettings(*found[i]);
    }
    shapes.clear();
}

// --- undo

namespace {

// A retouch's applied mark (its Apply): an entry of the empty effect alone, showing the state
// below it as it is. Undo and redo pass over it with the entry it marks.
bool IsAppliedMark(const SessionState& state)
{
    // The check for a stroke keeps a real retouch stroke from being taken for a mark, and the
    // check for emptiness is needed because all_of is true for an empty list.
    const EffectSettingsConstList effects = state.settings.EffectsConst();
    return state.settings.GetPackageName() == IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH &&
           !state.stroke && !effects.empty() && std::all_of(effects.begin(), effects.end(), [](const auto& effect) {
               return effect && effect->GetClassId() == EmptySettings::CLASS_ID;
           });
}

} // namespace

bool PictureCoreImpl::CanUndo() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return history_.Position() > 0;
}

bool PictureCoreImpl::CanRedo() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // Position is an index and Size a count, so with 4 states redo is possible up to position 2
    // and not at 3.
    return history_.Position() + 1 < history_.Size();
}

void PictureCoreImpl::Undo()
{
    WaitCutoutEnd();
    bool toolChanged = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        DropRun();
        if (history_.Position() == 0)
            return;
        const std::size_t below = history_.Position() - 1;
        // Standing on a mark at state 3, undo goes to state 1, passing the marked entry 2 as well.
        // A mark at state 1 goes to 0: the test of below keeps the unsigned subtraction from
        // wrapping.
        history_.MoveTo(below > 0 && IsAppliedMark(history_.Current()) ? below - 1 : below);
        // Asked under the lock, after the move, because it concerns the state now current. The
        // tool change is published later, once the lock is released and the history change has
        // been announced.
        toolChanged = TakeCutoutTool();
    }
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_UNDO);
    if (toolChanged)
        PublishToolId(IToolsId::BACKGROUND_REMOVE);
    history_.Trim();
}

void PictureCoreImpl::Redo()
{
    WaitCutoutEnd();
    bool toolChanged = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        DropRun();
        if (history_.Position() + 1 >= history_.Size())
            return;
        const std::size_t next = history_.Position() + 1;
        // The counterpart of the step in Undo: from state 1, redo goes to 2, or straight to 3 when
        // state 3 is the mark of entry 2. The size is checked first, so that no state past the end
        // is read.
        history_.MoveTo(next + 1 < history_.Size() && IsAppliedMark(history_[next + 1]) ? next + 1 : next);
        toolChanged = TakeCutoutTool();
    }
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_REDO);
    if (toolChanged)
        PublishToolId(IToolsId::BACKGROUND_REMOVE);
    history_.Trim();
}

void PictureCoreImpl::Reset(const ResetSettings& settings)
{
    WaitCutoutEnd();
    bool toolChanged = false;
    int toolId = -1;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        DropRun();
        const unsigned int position = settings.GetPosition();
        // A position above the current one is brought down to it, so a reset never moves forward
        // into undone entries.
        const std::size_t target =
            position == ResetSettings::RESET_ALL ? 0 : std::min<std::size_t>(position, history_.Position());
        // The target's frame is asked for before any entry is cut or added, so an exception from
        // it leaves the entries as they were.
        history_.FrameAt(target);
        // Held before the history changes, because afterwards Current is another state and the
        // mask to keep could no longer be read from it.
        const boost::intrusive_ptr<Proc::IDataVideo> currentMask = history_.Current().mask;
        const std::uint64_t currentMaskId = history_.Current().maskId;
        if (position != ResetSettings::RESET_ALL && KeepsEntriesAbove(target)) {
            // Other tools edited after the entries reset: theirs stay undoable, below a
            // reset entry that shows the state at the target again.
            EffectsSettings reset;
            reset.SetPackageName(VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET);
            reset.SetResetIndex(unsigned(target));
            // The entry is based on the current position but shows the target's frame. With the
            // history at 5 and a reset to 2, the new entry stands on 5 and looks like 2, so
            // undoing it brings state 5 back.
            SessionState state = MakeState(reset, unsigned(history_.Position()), history_.FrameAt(target));
            state.mask = settings.IsKeepCurrentMask() ? currentMask : history_.MaskAt(target);
            state.maskId = settings.IsKeepCurrentMask() ? currentMaskId : history_[target].maskId;
            // The shapes are the target's too: a reset shows that state whole.
            state.shapes = history_[target].shapes;
            history_.Push(history_.Position(), std::move(state));
        } else {
            // Nothing of another package lies above the target, or everything is reset, so the
            // entries above are removed instead of being covered by a new one.
            history_.TruncateAfter(target);
            if (settings.IsKeepCurrentMask())
                history_.SetMask(target, currentMask, currentMaskId);
        }
        // These hold work derived from states that may no longer be current, so they are emptied
        // together while the lock is still held. RollbackTransaction empties the same set.
        blendRunner_.Clear();
        run_.DropMixFrames();
        wandColours_.Clear();
        segmentedImage_.reset();
        workingImage_.reset();
        // The tool changes only on a full reset, and only if the settings allow it and name a
        // different tool. The new id is copied to a local, so that it can be published without the
        // lock.
        if (!settings.GetToolId().IsPreserveToolIdOnUndo() && settings.GetToolId().GetValue() != toolId_ &&
            position == ResetSettings::RESET_ALL) {
            toolId_ = settings.GetToolId().GetValue();
            toolId = toolId_;
            toolChanged = true;
        }
    }
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_HISTORY_RESET);
    if (toolChanged)
        PublishToolId(toolId);
}

// Whether entries of more than one package lie above the target. The first entry above it sets the
// package to compare with: above target 1, packages A, A, B at states 2 to 4 give true, and A, A,
// A give false. One entry or none gives false too.
bool PictureCoreImpl::KeepsEntriesAbove(std::size_t target) const
{
    if (target + 1 > history_.Position())
        return false;
    const std::string& own = history_[target + 1].settings.GetPackageName();
    for (std::size_t i = target + 2; i <= history_.Position(); ++i) {
        if (history_[i].settings.GetPackageName() != own)
            return true;
    }
    return false;
}

// --- transactions

void PictureCoreImpl::BeginTransaction()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    history_.BeginTransaction();
}

void PictureCoreImpl::CommitTransaction()
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // When the history reports nothing committed, no change is published.
        if (!history_.CommitTransaction())
            return;
    }
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_APPLY);
}

void PictureCoreImpl::RollbackTransaction()
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // The entries go back first. The open run and the caches are then dropped under the same
        // lock, so no other thread holding it meets old caches beside the restored history.
        history_.RollbackTransaction();
        DropRun();
        blendRunner_.Clear();
        run_.DropMixFrames();
        wandColours_.Clear();
        segmentedImage_.reset();
        workingImage_.reset();
    }
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_UNDO);
}

bool PictureCoreImpl::IsInTransaction() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return history_.InTransaction();
}

std::uint64_t PictureCoreImpl::GetMemorySize() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // Starts from the frames of the history and of the painting run; the shape pictures are added
    // below.
    std::uint64_t bytes = history_.MemoryBytes() + run_.FrameBytes();
    // Shape pictures are shared by the states that hold them unchanged: each counts once.
    std::set<const Proc::IDataVideo*> pictures;
    for (const SessionState& state : history_.States()) {
        for (const StateShape& shape : state.shapes) {
            // insert reports through second whether the address is new, so a picture shared by
            // three states is added once. Pictures are told apart by address, not by content.
            if (shape.frame && pictures.insert(shape.frame.get()).second)
                bytes += EffectRunner::FrameBytes(*shape.frame);
        }
    }
    return bytes;
}

} // namespace Zantro::PictureCore::Internal
