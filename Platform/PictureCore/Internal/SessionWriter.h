#pragma once

#include "SessionStore.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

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
    ~SessionWriter();
    SessionWriter(const SessionWriter&) = delete;
    SessionWriter& operator=(const SessionWriter&) = delete;

    void Submit(SessionData data);
    // Blocks until every snapshot submitted so far is written; rethrows the last write's failure.
    void Flush();

private:
    void Loop();
    SessionStore::Held Kept() const;

    const std::function<void(const SessionData&, const Held&)> write_;
    const Held held_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::optional<SessionData> waiting_;
    bool writing_ = false;
    bool stop_ = false;
    std::exception_ptr failure_;
    std::thread thread_;
};

} // namespace Zantro::PictureCore::Internal
