#include "SessionWriter.h"

#include <boost/exception/diagnostic_information.hpp>

#include <glog/logging.h>

namespace Zantro::PictureCore::Internal {

SessionWriter::SessionWriter(std::function<void(const SessionData&, const Held&)> write, Held held)
    : write_(std::move(write)), held_(std::move(held))
{}

SessionWriter::~SessionWriter()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void SessionWriter::Submit(SessionData data)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_ = std::move(data);
        if (!thread_.joinable())
            thread_ = std::thread(&SessionWriter::Loop, this);
    }
    wake_.notify_one();
}

void SessionWriter::Flush()
{
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return !waiting_ && !writing_; });
    if (failure_)
        std::rethrow_exception(failure_);
}

void SessionWriter::Loop()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_ || stop_; });
        if (!waiting_)
            break;
        const SessionData data = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;
        lock.unlock();
        std::exception_ptr failure;
        try {
            write_(data, [this] { return Kept(); });
        } catch (...) {
            LOG(ERROR) << "The session could not be saved: " << boost::current_exception_diagnostic_information();
            failure = std::current_exception();
        }
        lock.lock();
        writing_ = false;
        failure_ = failure;
        done_.notify_all();
    }
}

SessionStore::Held SessionWriter::Kept() const
{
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
