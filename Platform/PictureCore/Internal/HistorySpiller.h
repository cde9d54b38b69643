#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Zantro::PictureCore::Internal {

// Runs the history's spill job on a thread of its own, so that an edit past the memory budget
// never waits for the disk. Requests that come while a run is under way fold into one more run.
// The thread starts with the first request; destruction waits for the run in progress.
class HistorySpiller
{
public:
    explicit HistorySpiller(std::function<void()> job);
    ~HistorySpiller();
    HistorySpiller(const HistorySpiller&) = delete;
    HistorySpiller& operator=(const HistorySpiller&) = delete;

    void Request();

private:
    void Loop();

    const std::function<void()> job_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool wanted_ = false;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace Zantro::PictureCore::Internal
