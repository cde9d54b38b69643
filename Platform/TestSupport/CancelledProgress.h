#pragma once

#include <CoreIface/IProgressController.h>
#include <CoreIface/RefCounted.h>

#include <atomic>

namespace Zantro::Testing {

// A progress display whose Cancel was pressed before the first step ended: every stop request is
// answered, and the steps the work announced are kept.
class CancelledProgress : public RefCounted<Core::IProgressController>
{
public:
    void Notify(NotifyEvent) override {}
    void SetMaximum(long long maximum) override { steps = maximum; }
    void SetProgress(long long) override {}
    void IncProgress(long long) override {}
    bool CheckForStop() const override { return true; }
    std::atomic<long long> steps{0};
};

} // namespace Zantro::Testing
