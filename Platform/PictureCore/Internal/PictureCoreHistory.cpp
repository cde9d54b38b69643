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
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    for (std::size_t i = position_; i > 0; --i) {
        if (states_[i].settings.GetPackageName() == packageName)
            return int(i) - 1;
    }
    return -1;
}

int PictureCoreImpl::GetNewPackagePosition() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return int(position_);
}

boost::intrusive_ptr<ISettingsPainter> PictureCoreImpl::GetPaintSettings(int position) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const auto& painter = states_[IndexOf(position)].settings.GetPaintSettings();
    return painter ? painter->Clone() : nullptr;
}

boost::intrusive_ptr<const IPictureCoreDrawerPainter::HistoryStroke>
PictureCoreImpl::GetHistoryStroke(int position) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return states_[IndexOf(position)].stroke;
}

unsigned int PictureCoreImpl::FindResetPosition(unsigned int& resetIndex) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (resetIndex != EffectsSettings::RESET_INDEX_NONE && resetIndex > position_)
        resetIndex = EffectsSettings::RESET_INDEX_NONE;
    return resetIndex;
}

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
    if (settings.GetBlendAmount() > 0 && CanMix(*result, *input))
        MixBack(*result, *input, settings.GetBlendAmount());
    return result;
}

void PictureCoreImpl::ApplyEffectsSettings(const EffectsSettings& settings, const Options&)
{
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
            base = index == EffectsSettings::FRAME_INDEX_CURRENT || index > position_ ? position_ : index;
            position = position_;
            baseId = states_[base].id;
            fromFrame = FrameAt(base);
            // A package of a tool's consecutive entries renders on the state the first began on.
            source = FrameAt(SourceOf(settings.GetResetIndex(), base));
            fromMask = states_[base].mask;
            fromMaskId = states_[base].maskId;
        }
        // An entry of nothing but the empty effect is the clearing of the selection.
        const EffectSettingsConstList effects = settings.EffectsConst();
        const bool clearsSelection =
            !effects.empty() && std::all_of(effects.begin(), effects.end(), [](const auto& effect) {
                return effect && effect->GetClassId() == EmptySettings::CLASS_ID;
            });
        // Inpainting fills the selection, which then has nothing left to select.
        const bool fillsSelection = std::any_of(effects.begin(), effects.end(), [](const auto& effect) {
            return effect && effect->GetClassId() == InpaintSettings::CLASS_ID;
        });
        boost::intrusive_ptr<Proc::IDataVideo> result =
            clearsSelection ? fromFrame : RenderPackage(settings, source, fromMask);
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (position_ != position || base >= states_.size() || states_[base].id != baseId)
            throw PictureCoreException() << TagDescription("The history changed while the effects rendered")
                                         << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_HISTORY);
        SessionState state = MakeState(settings, unsigned(base), result);
        if (!clearsSelection && !fillsSelection) {
            state.mask = fromMask;
            state.maskId = fromMaskId;
        }
        PushState(base, std::move(state));
    } catch (...) {
        if (settings.IsWaitApply())
            coreEvents_.Wait(false);
        throw;
    }
    if (settings.IsWaitApply())
        coreEvents_.Wait(false);
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_APPLY);
    TrimHistory();
    Track(settings.GetStatisticSettings());
}

void PictureCoreImpl::ApplyEffect(const boost::intrusive_ptr<const IEffectSettings>& effect, const Options& options)
{
    if (!effect || effect->GetSettings().IsEmpty()) {
        EndPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS, 0);
        // The preview on top is applied: it stays the step it is, and no later run amends it.
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        states_[position_].settings.SetWaitApply(false);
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
    if (ProcessCutout(shapes, frames, settings))
        return;
    const EffectSettingsConstList effects = settings.EffectsConst();
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> results;
    std::vector<std::unique_ptr<Proc::SettingsBase>> found;
    results.reserve(frames.size());
    // All or nothing: a failing effect leaves the caller's frames and settings as they were.
    for (const auto& frame : frames)
        results.push_back(frame ? runner_.Run(effects, frame, &found) : frame);
    frames.swap(results);
    EffectSettingsList& targets = settings.Effects();
    for (std::size_t i = 0; i < found.size() && i < targets.size(); ++i) {
        if (found[i] && targets[i])
            targets[i]->SetSettings(*found[i]);
    }
    shapes.clear();
}

