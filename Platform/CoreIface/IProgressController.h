#pragma once

#include <CoreIface/IRefCountable.h>

namespace Zantro::Core {

// Told when the stop request of a progress controller changes.
class ZANTRO_DECL_EXPORT IProgressObserver
{
public:
    virtual void OnStopStateChanged(bool stop) = 0;
    virtual ~IProgressObserver() = default;
};

// Where a long operation reports its progress; callable from any thread.
class ZANTRO_DECL_EXPORT IProgressController : public virtual IRefCountable
{
public:
    enum NotifyEvent
    {
        START = 1,
        FINISHED = 2,
        CANCELLED = 3,
        FAILED = 4,
    };

    virtual void Notify(NotifyEvent event) = 0;
    virtual void SetMaximum(long long maximum) = 0;
    virtual void SetProgress(long long progress) = 0;
    virtual void IncProgress(long long delta) = 0;
    // Whether the operation is asked to stop.
    virtual bool CheckForStop() const = 0;
};

} // namespace Zantro::Core
