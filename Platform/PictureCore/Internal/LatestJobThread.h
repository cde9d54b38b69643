#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Zantro::PictureCore::Internal {

// Runs jobs one at a time on a thread of its own, beside the caller's. Only the newest job is
// worth doing: one posted while another waits takes its place. The thread starts with the first
// post; destruction waits for the job under way, then drops or runs the one waiting as `atEnd`
// says.
class LatestJobThread
{
public:
    enum class AtEnd
    {
        DropWaiting,
        FinishWaiting
    };

    explicit LatestJobThread(AtEnd atEnd);
    ~LatestJobThread();
    LatestJobThread(const LatestJobThread&) = delete;
    LatestJobThread& operator=(const LatestJobThread&) = delete;

    // A job that throws is logged and left: an owner that needs the failure catches it in the job.
    void Post(std::function<void()> job);
    // Blocks until no job waits or runs. Call without holding anything a job locks.
    void WaitIdle();

private:
    void Loop();

    const AtEnd atEnd_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::function<void()> pending_;
    bool running_ = false;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace Zantro::PictureCore::Internal
