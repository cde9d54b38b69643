#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>

namespace Zantro::Bench {

// Sleeps in the thread's event loop, as the editor's own loop does, until Done() or the timeout.
// processEvents with a time limit returns at once when nothing is queued, so a loop of it keeps
// the pinned core from the threads it waits for.
class EventWait
{
public:
    EventWait()
    {
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    }

    // Ends the wait, also when called before Until().
    void Done()
    {
        done = true;
        loop.quit();
    }

    // False when `limit` passed before Done().
    bool Until(std::chrono::milliseconds limit)
    {
        if (!done) {
            timeout.start(limit);
            loop.exec();
            timeout.stop();
        }
        return done;
    }

private:
    QEventLoop loop;
    QTimer timeout;
    bool done = false;
};

// For what no signal announces: sleeps between the thread's events until `holds` is true after
// one of them, or the timeout. False when `limit` passed first.
inline bool SleepUntil(const std::function<bool()>& holds, std::chrono::milliseconds limit)
{
    QTimer timeout;
    timeout.setSingleShot(true);
    timeout.start(limit);
    // The timeout's own event wakes the last sleep.
    while (!holds() && timeout.isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return holds();
}

} // namespace Zantro::Bench
