/*
 * Lends one job a background thread, steered by flags and a step counter under a single mutex. A
 * request raises the wanted flag and wakes the loop, which lowers it, runs the job unlocked and
 * counts a step when the run ends. Waiters test their own condition, then sleep until the counter
 * moves or the object stops.
 */
#include "HistorySpiller.h"

#include <CoreIface/Logging.h>

#include <boost/exception/diagnostic_information.hpp>

#include <glog/logging.h>

namespace Zantro::PictureCore::Internal {

HistorySpiller::HistorySpiller(std::function<void()> job) : job_(std::move(job)) {}

HistorySpiller::~HistorySpiller()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    progress_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void HistorySpiller::Request()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wanted_ = true;
        if (!thread_.joinable())
            thread_ = std::thread(&HistorySpiller::Loop, this);
    }
    wake_.notify_one();
}

void HistorySpiller::WaitUntil(const std::function<bool()>& enough)
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Taken before the unlock, so that a step counted while `enough` runs makes the wait below
        // return at once instead of being missed.
        const std::uint64_t seen = steps_;
        const bool idle = !wanted_ && !running_;
        lock.unlock();
        if (enough() || idle)
            return;
        lock.lock();
        progress_.wait(lock, [this, seen] { return steps_ != seen || stop_; });
        if (stop_)
            return;
    }
}

void HistorySpiller::Progress()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++steps_;
    }
    progress_.notify_all();
}

void HistorySpiller::Loop()
{
    VLOG(Core::LOG_LIFECYCLE) << "History spiller thread started";
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return wanted_ || stop_; });
        if (stop_)
            break;
        wanted_ = false;
        running_ = true;
        lock.unlock();
        // An exception leaving the thread's function would end the process; caught here, the run
        // still counts as ended and wakes the waiters.
        try {
            job_();
        } catch (...) {
            LOG(ERROR) << "The history could not set states aside: "
                       << boost::current_exception_diagnostic_information();
        }
        lock.lock();
        running_ = false;
        ++steps_;
        progress_.notify_all();
    }
    VLOG(Core::LOG_LIFECYCLE) << "History spiller thread stopped";
}

} // namespace Zantro::PictureCore::Internal
