#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

class QString;

namespace Zantro::Varnel {

// Takes the lock file of a session folder without waiting, for as long as the probe lives.
// Another running program that shows that session holds an flock on it: the probe is not free
// then. A missing lock file is free.
class VARNELUTIL_EXPORT SessionLockProbe
{
public:
    explicit SessionLockProbe(const QString& lockPath);
    ~SessionLockProbe();
    SessionLockProbe(const SessionLockProbe&) = delete;
    SessionLockProbe& operator=(const SessionLockProbe&) = delete;

    bool IsFree() const { return free_; }

private:
    int fd_ = -1;
    bool free_ = false;
};

} // namespace Zantro::Varnel
