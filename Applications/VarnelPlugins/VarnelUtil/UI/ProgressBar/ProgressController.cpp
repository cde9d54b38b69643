/*
 * Turns worker reports into display calls that run through the forwarder. The reporting methods
 * change the counters under the mutex and post while still holding it, so calls are queued in the
 * order of the changes. The start of a run is announced only once both the start event and a
 * maximum have arrived, in either order, which showFlags_ keeps track of. The stop flag is atomic
 * and lies outside the mutex, so workers can poll it cheaply.
 */
#include "ProgressController.h"

#include "IProgressBar.h"

#include <ZQtUtil/FunctorExecutionForwarder.h>

#include <boost/intrusive_ptr.hpp>

namespace Zantro::Varnel {

ProgressController::ProgressController(IProgressBar* bar)
    : forwarder_(std::make_unique<Util::FunctorExecutionForwarder>()), bar_(bar)
{}

// The forwarder takes care of being destroyed on a worker thread: its receiver goes later on its
// own thread. Posted calls hold a reference, so none is pending here.
ProgressController::~ProgressController() = default;

unsigned int ProgressController::AddRef() const
{
    return refCount_.AddRefImpl();
}

unsigned int ProgressController::GetRefCount() const
{
    return refCount_.GetRefCountImpl();
}

unsigned int ProgressController::Release() const
{
    // The count is kept in a local because the object, refCount_ included, is gone after the
    // delete.
    const unsigned int count = refCount_.ReleaseImpl();
    if (count == 0)
        delete this;
    return count;
}

void ProgressController::ResetProgressBar(IProgressBar* bar)
{
    bar_ = bar;
}

void ProgressController::SetStop(bool stop)
{
    // The flag changes before observers are told, so one that calls CheckForStop in response sees
    // the new state.
    stop_.exchange(stop);
    Publish(&Core::IProgressObserver::OnStopStateChanged, stop);
}

void ProgressController::Notify(NotifyEvent event)
{
    // A cancel left over from the previous run is cleared first. This happens before the lock
    // because mutex_ is not recursive, and an observer reporting progress from its callback would
    // otherwise block on it.
    SetStop(false);
    std::lock_guard<std::mutex> lock(mutex_);
    progress_ = 0;
    if (event == START) {
        CheckForExec(Started);
    } else {
        SendOnFinished(event);
        showFlags_ &= ~Started;
    }
}

void ProgressController::SetMaximum(long long maximum)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const bool started = (showFlags_ & Started) != 0;
    showFlags_ |= MaximumSet;
    maximum_ = maximum;
    // The start event came first and was waiting for this maximum, so the run is announced now.
    // Without it only MaximumSet is remembered, and the later start event announces the run
    // through CheckForExec.
    if (started) {
        UpdateProgressValue();
        SendOnStarted();
        showFlags_ = 0;
    }
    // A maximum of zero means the total is unknown and puts the display in busy mode; another
    // value ends that mode.
    const bool infinite = maximum == 0;
    Post([infinite](IProgressBar& bar) { bar.SetInfiniteProgress(infinite); });
}

void ProgressController::SetProgress(long long progress)
{
    std::lock_guard<std::mutex> lock(mutex_);
    progress_ = progress;
    UpdateProgressValue();
}

void ProgressController::IncProgress(long long delta)
{
    std::lock_guard<std::mutex> lock(mutex_);
    progress_ += delta;
    UpdateProgressValue();
}

bool ProgressController::CheckForStop() const
{
    return stop_.load();
}

void ProgressController::CheckForExec(ShowFlagValue flag)
{
    showFlags_ |= flag;
    if ((showFlags_ & (Started | MaximumSet)) == (Started | MaximumSet)) {
        UpdateProgressValue();
        SendOnStarted();
        // Clearing both flags makes the next run need its own start event and maximum before it is
        // announced.
        showFlags_ = 0;
    }
}

void ProgressController::UpdateProgressValue()
{
    // Without a total the display is in busy mode and the quotient means nothing.
    if (maximum_ == 0)
        return;
    // Adding 0.5 before the cast rounds positive values to the nearest percent: 2 of 3 gives 66.67
    // + 0.5, cut to 67. Working in double also avoids overflow of progress_ * 100 for huge totals.
    const int value = static_cast<int>(static_cast<double>(progress_) * 100.0 / static_cast<double>(maximum_) + 0.5);
    // Only a changed percentage is posted, so a million steps climbing to the total queue about a
    // hundred calls instead of a million.
    if (value == percent_)
        return;
    percent_ = value;
    SendSetValue();
}

void ProgressController::SendOnStarted()
{
    Post([](IProgressBar& bar) { bar.OnStarted(); });
}

void ProgressController::SendOnFinished(NotifyEvent event)
{
    Post([event](IProgressBar& bar) { bar.OnFinished(event); });
}

void ProgressController::SendSetValue()
{
    // The value travels with the call, so the GUI thread reads nothing the workers write.
    Post([percent = percent_](IProgressBar& bar) { bar.SetValue(percent); });
}

template <class Call>
void ProgressController::Post(Call call)
{
    // The captured reference keeps the controller alive until the call has run. bar_ is read
    // inside the call, not here, so a display detached in the meantime is not touched.
    boost::intrusive_ptr<ProgressController> self(this);
    forwarder_->Forward([self, call]() {
        if (self->bar_)
            call(*self->bar_);
    });
}

} // namespace Zantro::Varnel
