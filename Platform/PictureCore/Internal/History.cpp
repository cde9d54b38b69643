#include "History.h"

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/PictureCoreException.h>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <algorithm>
#include <set>

#include <unistd.h>

namespace Zantro::PictureCore::Internal {

namespace {

[[noreturn]] void ThrowHistory(const std::string& what)
{
    throw PictureCoreException() << TagDescription(what) << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_HISTORY);
}

} // namespace

History::History(const EffectRunner& frames, std::mutex& sessionMutex, std::uint64_t budget)
    : frames_(frames), sessionMutex_(sessionMutex), givenBudget_(budget)
{}

std::uint64_t History::BudgetFor(std::uint64_t given, std::uint64_t frameBytes)
{
    if (given != 0)
        return given;
    std::uint64_t most = MAX_BUDGET;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        most = std::min(most, std::uint64_t(pages) * std::uint64_t(pageSize) / 8);
    return std::min(most, std::max(MIN_BUDGET, KEPT_FRAMES * frameBytes));
}

void History::MoveTo(std::size_t index)
{
    // One lock for both: the spiller never sets aside the state the position moves to.
    std::lock_guard<std::mutex> lock(mutex_);
    LoadedFrame(index);
    LoadedMask(index);
    position_ = index;
}

std::size_t History::IndexOf(int position) const
{
    if (position == IPictureCoreDrawer::POSITION_CURRENT)
        return position_;
    if (position < 0 || std::size_t(position) >= states_.size())
        ThrowHistory("No history position " + std::to_string(position));
    return std::size_t(position);
}

void History::Push(std::size_t base, SessionState state)
{
    std::lock_guard<std::mutex> lock(mutex_);
    HoldDroppedLocked(base + 1);
    states_.erase(states_.begin() + std::ptrdiff_t(base) + 1, states_.end());
    states_.push_back(std::move(state));
    position_ = states_.size() - 1;
    ForgetDroppedLocked();
}

void History::TruncateAfter(std::size_t index)
{
    std::lock_guard<std::mutex> lock(mutex_);
    LoadedMask(index);
    HoldDroppedLocked(index + 1);
    states_.erase(states_.begin() + std::ptrdiff_t(index) + 1, states_.end());
    position_ = index;
    ForgetDroppedLocked();
}

void History::Restore(std::vector<SessionState> states, std::size_t position, bool fromFolder)
{
    std::lock_guard<std::mutex> lock(mutex_);
    states_ = std::move(states);
    position_ = position;
    onDisk_.clear();
    masksOnDisk_.clear();
    setAside_.clear();
    reference_ = StateSpill::Base();
    if (fromFolder) {
        for (const SessionState& state : states_)
            onDisk_.insert(state.id);
    }
    for (const SessionState& state : states_)
        nextId_ = std::max({nextId_, state.id + 1, state.maskId + 1});
    const SessionState& first = states_.front();
    const Conf::FrameInfo& info = first.settings.GetGeneralSettings().GetFrameInfo();
    budget_ = BudgetFor(givenBudget_, first.frame ? EffectRunner::FrameBytes(*first.frame)
                                                  : std::uint64_t(info.width) * info.height * 4);
}

boost::intrusive_ptr<Proc::IDataVideo>& History::LoadedFrame(std::size_t index) const
{
    SessionState& state = states_[index];
    if (state.frame)
        return state.frame;
    state.frame = SessionStore::ReadState(folder_, frames_, state.id,
                                          static_cast<PixFmt>(state.settings.GetGeneralSettings().GetPixFmt()),
                                          [this](std::uint64_t id) { return SourceLocked(id); });
    return state.frame;
}

SessionStore::StateSource History::SourceLocked(std::uint64_t id) const
{
    using Source = SessionStore::StateSource;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const SessionState& state = states_[i];
        if (state.id != id)
            continue;
        // The opened image stays in memory once read.
        if (state.frame || i == 0)
            return {Source::MEMORY, i == 0 ? LoadedFrame(0) : state.frame};
        if (reference_.frame && reference_.id == id)
            return {Source::MEMORY, reference_.frame};
        if (setAside_.count(id) != 0)
            return {Source::SET_ASIDE, nullptr};
        // Its file is the session's, never one an earlier process may have left under its id.
        if (onDisk_.count(id) != 0)
            return {Source::SESSION, nullptr};
        break;
    }
    return {};
}

