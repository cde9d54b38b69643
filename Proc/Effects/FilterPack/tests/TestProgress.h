#pragma once

// A progress controller for the max-flow tests: records what it is told and, when asked to,
// answers a stop request from a given poll on, from any thread.

#include <CoreIface/IProgressController.h>
#include <CoreIface/RefCounted.h>

#include <atomic>
#include <limits>

namespace Zantro::Proc::GridGraph::Testing {

class TestProgress final : public RefCounted<Core::IProgressController>
{
public:
    // Stops from poll number stopAt (counted from 0) on.
    explicit TestProgress(long long stopAt = std::numeric_limits<long long>::max()) : stopAt_(stopAt) {}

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
        if (poll == stopAt_)
            reportsAtStop_ = reports_.load();
        return poll >= stopAt_;
    }

    // How often the run asked whether to stop.
    long long Polls() const { return polls_; }

    long long Maximum() const { return maximum_; }
    long long Progress() const { return progress_; }
    // IncProgress calls in all, and before the first stop answer (-1 before it was given).
    long long Reports() const { return reports_; }
    long long ReportsAtStop() const { return reportsAtStop_; }

private:
    const long long stopAt_;
    mutable std::atomic<long long> polls_{0};
    std::atomic<long long> maximum_{-1};
    std::atomic<long long> progress_{0};
    std::atomic<long long> reports_{0};
    mutable std::atomic<long long> reportsAtStop_{-1};
};

} // namespace Zantro::Proc::GridGraph::Testing
