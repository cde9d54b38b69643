#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <CoreIface/EventHandlerList.h>
#include <CoreIface/IProgressController.h>
#include <CoreIface/RefCountImpl.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace Zantro::Util {
class FunctorExecutionForwarder;
}

namespace Zantro::Varnel {

class IProgressBar;

// Takes progress reports from any thread, turns them into whole percentages and carries each
// display call to the thread that created it (the GUI thread), in report order. A cancel on the
// display reaches the worker as the stop flag and is told to the registered observers.
class VARNELUTIL_EXPORT ProgressController : public virtual IRefCountable,
                                             public virtual Core::EventHandlerList<Core::IProgressObserver>,
                                             public virtual Core::IProgressController
{
public:
    // The creator takes the first reference; bar may be null.
    explicit ProgressController(IProgressBar* bar);

    unsigned int AddRef() const override;
    unsigned int GetRefCount() const override;
    unsigned int Release() const override;

    // GUI thread. Null detaches the display: calls still queued, and later ones, are dropped.
    void ResetProgressBar(IProgressBar* bar);
    void SetStop(bool stop);

    void Notify(NotifyEvent event) override;
    void SetMaximum(long long maximum) override;
    void SetProgress(long long progress) override;
    void IncProgress(long long delta) override;
    bool CheckForStop() const override;

protected:
    ~ProgressController() override;

private:
    enum ShowFlagValue
    {
        Started = 1,
        MaximumSet = 2,
    };

    // The callers hold mutex_, so percent updates and their posting keep one order.
    void CheckForExec(ShowFlagValue flag);
    void UpdateProgressValue();
    void SendOnStarted();
    void SendOnFinished(NotifyEvent event);
    void SendSetValue();
    template <class Call>
    void Post(Call call);

    RefCountImpl refCount_;
    std::unique_ptr<Util::FunctorExecutionForwarder> forwarder_;
    IProgressBar* bar_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    long long maximum_ = 100;
    long long progress_ = 0;
    int percent_ = 0;
    int showFlags_ = 0;
};

} // namespace Zantro::Varnel