std::vector<StateSpill::Base> History::BasesLocked(std::size_t index) const
{
    std::vector<StateSpill::Base> bases;
    if (index == 0)
        return bases;
    // Reading the opened image back costs nothing: first, so that it wins a tie.
    if (states_.front().frame)
        bases.push_back({states_.front().id, states_.front().frame});
    for (std::size_t i = index - 1; i > 0; --i) {
        const SessionState& state = states_[i];
        const boost::intrusive_ptr<Proc::IDataVideo> frame = state.frame                 ? state.frame
                                                             : reference_.id == state.id ? reference_.frame
                                                                                         : nullptr;
        if (!frame)
            continue;
        // Only a state whose own read is known and short: one read from the session's PNG, or
        // still to be written, is not taken.
        const auto chain = setAside_.find(state.id);
        if (chain != setAside_.end() && chain->second.links < SessionStore::MAX_LINKS &&
            chain->second.work <= CHAIN_FRAMES * EffectRunner::FrameBytes(*frame))
            bases.push_back({state.id, frame});
        break;
    }
    return bases;
}

void History::HoldDroppedLocked(std::size_t from)
{
    for (Transaction& transaction : transactions_) {
        for (SessionState& copy : transaction.states) {
            for (std::size_t i = from; i < states_.size(); ++i) {
                if (copy.id != states_[i].id)
                    continue;
                if (!copy.frame)
                    copy.frame = LoadedFrame(i);
                if (copy.maskId != 0 && !copy.mask)
                    copy.mask = LoadedMask(i);
                // Its files may be gone by the time a rollback lists it again: it is written anew.
                onDisk_.erase(copy.id);
                setAside_.erase(copy.id);
                const bool maskListed =
                    std::any_of(states_.begin(), states_.begin() + std::ptrdiff_t(from),
                                [&copy](const SessionState& kept) { return kept.maskId == copy.maskId; });
                if (!maskListed)
                    masksOnDisk_.erase(copy.maskId);
            }
        }
    }
}

void History::ForgetDroppedLocked()
{
    if (!reference_.frame)
        return;
    for (const SessionState& state : states_) {
        if (state.id == reference_.id)
            return;
    }
    reference_ = StateSpill::Base();
}

const boost::intrusive_ptr<Proc::IDataVideo>& History::LoadedMask(std::size_t index) const
{
    SessionState& state = states_[index];
    if (state.mask || state.maskId == 0)
        return state.mask;
    const boost::intrusive_ptr<Proc::IDataVideo> mask = SessionStore::ReadMask(
        folder_, frames_, state.maskId,
        state.frame ? state.frame->GetFrameInfo() : state.settings.GetGeneralSettings().GetFrameInfo());
    // The states that share the mask share it in memory again.
    for (SessionState& other : states_) {
        if (other.maskId == state.maskId && !other.mask)
            other.mask = mask;
    }
    return state.mask;
}

boost::intrusive_ptr<Proc::IDataVideo> History::MaskAt(std::size_t index) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return LoadedMask(index);
}

void History::SetMask(std::size_t index, boost::intrusive_ptr<Proc::IDataVideo> mask, std::uint64_t maskId)
{
    std::lock_guard<std::mutex> lock(mutex_);
    states_[index].mask = std::move(mask);
    states_[index].maskId = maskId;
}

boost::intrusive_ptr<Proc::IDataVideo> History::FrameAt(std::size_t index) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return LoadedFrame(index);
}

boost::intrusive_ptr<Proc::IDataVideo> History::InMemory(std::size_t index) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return states_[index].frame;
}

std::vector<SessionState> History::Snapshot() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return states_;
}

