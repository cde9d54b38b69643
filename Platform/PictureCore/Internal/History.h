#pragma once

#include "EffectRunner.h"
#include "HistorySpiller.h"
#include "SessionStore.h"

#include <CoreIface/IoPath.h>
#include <ProcIface/IDataVideo.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace Zantro::PictureCore::Internal {

// The engine's history: its states (each with its whole frame and selection mask, so that undo
// and redo restore exact pixels and selections), the position, the open undo transactions and the
// memory budget, which counts frames and masks alike. Past the budget the oldest frames and masks
// wait in the session folder's files, written on the spiller's thread; a mask shared by states is
// written once; a state is written against the opened image or against the state before it,
// which the history keeps in memory until the next is written. The original's frame and mask, the
// current state's, the newest state's and a painting run's base's stay in memory.
//
// Locking. The engine calls every member with its own lock held, except Trim. The history's lock
// guards the list against the spiller and each state's `frame`, `mask` and `maskId`: the engine
// reads pixels only through FrameAt, InMemory and Snapshot, and masks other than the current
// state's only through MaskAt; it changes a mask in the list only through SetMask. The other
// fields of a state are the engine's, changed only under its lock; the spiller reads a state's
// ids, frame and mask only. Order: the session lock, the engine's lock, the history's lock, the
// spiller's own (a leaf).
class History
{
public:
    // `budget` 0: BudgetFor the first state's frame. The spiller takes `sessionMutex` around its
    // writes, so that they never race a session write over the same files.
    History(const EffectRunner& frames, std::mutex& sessionMutex, std::uint64_t budget);

    // The memory budget of a history of frames of `frameBytes` each: `given` unless it is 0; else
    // room for KEPT_FRAMES of them and at least MIN_BUDGET, within an eighth of the machine's
    // memory and MAX_BUDGET, so that the process stays within about 2 GB with a camera photo.
    static std::uint64_t BudgetFor(std::uint64_t given, std::uint64_t frameBytes);
    static constexpr std::uint64_t KEPT_FRAMES = 8;
    static constexpr std::uint64_t MIN_BUDGET = std::uint64_t(256) << 20;
    static constexpr std::uint64_t MAX_BUDGET = std::uint64_t(1) << 30;
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    // The folder of the state files; set once, before the first state.
    void SetFolder(const ioPath& folder) { folder_ = folder; }

    std::size_t Size() const { return states_.size(); }
    std::size_t Position() const { return position_; }
    // Moves to `index` once its pixels and mask are in memory: a state that cannot be read back leaves
    // the position as it was (and throws).
    void MoveTo(std::size_t index);
    // The index of `position` (IPictureCoreDrawer::POSITION_CURRENT: the current one); throws
    // outside 0..N.
    std::size_t IndexOf(int position) const;
    // A state's fields other than its pixels.
    SessionState& operator[](std::size_t index) { return states_[index]; }
    const SessionState& operator[](std::size_t index) const { return states_[index]; }
    SessionState& Current() { return states_[position_]; }
    const SessionState& Current() const { return states_[position_]; }
    const std::vector<SessionState>& States() const { return states_; }

    // Makes `state` the newest entry after `base`, dropping what followed `base`.
    void Push(std::size_t base, SessionState state);
    // Drops the states after `index`, which becomes the current one; throws, changing nothing,
    // when its mask cannot be read back.
    void TruncateAfter(std::size_t index);
    // A restored session's (or an opened image's) states; the first sizes the budget. `fromFolder`:
    // they were read from the folder, whose files of them hold their pixels.
    void Restore(std::vector<SessionState> states, std::size_t position, bool fromFolder);
    // A new id for a state or a mask.
    std::uint64_t NewId() { return nextId_++; }

    // The pixels of the state at `index`, read back from its file when they had left memory.
    boost::intrusive_ptr<Proc::IDataVideo> FrameAt(std::size_t index) const;
    // Its pixels when they are in memory; null when they wait in their file.
    boost::intrusive_ptr<Proc::IDataVideo> InMemory(std::size_t index) const;
    // The selection mask of the state at `index` (null: none), read back from its file when it
    // had left memory; throws IOExceptionVarnel when that file is damaged.
    boost::intrusive_ptr<Proc::IDataVideo> MaskAt(std::size_t index) const;
    void SetMask(std::size_t index, boost::intrusive_ptr<Proc::IDataVideo> mask, std::uint64_t maskId);
    // A copy of every state, for a session write; a mask that had left memory is null there, its
    // id kept.
    std::vector<SessionState> Snapshot() const;
    // The states whose pixels the history may read back from their files, and the masks, of
    // those it lists and those its open transactions would list again: a session write keeps
    // their files, whatever its snapshot lists.
    SessionStore::Held Held() const;

