/*
 * Finds the folders the program works with: downloaded resources below the user's data folder,
 * files beside the executable, and a temporary folder for one user. Failures differ by kind: the
 * program-folder lookups answer with an empty string, while a rejected resource path or an
 * unusable temporary folder goes through Fail and throws. Only GetPrivateTempPath creates or
 * changes anything on disk.
 */
#include "PathTools.h"

#include <CoreIface/CallStack.h>
#include <CoreIface/Exception.h>

#include <QDir>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Zantro::PictureUtil {

namespace {

const char* const RESOURCES_FOLDER = "DownloadableResources";

[[noreturn]] void Fail(const std::string& text)
{
    throw Exception() << TagDescription(text) << TagCallStack(GetCallStack());
}

std::string ResourcesRoot()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + '/' + RESOURCES_FOLDER)
        .toStdString();
}

} // namespace

std::string GetDownloadableResourcesFolderName(DownloadableResourcesPathId id)
{
    switch (id) {
    case DOWNLOADABLE_RESOURCES_CONFIGS:
        return "configs";
    case DOWNLOADABLE_RESOURCES_LIBRARIES:
        return "libraries";
    case DOWNLOADABLE_RESOURCES_ROOT:
        break;
    }
    // Reached for the root and for a value outside the enum, so GetDownloadableResourcesPath
    // treats both as the root.
    return {};
}

std::string GetDownloadableResourcesPath(DownloadableResourcesPathId id)
{
    const std::string folder = GetDownloadableResourcesFolderName(id);
    return folder.empty() ? ResourcesRoot() : ResourcesRoot() + '/' + folder;
}

std::string GetDownloadableResourcesPath(const std::string& relativePath)
{
    const std::filesystem::path relative(relativePath);
    if (relative.has_root_path())
        Fail("Resource path is not relative: " + relativePath);
    // Compares whole components, so a name such as a..b passes while a/../b is refused although it
    // would end inside the folder.
    for (const auto& part : relative) {
        if (part == "..")
            Fail("Resource path leaves the resources folder: " + relativePath);
    }
    const QString joined = QString::fromStdString(ResourcesRoot()) + '/' + QString::fromStdString(relativePath);
    return QDir::cleanPath(joined).toStdString();
}

std::string GetProgramFolder()
{
    // The kernel's link names the executable itself, whether or not a Qt application exists.
    static const std::string folder = [] {
        // A failed lookup gives an empty string through the error code, and the static keeps that
        // answer for the rest of the process.
        std::error_code error;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::string() : program.parent_path().string();
    }();
    return folder;
}

std::string FindBesideProgram(const std::string& fileName)
{
    const std::string folder = GetProgramFolder();
    // Only a bare name gets through; a slash, "." or ".." would point to another folder or to the
    // folder itself.
    if (folder.empty() || fileName.empty() || fileName.find('/') != std::string::npos || fileName == "." ||
        fileName == "..")
        return {};
    const std::filesystem::path candidate = std::filesystem::path(folder) / fileName;
    std::error_code error;
    return std::filesystem::is_regular_file(candidate, error) ? candidate.string() : std::string();
}

std::string GetPrivateTempPath()
{
    const QString shared = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    const uid_t user = getuid();
    // The numeric user id in the name keeps users apart: id 1000 gives a folder ending in -1000.
    const std::string path = QDir::cleanPath(shared + QStringLiteral("/zantro-%1").arg(user)).toStdString();

    if (mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        Fail("Cannot create the temporary folder " + path + ": " + std::strerror(errno));
    // Someone else may have made the name first: accept only our own real folder. Checking and
    // narrowing through one descriptor leaves no gap for a swapped-in link.
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        Fail("The temporary folder " + path + " is not a folder of its own: " + std::strerror(errno));
    struct stat info
    {};
    // Problems are collected instead of thrown at once, so that close runs before Fail throws; the
    // strerror text is taken before close can change errno.
    std::string problem;
    if (fstat(folder, &info) != 0)
        problem = std::string("cannot inspect it: ") + std::strerror(errno);
    else if (info.st_uid != user)
        problem = "it belongs to another user";
    else if ((info.st_mode & 07777) != S_IRWXU && fchmod(folder, S_IRWXU) != 0)
        problem = std::string("cannot restrict it: ") + std::strerror(errno);
    close(folder);
    if (!problem.empty())
        Fail("The temporary folder " + path + " cannot be used, " + problem);
    return path;
}

} // namespace Zantro::PictureUtil