SessionStore::Held History::Held() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    SessionStore::Held held;
    const auto hold = [this, &held](const std::vector<SessionState>& states) {
        for (const SessionState& state : states) {
            if (onDisk_.count(state.id) != 0)
                held.states.insert(state.id);
            // A restored state's mask may be read back from the session's PNG, which the history
            // does not track: every mask listed is held.
            if (state.maskId != 0)
                held.masks.insert(state.maskId);
        }
    };
    hold(states_);
    for (const Transaction& transaction : transactions_)
        hold(transaction.states);
    return held;
}

void History::Keep(std::optional<std::size_t> index)
{
    std::lock_guard<std::mutex> lock(mutex_);
    kept_ = index;
}

std::uint64_t History::MemoryBytes() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return MemoryBytesLocked();
}

std::uint64_t History::MemoryBytesLocked() const
{
    // A state that changed no pixels shares its frame with the one before, and one that changed
    // no selection its mask: each counts once.
    std::uint64_t bytes = 0;
    std::set<const Proc::IDataVideo*> frames;
    const auto count = [&bytes, &frames](const Proc::IDataVideo* frame) {
        if (frame && frames.insert(frame).second)
            bytes += EffectRunner::FrameBytes(*frame);
    };
    const auto countStates = [&count](const std::vector<SessionState>& states) {
        for (const SessionState& state : states) {
            count(state.frame.get());
            count(state.mask.get());
        }
    };
    countStates(states_);
    count(reference_.frame.get());
    // What open transactions hold for the states they would bring back.
    for (const Transaction& transaction : transactions_)
        countStates(transaction.states);
    return bytes;
}

bool History::StaysLocked(std::size_t index) const
{
    return index == 0 || index + 1 == states_.size() || index == position_ || kept_ == index;
}

std::size_t History::NextToEvictLocked() const
{
    if (MemoryBytesLocked() <= budget_)
        return states_.size();
    for (std::size_t i = 1; i + 1 < states_.size(); ++i) {
        if ((states_[i].frame || states_[i].mask) && !StaysLocked(i))
            return i;
    }
    return states_.size();
}

void History::Trim()
{
    std::uint64_t slack = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (NextToEvictLocked() == states_.size())
            return;
        const boost::intrusive_ptr<Proc::IDataVideo>& current = states_[position_].frame;
        slack = current ? EffectRunner::FrameBytes(*current) : 0;
    }
    spiller_.Request();
    // The current frame may stay over the budget until the spiller sets an older one aside; a
    // change that comes while it is further behind waits.
    spiller_.WaitUntil([this, slack] {
        std::lock_guard<std::mutex> lock(mutex_);
        return MemoryBytesLocked() <= budget_ + slack || NextToEvictLocked() == states_.size();
    });
}

