/*
 * Passes session snapshots through a single slot: Submit fills it, WriteWaiting empties it on the
 * thread and writes, and Flush reports how the last write ended.
 */
#include "SessionWriter.h"

#include <boost/exception/diagnostic_information.hpp>

#include <glog/logging.h>

namespace Zantro::PictureCore::Internal {

SessionWriter::SessionWriter(std::function<void(const SessionData&, const Held&)> write, Held held)
    : write_(std::move(write)), held_(std::move(held))
{}

void SessionWriter::Submit(SessionData data)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_ = std::move(data);
    }
    // Every post writes whatever waits when it runs; one that finds nothing left does nothing.
    thread_.Post([this] { WriteWaiting(); });
}

void SessionWriter::Flush()
{
    thread_.WaitIdle();
    std::lock_guard<std::mutex> lock(mutex_);
    if (failure_)
        std::rethrow_exception(failure_);
}

void SessionWriter::WriteWaiting()
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (!waiting_)
        return;
    const SessionData data = std::move(*waiting_);
    // A moved-from optional still holds a value: without this the next post would write an emptied
    // snapshot.
    waiting_.reset();
    // The write calls back into Kept, which locks the same mutex and would deadlock.
    lock.unlock();
    std::exception_ptr failure;
    try {
        write_(data, [this] { return Kept(); });
    } catch (...) {
        LOG(ERROR) << "The session could not be saved: " << boost::current_exception_diagnostic_information();
        failure = std::current_exception();
    }
    lock.lock();
    // Null after a success, which clears an earlier failure; Flush leaves it set, so it rethrows
    // until another write ends.
    failure_ = failure;
}

SessionStore::Held SessionWriter::Kept() const
{
    // Called before locking, so that no lock it takes is acquired under mutex_.
    SessionStore::Held kept = held_();
    std::lock_guard<std::mutex> lock(mutex_);
    if (waiting_) {
        for (const SessionState& state : waiting_->states) {
            kept.states.insert(state.id);
            if (state.maskId != 0)
                kept.masks.insert(state.maskId);
        }
    }
    return kept;
}

} // namespace Zantro::PictureCore::Internal
