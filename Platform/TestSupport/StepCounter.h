#pragma once

#include <CoreIface/IProgressController.h>

#include <atomic>
#include <limits>

namespace Zantro::Testing {

// Counts the steps a piece of work reports, from any thread, and asks it to stop once `stopAfter`
// were (at once when 0; never by default).
class StepCounter : public Core::IProgressController
{
public:
    explicit StepCounter(long long stopAfter = std::numeric_limits<long long>::max()) : stopAfter_(stopAfter) {}
    unsigned int AddRef() const override { return ++refs_; }
    unsigned int GetRefCount() const override { return refs_; }
    unsigned int Release() const override { return --refs_; }
    void Notify(NotifyEvent) override {}
    void SetMaximum(long long maximum) override { maximum_ = maximum; }
    void SetProgress(long long progress) override { steps_ = progress; }
    void IncProgress(long long delta) override { steps_ += delta; }
    bool CheckForStop() const override { return steps_ >= stopAfter_; }

    // The maximum last set, -1 before any.
    long long Maximum() const { return maximum_; }
    long long Steps() const { return steps_; }

private:
    mutable std::atomic<unsigned int> refs_{1};
    const long long stopAfter_;
    std::atomic<long long> maximum_{-1};
    std::atomic<long long> steps_{0};
};

} // namespace Zantro::Testing