void History::SpillPastBudget()
{
    // Session writes write the same files: the spill waits for them, on its own thread.
    std::lock_guard<std::mutex> session(sessionMutex_);
    for (;;) {
        SessionState victim;
        // Most edits leave most of the opened image, or of the state before, as it was: the file
        // holds what they changed.
        std::vector<StateSpill::Base> bases;
        // What reading back each base costs; the opened image: nothing.
        std::map<std::uint64_t, Chain> baseChains;
        bool written = false, maskWritten = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const std::size_t index = NextToEvictLocked();
            if (index == states_.size()) {
                // Nothing else to set aside: the reference goes too.
                if (MemoryBytesLocked() > budget_)
                    reference_ = StateSpill::Base();
                return;
            }
            victim.id = states_[index].id;
            victim.frame = states_[index].frame;
            victim.mask = states_[index].mask;
            victim.maskId = states_[index].maskId;
            written = !victim.frame || onDisk_.count(victim.id) != 0;
            maskWritten = !victim.mask || masksOnDisk_.count(victim.maskId) != 0;
            if (!written)
                bases = BasesLocked(index);
            for (const StateSpill::Base& base : bases) {
                const auto chain = setAside_.find(base.id);
                baseChains[base.id] =
                    chain != setAside_.end() && base.id != states_.front().id ? chain->second : Chain();
            }
        }
        Chain chain;
        try {
            if (!written) {
                const StateSpill::Written file = SessionStore::WriteState(folder_, frames_, victim, bases);
                const Chain before = file.base != 0 ? baseChains[file.base] : Chain();
                chain = {before.links + 1, before.work + file.work};
            }
            if (!maskWritten)
                SessionStore::WriteMask(folder_, *victim.mask, victim.maskId);
        } catch (...) {
            // Nothing is lost: the pixels stay in memory, over the budget.
            LOG(WARNING) << "The history keeps state " << victim.id
                         << " in memory: " << boost::current_exception_diagnostic_information();
            return;
        }
        // The reference it replaces leaves memory once the history's lock is let go.
        StateSpill::Base released;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (victim.frame)
                onDisk_.insert(victim.id);
            if (!written) {
                setAside_[victim.id] = chain;
                released = std::move(reference_);
                reference_ = {victim.id, victim.frame};
                ForgetDroppedLocked();
            }
            if (victim.mask)
                masksOnDisk_.insert(victim.maskId);
            // The states let go of the victim's pixels and mask, but for a mask shared with a state
            // that keeps its own (`keepsMask` of its index).
            const auto release = [&victim](std::vector<SessionState>& states, std::size_t first,
                                           const auto& keepsMask) {
                for (std::size_t i = first; i < states.size(); ++i) {
                    SessionState& state = states[i];
                    if (victim.frame && state.id == victim.id && state.frame == victim.frame)
                        state.frame.reset();
                    if (victim.mask && state.mask == victim.mask && !keepsMask(i))
                        state.mask.reset();
                }
            };
            release(states_, 0, [this](std::size_t i) { return StaysLocked(i); });
            // An open transaction lets go of them too, but for the opened image's: they wait in
            // their files while the state is in the list, and come back into it before the state
            // leaves the list or the transaction is rolled back to it.
            for (Transaction& transaction : transactions_)
                release(transaction.states, 1, [](std::size_t) { return false; });
        }
        // The victim's copy still holds the pixels: they leave memory here.
        victim = SessionState();
        released = StateSpill::Base();
        bases.clear();
        baseChains.clear();
        spiller_.Progress();
    }
}

void History::BeginTransaction()
{
    std::lock_guard<std::mutex> lock(mutex_);
    transactions_.push_back({states_, position_});
}

bool History::CommitTransaction()
{
    std::size_t base = 0;
    {
        // The spiller changes what the transactions hold.
        std::lock_guard<std::mutex> lock(mutex_);
        if (transactions_.empty())
            ThrowHistory("No undo transaction is open to commit");
        base = transactions_.back().position;
        const bool sameBase = base < states_.size() && states_[base].id == transactions_.back().states[base].id;
        transactions_.pop_back();
        if (!transactions_.empty() || !sameBase || position_ <= base + 1)
            return false;
    }
    // The last state stands for all: its pixels and selection are the transaction's outcome.
    SessionState merged;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Its file may have been written against the states that go: it is written again when
        // it leaves memory.
        LoadedFrame(position_);
        if (setAside_.erase(states_[position_].id) != 0)
            onDisk_.erase(states_[position_].id);
        merged = states_[position_];
    }
    merged.settings.SetFrameIndex(unsigned(base));
    Push(base, std::move(merged));
    return true;
}

void History::RollbackTransaction()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (transactions_.empty())
        ThrowHistory("No undo transaction is open to roll back");
    // The state it returns to has its pixels and mask in memory, read back while it is still
    // listed; one that left the list kept them in the transaction.
    SessionState& current = transactions_.back().states[transactions_.back().position];
    for (std::size_t i = 0; i < states_.size() && (!current.frame || (current.maskId != 0 && !current.mask)); ++i) {
        if (states_[i].id == current.id) {
            current.frame = LoadedFrame(i);
            current.mask = LoadedMask(i);
        }
    }
    states_ = std::move(transactions_.back().states);
    position_ = transactions_.back().position;
    transactions_.pop_back();
    ForgetDroppedLocked();
}

} // namespace Zantro::PictureCore::Internal
