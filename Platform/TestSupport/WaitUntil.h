#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace Zantro::Testing {

// Runs the event loop until `condition` holds or `timeoutMs` has passed; the condition's last value.
inline bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

} // namespace Zantro::Testing
