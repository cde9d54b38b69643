/*
 * Passes jobs to one worker thread through a single slot guarded by mutex_: Post fills the slot
 * and wakes the worker, and Loop empties it and runs the job with the mutex released. stop_ ends
 * the loop, and idle_ wakes WaitIdle once slot and worker are both empty.
 */
#include "LatestJobThread.h"

#include <boost/exception/diagnostic_information.hpp>

#include <glog/logging.h>

namespace Zantro::PictureCore::Internal {

LatestJobThread::LatestJobThread(AtEnd atEnd) : atEnd_(atEnd) {}

LatestJobThread::~LatestJobThread()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        if (atEnd_ == AtEnd::DropWaiting)
            pending_ = nullptr;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void LatestJobThread::Post(std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ = std::move(job);
        // Started under the lock, so two first posts cannot both start a thread; the new Loop
        // waits for mutex_ until this block ends.
        if (!thread_.joinable())
            thread_ = std::thread(&LatestJobThread::Loop, this);
    }
    wake_.notify_one();
}

void LatestJobThread::WaitIdle()
{
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return (!pending_ && !running_) || stop_; });
}

void LatestJobThread::Loop()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stop_; });
        // Once destruction begins, a job posted by the one under way is dropped too.
        if (!pending_ || (stop_ && atEnd_ == AtEnd::DropWaiting))
            break;
        std::function<void()> job = std::move(pending_);
        // A moved-from std::function has an unspecified state, and the waits need pending_ to test
        // as empty.
        pending_ = nullptr;
        running_ = true;
        lock.unlock();
        try {
            job();
        } catch (...) {
            LOG(WARNING) << "A job beside the window failed: " << boost::current_exception_diagnostic_information();
        }
        // The job's captures go before a waiter learns it is done.
        job = nullptr;
        lock.lock();
        running_ = false;
        if (!pending_)
            idle_.notify_all();
    }
    idle_.notify_all();
}

} // namespace Zantro::PictureCore::Internal
