#pragma once

#include <VarnelUtil/UI/ProgressBar/StatusMessageHelper.h>

#include <QTimer>

#include <functional>

namespace Zantro::Varnel {

// Hands the progress dialog its next status message on a timer or at progress steps.
class StatusMessageRotator
{
public:
    enum RotationMode
    {
        ByTimer = 0,    // interval: the timer period in milliseconds
        ByProgress = 1, // interval: the step in percent
        Disabled = 2,
    };
    using Callback = std::function<void(const QString&)>;

    StatusMessageRotator(RotationMode mode, int interval, Callback callback);

    // Rewinds the messages, shows the first one and starts the timer.
    void Start();
    void Stop();
    void OnProgress(int percent);

private:
    void ShowNext();

    RotationMode mode_;
    int interval_;
    QTimer timer_;
    Callback callback_;
    StatusMessageHelper messages_;
};

} // namespace Zantro::Varnel
