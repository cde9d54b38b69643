#pragma once

// A progress controller for the max-flow tests: records what it is told and, when asked to,
// answers a stop request from a given poll or a given progress on, from any thread.

#include <CoreIface/IProgressController.h>
#include <CoreIface/RefCounted.h>

#include <atomic>
#include <limits>

namespace Zantro::Proc::GridGraph::Testing {

class TestProgress final : public RefCounted<Core::IProgressController>
{
public:
    // Stops from poll number stopAt (counted from 0) on, or once the progress reaches
    // stopAtProgress: how often workers poll as they wait for each other depends on the
    // scheduler, while every run passes through each progress.
    explicit TestProgress(long long stopAt = std::numeric_limits<long long>::max(),
                          long long stopAtProgress = std::numeric_limits<long long>::max())
        : stopAt_(stopAt), stopAtProgress_(stopAtProgress)
    {}

    void Notify(NotifyEvent) override {}
    void SetMaximum(long long maximum) override { maximum_ = maximum; }
    void SetProgress(long long progress) override { progress_ = progress; }
    void IncProgress(long long delta) override
    {
        progress_ += delta;
        ++reports_;
    }
    bool CheckForStop() const override
    {
        const long long poll = polls_.fetch_add(1);
        const bool stop = poll >= stopAt_ || progress_ >= stopAtProgress_;
        long long first = -1;
        if (stop && pollAtStop_.compare_exchange_strong(first, poll))
            reportsAtStop_ = reports_.load();
        return stop;
    }

    // How often the run asked whether to stop.
    long long Polls() const { return polls_; }

    long long Maximum() const { return maximum_; }
    long long Progress() const { return progress_; }
    // IncProgress calls in all, and before the first stop answer (-1 before it was given).
    long long Reports() const { return reports_; }
    long long ReportsAtStop() const { return reportsAtStop_; }
    // The poll first answered with a stop (-1 before it was given).
    long long PollAtStop() const { return pollAtStop_; }

private:
    const long long stopAt_;
    const long long stopAtProgress_;
    mutable std::atomic<long long> polls_{0};
    std::atomic<long long> maximum_{-1};
    std::atomic<long long> progress_{0};
    std::atomic<long long> reports_{0};
    mutable std::atomic<long long> reportsAtStop_{-1};
    mutable std::atomic<long long> pollAtStop_{-1};
};

} // namespace Zantro::Proc::GridGraph::Testing
