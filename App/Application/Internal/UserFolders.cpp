/*
 * Creates, checks and removes folders that belong to the current user alone, and finds the places
 * for temporary and runtime files. Creation and removal both go through CheckOwn, which tests
 * owner and type on an open descriptor. RuntimeFolder falls back to PrivateTempFolder, so its
 * result can be empty too and callers have to check for that.
 */
#include "UserFolders.h"

#include <PathTools/PathTools.h>

#include <QDir>

#include <glog/logging.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

namespace Zantro::App::Internal {

namespace {

// Check and fchmod work on the same descriptor, so both concern one folder even if the path is
// renamed in between. With narrow set, 0755 differs from 0700 and is changed; a failed change
// makes the result false.
bool CheckOwn(const QString& path, bool narrow)
{
    const QByteArray native = QFile::encodeName(path);
    const int folder = open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    struct stat info
    {};
    bool own = fstat(folder, &info) == 0 && info.st_uid == getuid();
    if (own && narrow && (info.st_mode & 07777) != S_IRWXU)
        own = fchmod(folder, S_IRWXU) == 0;
    close(folder);
    return own;
}

} // namespace

bool EnsurePrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // Only the last path component is created, so the parent must exist. EEXIST is no failure yet:
    // CheckOwn then decides whether what is there is a folder of this user.
    if (mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        LOG(ERROR) << "Cannot create the folder " << native.constData() << ": " << std::strerror(errno);
        return false;
    }
    if (!CheckOwn(path, true)) {
        LOG(ERROR) << "The folder " << native.constData() << " is not a folder of this user";
        return false;
    }
    return true;
}

bool IsOwnFolder(const QString& path)
{
    return CheckOwn(path, false);
}

bool RemovePrivateFolder(const QString& path, bool keepFolder)
{
    if (!IsOwnFolder(path)) {
        LOG(ERROR) << "Refusing to remove " << path.toStdString() << ": not a folder of this user";
        return false;
    }
    // remove_all deletes links themselves, never what they point to.
    std::error_code error;
    const std::filesystem::path folder(QFile::encodeName(path).toStdString());
    if (keepFolder) {
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            std::filesystem::remove_all(entry.path(), error);
    } else {
        std::filesystem::remove_all(folder, error);
    }
    if (error)
        LOG(ERROR) << "Cannot remove all of " << path.toStdString() << ": " << error.message();
    return !error;
}

QString PrivateTempFolder()
{
    try {
        return QString::fromStdString(PictureUtil::GetPrivateTempPath());
    } catch (const std::exception& error) {
        LOG(ERROR) << "No private temporary folder: " << error.what();
        return {};
    }
}

QString RuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) {
        const QString folder = QDir::cleanPath(QFile::decodeName(runtime));
        struct stat info
        {};
        // The mask 077 picks the group and other bits: 0700 leaves 0 and is accepted, 0750 leaves
        // 050 and is refused.
        if (lstat(runtime, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0)
            return folder;
        LOG(WARNING) << "XDG_RUNTIME_DIR is not a private folder of this user; the temporary folder is used";
    }
    return PrivateTempFolder();
}

} // namespace Zantro::App::Internal