    // The state whose pixels stay in memory while a painting run renders on them; none: no run.
    void Keep(std::optional<std::size_t> index);
    // Bytes the states' frames and masks hold in memory, with the reference's and what open
    // transactions hold; one shared by states counts once.
    std::uint64_t MemoryBytes() const;
    // Brings the history within its budget off the caller's thread: the spiller sets the oldest
    // frames and masks aside, and the caller waits while the history holds more than its current frame
    // beyond the budget, so that memory stays bounded however fast the edits come. Call without
    // the engine's lock.
    void Trim();

    void BeginTransaction();
    // Closes the innermost transaction; when it was the outermost and made more than one entry
    // on the state it began on, they become one. Whether the entries became one; throws without
    // an open transaction.
    bool CommitTransaction();
    // The history as the innermost transaction found it; throws without an open transaction.
    void RollbackTransaction();
    bool InTransaction() const { return !transactions_.empty(); }

private:
    // Call with the history's lock held.
    boost::intrusive_ptr<Proc::IDataVideo>& LoadedFrame(std::size_t index) const;
    const boost::intrusive_ptr<Proc::IDataVideo>& LoadedMask(std::size_t index) const;
    std::uint64_t MemoryBytesLocked() const;
    // Where the pixels of state `id` are, for reading a state set aside against it.
    SessionStore::StateSource SourceLocked(std::uint64_t id) const;
    // What the state at `index` may be written against: the opened image, and the nearest earlier
    // state whose pixels are at hand while its own read stays short.
    std::vector<StateSpill::Base> BasesLocked(std::size_t index) const;
    // Lets go of the reference once its state has left the list.
    void ForgetDroppedLocked();
    // Gives the open transactions back the pixels they let go of, of the states from `from` on,
    // before those leave the list: a rollback brings them back, and a session written meanwhile
    // removes the files of states no longer listed, so that they are written again once listed.
    // Throws when they cannot be read back.
    void HoldDroppedLocked(std::size_t from);
    // Whether the state at `index` keeps its frame and mask in memory.
    bool StaysLocked(std::size_t index) const;
    std::size_t NextToEvictLocked() const;
    // The spiller's job: the chosen states' files (and their masks') are written when they are
    // not on disk yet, then their pixels (and masks) are dropped.
    void SpillPastBudget();

    const EffectRunner& frames_;
    std::mutex& sessionMutex_;
    ioPath folder_;
    mutable std::mutex mutex_;
    // Readers that are const still read evicted pixels back into their state.
    mutable std::vector<SessionState> states_;
    std::size_t position_ = 0;
    std::uint64_t nextId_ = 1;
    const std::uint64_t givenBudget_;
    std::uint64_t budget_ = 0;
    std::optional<std::size_t> kept_;
    // The states whose pixels this history knows to be in their files: those read from the folder
    // and those it wrote. A file of another id may be left by an earlier process with other pixels.
    std::set<std::uint64_t> onDisk_;
    // The same for masks, by mask id: only those this history wrote.
    std::set<std::uint64_t> masksOnDisk_;
    // What reading back a state this history set aside costs: the files read and the bytes of
    // rows rebuilt, its bases' included (those in memory aside, as the opened image always is).
    struct Chain
    {
        std::size_t links = 0;
        std::uint64_t work = 0;
    };
    std::map<std::uint64_t, Chain> setAside_;
    // The pixels of the state set aside last, kept (and counted in the budget) until the next one
    // is written, so that it can be written against them: consecutive states mostly differ by
    // one edit.
    StateSpill::Base reference_;
    // A state is written against another only while reading it back rebuilds at most this many
    // frames' bytes beyond its own file.
    static constexpr std::uint64_t CHAIN_FRAMES = 2;

    // Open undo transactions, innermost last: the history as each found it. A state's pixels and
    // mask are held only while they are not in its files or the state has left the list.
    struct Transaction
    {
        std::vector<SessionState> states;
        std::size_t position = 0;
    };
    mutable std::vector<Transaction> transactions_;

    // Last: destroyed first, so its thread has stopped before anything it uses goes.
    HistorySpiller spiller_{[this] {
        SpillPastBudget();
    }};
};

} // namespace Zantro::PictureCore::Internal
