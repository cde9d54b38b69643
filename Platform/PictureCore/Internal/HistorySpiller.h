#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace Zantro::PictureCore::Internal {

// Runs the history's spill job on a thread of its own, so that an edit past the memory budget
// need not wait for the disk. Requests that come while a run is under way fold into one more run.
// The thread starts with the first request; destruction waits for the run in progress.
class HistorySpiller
{
public:
    explicit HistorySpiller(std::function<void()> job);
    ~HistorySpiller();
    HistorySpiller(const HistorySpiller&) = delete;
    HistorySpiller& operator=(const HistorySpiller&) = delete;

    void Request();
    // Blocks until `enough` holds, looking again after each step the job reports and at the end
    // of each run; returns as well once no run is under way or wanted. Call without holding
    // anything the job locks: `enough` may lock what it needs.
    void WaitUntil(const std::function<bool()>& enough);
    // Called by the job after each step, so that waiters look again.
    void Progress();

private:
    void Loop();

    const std::function<void()> job_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable progress_;
    // Steps reported and runs ended so far.
    std::uint64_t steps_ = 0;
    bool wanted_ = false;
    bool running_ = false;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace Zantro::PictureCore::Internal
