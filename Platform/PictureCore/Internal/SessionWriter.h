#pragma once

#include "LatestJobThread.h"
#include "SessionStore.h"

#include <exception>
#include <functional>
#include <mutex>
#include <optional>

namespace Zantro::PictureCore::Internal {

// Writes session snapshots on a thread of its own, so that the caller pays only for the
// snapshot. One write runs at a time; a snapshot that comes while one is written replaces the
// one waiting, so the writes land in the order of their snapshots and the folder ends as the
// newest says. Destruction writes what waits first.
class SessionWriter
{
public:
    using Held = std::function<SessionStore::Held()>;
    // `write` is given what its clean-up keeps: what `held` names, and what the snapshot waiting
    // lists at the time it asks, whose write may read those files back.
    SessionWriter(std::function<void(const SessionData&, const Held&)> write, Held held);

    void Submit(SessionData data);
    // Blocks until every snapshot submitted so far is written; rethrows the last write's failure.
    void Flush();

private:
    void WriteWaiting();
    SessionStore::Held Kept() const;

    const std::function<void(const SessionData&, const Held&)> write_;
    const Held held_;
    // Guards the waiting snapshot and the failure; a leaf, never held while writing.
    mutable std::mutex mutex_;
    std::optional<SessionData> waiting_;
    std::exception_ptr failure_;
    // Last, so that it goes first: what waits is written while the rest is still there.
    LatestJobThread thread_{LatestJobThread::AtEnd::FinishWaiting};
};

} // namespace Zantro::PictureCore::Internal