// --- undo

bool PictureCoreImpl::CanUndo() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return position_ > 0;
}

bool PictureCoreImpl::CanRedo() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return position_ + 1 < states_.size();
}

void PictureCoreImpl::Undo()
{
    bool toolChanged = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        DropRun();
        if (position_ == 0)
            return;
        // Read back first: a state that cannot be read leaves the position as it was.
        FrameAt(position_ - 1);
        --position_;
        toolChanged = TakeCutoutTool();
    }
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_UNDO);
    if (toolChanged)
        PublishToolId(IToolsId::BACKGROUND_REMOVE);
    TrimHistory();
}

void PictureCoreImpl::Redo()
{
    bool toolChanged = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        DropRun();
        if (position_ + 1 >= states_.size())
            return;
        FrameAt(position_ + 1);
        ++position_;
        toolChanged = TakeCutoutTool();
    }
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_REDO);
    if (toolChanged)
        PublishToolId(IToolsId::BACKGROUND_REMOVE);
    TrimHistory();
}

void PictureCoreImpl::Reset(const ResetSettings& settings)
{
    bool toolChanged = false;
    int toolId = -1;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        DropRun();
        const unsigned int position = settings.GetPosition();
        const std::size_t target =
            position == ResetSettings::RESET_ALL ? 0 : std::min<std::size_t>(position, position_);
        FrameAt(target);
        const SessionState current = states_[position_];
        if (position != ResetSettings::RESET_ALL && KeepsEntriesAbove(target)) {
            // Other tools edited after the entries reset: theirs stay undoable, below a
            // reset entry that shows the state at the target again.
            EffectsSettings reset;
            reset.SetPackageName(VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET);
            reset.SetResetIndex(unsigned(target));
            SessionState state = MakeState(reset, unsigned(position_), FrameAt(target));
            const SessionState& kept = settings.IsKeepCurrentMask() ? current : states_[target];
            state.mask = kept.mask;
            state.maskId = kept.maskId;
            // The shapes are the target's too: a reset shows that state whole.
            state.shapes = states_[target].shapes;
            PushState(position_, std::move(state));
        } else {
            states_.erase(states_.begin() + std::ptrdiff_t(target) + 1, states_.end());
            position_ = target;
            if (settings.IsKeepCurrentMask()) {
                states_[target].mask = current.mask;
                states_[target].maskId = current.maskId;
            }
        }
        blendRunner_.Clear();
        wandColours_.Clear();
        segmentedImage_.reset();
        workingImage_.reset();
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

bool PictureCoreImpl::KeepsEntriesAbove(std::size_t target) const
{
    if (target + 1 > position_)
        return false;
    const std::string& own = states_[target + 1].settings.GetPackageName();
    for (std::size_t i = target + 2; i <= position_; ++i) {
        if (states_[i].settings.GetPackageName() != own)
            return true;
    }
    return false;
}

// --- transactions

void PictureCoreImpl::BeginTransaction()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    transactions_.push_back({states_, position_});
}

void PictureCoreImpl::CommitTransaction()
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (transactions_.empty())
            throw PictureCoreException() << TagDescription("No undo transaction is open to commit")
                                         << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_HISTORY);
        const std::size_t base = transactions_.back().position;
        const bool sameBase = base < states_.size() && states_[base].id == transactions_.back().states[base].id;
        transactions_.pop_back();
        if (!transactions_.empty() || !sameBase || position_ <= base + 1)
            return;
        // The last state stands for all: its pixels and selection are the transaction's outcome.
        SessionState merged = states_[position_];
        merged.settings.SetFrameIndex(unsigned(base));
        PushState(base, std::move(merged));
    }
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_APPLY);
}

void PictureCoreImpl::RollbackTransaction()
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (transactions_.empty())
            throw PictureCoreException() << TagDescription("No undo transaction is open to roll back")
                                         << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_HISTORY);
        DropRun();
        states_ = std::move(transactions_.back().states);
        position_ = transactions_.back().position;
        transactions_.pop_back();
        blendRunner_.Clear();
        wandColours_.Clear();
        segmentedImage_.reset();
        workingImage_.reset();
    }
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_UNDO);
}

