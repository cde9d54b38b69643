#include "ReplaceFile.h"

#include "SaveSteps.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <glog/logging.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Zantro::PictureCore::Internal {

namespace {

// fsync of a file or folder by name; false with errno set when it fails.
bool Sync(const QString& path, int flags)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | flags);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0;
    const int error = errno;
    ::close(handle);
    errno = error;
    return synced;
}

// A temporary file older than this process is no save of its own; one of another editor still
// running was created after it started, or is left to that editor.
const QDateTime LOAD_TIME = QDateTime::currentDateTimeUtc();

} // namespace

bool ReplaceFile(const QString& temporary, const QString& target, std::string& error)
{
    const QFileDevice::Permissions permissions =
        QFileInfo::exists(target) ? QFile::permissions(target)
                                  : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(temporary, permissions);
    // The new file's bytes reach the disk before its name does: after a power cut the target is
    // the old file or the whole new one.
    if (!Sync(temporary, 0)) {
        error = std::strerror(errno);
        return false;
    }
    ReportSaveStep(SAVE_STEP_SYNCED);
    std::error_code code;
    std::filesystem::rename(temporary.toStdString(), target.toStdString(), code);
    if (code) {
        error = code.message();
        return false;
    }
    ReportSaveStep(SAVE_STEP_RENAMED);
    // The rename is in place whatever this gives; a folder that cannot be synced only loses the
    // guarantee against a power cut.
    if (!Sync(QFileInfo(target).absolutePath(), O_DIRECTORY))
        LOG(WARNING) << "Cannot sync the folder of " << target.toStdString() << ": " << std::strerror(errno);
    return true;
}

QString SaveTemporaryPattern(const QFileInfo& target)
{
    return target.absoluteDir().filePath(QStringLiteral(".%1.save-XXXXXX").arg(target.fileName()));
}

void RemoveSaveLeftovers(const QFileInfo& target)
{
    const QRegularExpression pattern(
        QStringLiteral("^\\.%1\\.save-[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(target.fileName())));
    const QString prefix = QStringLiteral(".%1.save-").arg(target.fileName());
    for (const QFileInfo& entry : target.absoluteDir().entryInfoList({prefix + QStringLiteral("*")},
                                                                     QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.isFile() && !entry.isSymLink() && pattern.match(entry.fileName()).hasMatch() &&
            entry.lastModified().toUTC() < LOAD_TIME && QFile::remove(entry.absoluteFilePath()))
            LOG(INFO) << "Removed " << entry.absoluteFilePath().toStdString() << ", left by an interrupted save";
    }
}

} // namespace Zantro::PictureCore::Internal
