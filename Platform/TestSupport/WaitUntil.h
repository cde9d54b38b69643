#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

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

// Runs the application's event loop until something ends it, ending it itself after `timeoutMs`;
// whether something else did. The safety net dies with the call: it never ends a later test's loop.
inline bool EventLoopEndsByItself(int timeoutMs = 5000)
{
    bool timedOut = false;
    QTimer net;
    net.setSingleShot(true);
    QObject::connect(&net, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        QCoreApplication::quit();
    });
    net.start(timeoutMs);
    QCoreApplication::exec();
    return !timedOut;
}

} // namespace Zantro::Testing
