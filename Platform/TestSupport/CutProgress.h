#pragma once

#include <CoreIface/IProgressController.h>
#include <CoreIface/RefCounted.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Zantro::Testing {

// The window's progress display as the cuts beside the window report to it. Each graph cut
// announces its hundred steps once, on the thread it runs on, which then reads the marks; the
// max-flow's workers ask to stop from threads of their own. A cut that is not stopped asks twice
// more on its own thread once the workers are done: the second time, its mask is made. One cut
// can be held until released: in that last poll, or in its first, before the max-flow.
class CutProgress final : public RefCounted<Core::IProgressController>
{
public:
    enum class Hold
    {
        WhenTheMaskIsMade,
        BeforeTheMaxFlow
    };

    // Holds cut number `cut` (counted from 1).
    explicit CutProgress(int cut, Hold hold = Hold::WhenTheMaskIsMade) : holdCut_(cut), hold_(hold) {}

    void Notify(NotifyEvent) override {}
    void SetMaximum(long long maximum) override
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (maximum != 100)
            return;
        ++cuts_;
        cutThread_ = std::this_thread::get_id();
        workersAsked_ = false;
        pollsAfterWorkers_ = 0;
    }
    void SetProgress(long long) override {}
    void IncProgress(long long) override {}
    bool CheckForStop() const override
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (std::this_thread::get_id() != cutThread_) {
            workersAsked_ = true;
            return false;
        }
        if (hold_ == Hold::BeforeTheMaxFlow && !workersAsked_)
            HoldHere(lock);
        if (!workersAsked_ || ++pollsAfterWorkers_ != 2)
            return false;
        ++done_;
        doneCuts_.push_back(cuts_);
        if (hold_ == Hold::WhenTheMaskIsMade)
            HoldHere(lock);
        return false;
    }

    // Whether the cut came to where it is held.
    bool WaitHeld()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30), [this] { return held_; });
    }
    void Release()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    // Cuts begun, and cuts that made their mask.
    int Cuts() const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return cuts_;
    }
    int Done() const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return done_;
    }
    // Whether cut number `cut` made its mask.
    bool MadeItsMask(int cut) const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return std::find(doneCuts_.begin(), doneCuts_.end(), cut) != doneCuts_.end();
    }

private:
    void HoldHere(std::unique_lock<std::mutex>& lock) const
    {
        if (cuts_ != holdCut_ || held_)
            return;
        held_ = true;
        changed_.notify_all();
        changed_.wait_for(lock, std::chrono::seconds(30), [this] { return released_; });
    }

    const int holdCut_;
    const Hold hold_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    int cuts_ = 0;
    std::thread::id cutThread_;
    mutable bool workersAsked_ = false;
    mutable int pollsAfterWorkers_ = 0;
    mutable int done_ = 0;
    mutable std::vector<int> doneCuts_;
    mutable bool held_ = false;
    bool released_ = false;
};

} // namespace Zantro::Testing
