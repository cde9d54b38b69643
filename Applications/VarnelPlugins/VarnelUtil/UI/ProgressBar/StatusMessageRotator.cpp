/*
 * Passes messages from the helper to a callback, driven by a timer or by reported percentages
 * depending on the mode.
 */
#include "StatusMessageRotator.h"

namespace Zantro::Varnel {

StatusMessageRotator::StatusMessageRotator(RotationMode mode, int interval, Callback callback)
    : mode_(mode), interval_(interval), callback_(std::move(callback))
{
    if (mode_ == ByTimer) {
        timer_.setInterval(interval_);
        // No context object is needed: timer_ is a member, so the connection ends with the rotator
        // that the lambda points to.
        QObject::connect(&timer_, &QTimer::timeout, [this]() { ShowNext(); });
    }
}

void StatusMessageRotator::Start()
{
    messages_.Rewind();
    ShowNext();
    if (mode_ == ByTimer)
        timer_.start();
}

void StatusMessageRotator::Stop()
{
    timer_.stop();
}

void StatusMessageRotator::OnProgress(int percent)
{
    // With an interval of 25, messages change at 0, 25, 50, 75 and 100; a jump from 24 to 26
    // changes nothing. The test for a positive interval also prevents a division by zero.
    if (mode_ == ByProgress && interval_ > 0 && static_cast<unsigned>(percent) % static_cast<unsigned>(interval_) == 0)
        ShowNext();
}

void StatusMessageRotator::ShowNext()
{
    if (mode_ != Disabled)
        callback_(messages_.NextMessage());
}

} // namespace Zantro::Varnel
