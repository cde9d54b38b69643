/*
 * Tries the lock once, in the constructor, and keeps the answer; closing the descriptor in the
 * destructor lets the lock go.
 */
#include "SessionLockProbe.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Zantro::Varnel {

SessionLockProbe::SessionLockProbe(const QString& lockPath)
{
    const QByteArray path = QFile::encodeName(lockPath);
    fd_ = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    // A file that exists but cannot be opened counts as not free.
    free_ = fd_ < 0 ? !QFileInfo::exists(lockPath) : ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

SessionLockProbe::~SessionLockProbe()
{
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace Zantro::Varnel