bool PictureCoreImpl::IsInTransaction() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return !transactions_.empty();
}

std::uint64_t PictureCoreImpl::GetMemorySize() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::uint64_t bytes = HistoryBytes();
    if (preview_)
        bytes += EffectRunner::FrameBytes(*preview_);
    for (const WarpFrame& kept : runWarp_.frames)
        if (kept.frame && kept.frame != preview_)
            bytes += EffectRunner::FrameBytes(*kept.frame);
    // Masks are shared by the states a stroke did not change: each counts once.
    std::set<const Proc::IDataVideo*> masks;
    for (const SessionState& state : states_) {
        if (state.mask && masks.insert(state.mask.get()).second)
            bytes += EffectRunner::FrameBytes(*state.mask);
        // Shape pictures too are shared by the states that hold them unchanged.
        for (const StateShape& shape : state.shapes) {
            if (shape.frame && masks.insert(shape.frame.get()).second)
                bytes += EffectRunner::FrameBytes(*shape.frame);
        }
    }
    return bytes;
}

// --- memory budget

const boost::intrusive_ptr<Proc::IDataVideo>& PictureCoreImpl::FrameAt(std::size_t index) const
{
    SessionState& state = states_[index];
    if (!state.frame)
        state.frame = SessionStore::ReadState(sessionFolder_, runner_, state.id,
                                              static_cast<PixFmt>(state.settings.GetGeneralSettings().GetPixFmt()));
    return state.frame;
}

std::uint64_t PictureCoreImpl::HistoryBytes() const
{
    // A state that changed no pixels shares its frame with the one before: each counts once.
    std::uint64_t bytes = 0;
    std::set<const Proc::IDataVideo*> frames;
    for (const SessionState& state : states_) {
        if (state.frame && frames.insert(state.frame.get()).second)
            bytes += EffectRunner::FrameBytes(*state.frame);
    }
    return bytes;
}

std::size_t PictureCoreImpl::NextToEvict() const
{
    if (HistoryBytes() <= historyBudget_)
        return states_.size();
    // The original, the newest state, the current one and a painting run's base stay.
    for (std::size_t i = 1; i + 1 < states_.size(); ++i) {
        if (states_[i].frame && i != position_ && !(painting_ && i == runBase_))
            return i;
    }
    return states_.size();
}

void PictureCoreImpl::TrimHistory()
{
    std::uint64_t slack = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (NextToEvict() == states_.size())
            return;
        const boost::intrusive_ptr<Proc::IDataVideo>& current = states_[position_].frame;
        slack = current ? EffectRunner::FrameBytes(*current) : 0;
    }
    spiller_.Request();
    // The current frame may stay over the budget until the spiller sets an older one aside; a
    // change that comes while it is further behind waits, so that memory stays bounded however
    // fast the changes come.
    spiller_.WaitUntil([this, slack] {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        return HistoryBytes() <= historyBudget_ + slack || NextToEvict() == states_.size();
    });
}

void PictureCoreImpl::SpillPastBudget()
{
    // Session writes write the same files: the spill waits for them, on its own thread.
    std::lock_guard<std::mutex> session(sessionMutex_);
    for (;;) {
        SessionState victim;
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            const std::size_t index = NextToEvict();
            if (index == states_.size())
                return;
            victim = states_[index];
        }
        try {
            SessionStore::WriteState(sessionFolder_, runner_, victim);
        } catch (...) {
            // Nothing is lost: the pixels stay in memory, over the budget.
            LOG(WARNING) << "The history keeps state " << victim.id
                         << " in memory: " << boost::current_exception_diagnostic_information();
            return;
        }
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            for (SessionState& state : states_) {
                if (state.id == victim.id && state.frame == victim.frame)
                    state.frame.reset();
            }
        }
        // The victim's copy still holds the pixels: they leave memory here.
        victim = SessionState();
        spiller_.Progress();
    }
}

} // namespace Zantro::PictureCore::Internal
