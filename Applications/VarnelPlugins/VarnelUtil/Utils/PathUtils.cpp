/*
 * Works out the folders used for temporary files, saving and bundled resources, keeps the
 * recent-projects list, and finds which paths lie on removable drives. Temporary and
 * recent-project choices live in the user settings as UTF-8 strings and are turned into QString
 * for path work. The save folders build on one default root below the pictures folder. The disk
 * space check goes through the same lookup that yields the product's temporary sub-folder, so it
 * measures the folder that is really used.
 */
#include "PathUtils.h"

#include "ApplicationServices.h"

#include <PictureCore/PictureCoreException.h>
#include <PictureCore/Settings.h>

#include <AppBase/ICustomizationManager.h>
#include <FormatHelper/FormatHelperQt.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtUtil/StringConversions.h>
#include <ZQtUtil/SystemUtils.h>

#include <CoreIface/CallStack.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringList>

#include <boost/throw_exception.hpp>

#include <map>

namespace Zantro::Varnel {

namespace {

constexpr int MAX_RECENT_PROJECTS = 5;

const std::string& RecentProjectsKey()
{
    // Built once, on the first call, and then handed out by reference.
    static const std::string key =
        PictureUtil::Settings::Name(PictureCore::Settings::RECENT_PROJECTS, PictureCore::Settings::FILES, {});
    return key;
}

QString DefaultRootFolder()
{
    // Cleaned: a pictures folder configured with a trailing slash would double it.
    return QDir::toNativeSeparators(
        QDir::cleanPath(GetStandardWritablePath(QStandardPaths::PicturesLocation) + QDir::separator() +
                        Util::Utf8ToQString(ApplicationServices::Customization().GetApplicationBaseTitle())));
}

// Linux tells removable drives by the "removable" flag of the block device under /sys.
bool IsRemovableDevice(const QByteArray& device)
{
    // Network shares and virtual file systems have no device below /dev/ and so count as fixed.
    if (!device.startsWith("/dev/"))
        return false;
    // "/dev/sdb1" is looked up as "/sys/class/block/sdb1".
    const QFileInfo block("/sys/class/block/" + QFileInfo(QString::fromLocal8Bit(device)).fileName());
    if (!block.exists())
        return false;
    // The entries under /sys/class/block are links. The real path is needed so that going up from
    // a partition reaches its disk: "sdb1" holds a "partition" file, while the "removable" flag
    // lies one level higher, in "sdb".
    QDir disk(block.canonicalFilePath());
    if (QFile::exists(disk.filePath("partition")))
        disk.cdUp();
    QFile flag(disk.filePath("removable"));
    return flag.open(QIODevice::ReadOnly) && flag.read(1) == "1";
}

} // namespace

QString AddLastSeparator(const QString& path)
{
    // "/tmp" and "/tmp/" both come out as "/tmp/", which lets IsDefaultTempDirPath compare two
    // spellings of one folder.
    QString native = QDir::toNativeSeparators(path);
    if (!native.endsWith(QDir::separator()))
        native += QDir::separator();
    return native;
}

bool IsDefaultTempDirPath(const std::string& path)
{
    return AddLastSeparator(Util::Utf8ToQString(path)) ==
           AddLastSeparator(ApplicationServices::Get().temporaryFilesDir);
}

QString AddTempDirPathProductIdSuffix(const QString& path)
{
    // The application's own folder is returned exactly as given, with no separator added.
    if (IsDefaultTempDirPath(Util::QStringToUtf8(path)))
        return path;
    auto& customization = ApplicationServices::Customization();
    const QString suffix =
        Util::Utf8ToQString(customization.GetOrganizationName() + "_" + customization.GetProductId() + "_" +
                            std::to_string(customization.GetProductVersion().Major()));
    return QDir::toNativeSeparators(AddLastSeparator(path) + suffix + QDir::separator());
}

std::string GetTempDirPath(bool addSuffix)
{
    const std::string defaultPath = Util::QStringToUtf8(ApplicationServices::Get().temporaryFilesDir);
    const std::string stored =
        ApplicationServices::UserSettings().GetString(PictureUtil::Settings::TEMP_DIR_PATH, defaultPath);
    // This is an exact string comparison. A default folder stored with an extra trailing separator
    // gets past it, but AddTempDirPathProductIdSuffix compares again with separators normalised
    // and still adds no sub-folder.
    if (stored == defaultPath || !addSuffix)
        return stored;
    const QString folder = AddTempDirPathProductIdSuffix(Util::Utf8ToQString(stored));
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    return Util::QStringToUtf8(folder);
}

void CheckTempDirPath()
{
    // Passing true matters: it selects the product's sub-folder and creates it when missing,
    // before its free space is asked for.
    const std::int64_t freeBytes = Util::GetAvailableDiskSpace(Util::Utf8ToQString(GetTempDirPath(true)));
    if (freeBytes > MIN_TEMP_DIR_SPACE)
        return;
    BOOST_THROW_EXCEPTION(PictureCore::PictureCoreException()
                          << PictureCore::TagPictureCoreErrorCode(PictureCore::PICTURE_CORE_ERROR_TEMP_FOLDER_SPACE)
                          << TagCallStack(GetCallStack()));
}

QString GetStandardWritablePath(QStandardPaths::StandardLocation location)
{
    QString folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    // Only the folder itself is tested for being a link; links higher up in its path stay as they
    // are.
    const QFileInfo info(folder);
    return QDir::toNativeSeparators(info.isSymLink() ? info.symLinkTarget() : folder);
}

QString GetDefaultSaveFolder(const QString& file)
{
    // "a.jpg" has no parent and gets the default root. "x/a.jpg" has one and gives the absolute
    // path of "x", taken from the current directory.
    if (ioPath(Util::QStringToUtf8(file)).parent_path().empty())
        return DefaultRootFolder();
    return QDir::toNativeSeparators(QFileInfo(file).absolutePath());
}

QString GetDefaultSaveProjectFolder()
{
    return QDir::toNativeSeparators(DefaultRootFolder() + QDir::separator() + "projects");
}

void AddSaveProjectFileName(const QString& file)
{
    auto& settings = ApplicationServices::UserSettings();
    const QString stored = Util::Utf8ToQString(settings.GetString(RecentProjectsKey(), {}));
    // The new file goes in front. With nothing stored the text ends in ";", and SkipEmptyParts
    // drops the empty tail.
    QStringList entries = (file + ";" + stored).split(';', Qt::SkipEmptyParts);
    // One project reached by two spellings ("Pictures//projects", "a/./b") is listed once.
    for (QString& entry : entries)
        entry = QDir::cleanPath(entry);
    // The first of several equal entries survives, so a project saved again moves to the front
    // instead of keeping its old place.
    entries.removeDuplicates();
    QStringList kept;
    // Entries are filtered before the list is cut to its maximum, so a vanished project takes up
    // no slot: of six entries with one that cannot be opened, five remain.
    for (const QString& entry : entries)
        if (PictureUtil::FormatHelperQt::CanOpenFile(entry, true))
            kept << entry;
    settings.SetString(RecentProjectsKey(), Util::QStringToUtf8(kept.mid(0, MAX_RECENT_PROJECTS).join(';')));
}

std::string GetPlatformFileName(const std::string& name)
{
    return Util::QStringToUtf8(QDir::toNativeSeparators(Util::Utf8ToQString(name)));
}

ioPath FromNative(const ioPath& path)
{
    // Goes through UTF-8 so that the QString overload does the conversion for both.
    return FromNative(Util::Utf8ToQString(path.utf8string()));
}

ioPath FromNative(const QString& path)
{
    return ioPath(Util::QStringToUtf8(QDir::fromNativeSeparators(path)));
}

ioPath GetBundleResourcePath(const QString& name)
{
    return ioPath(ApplicationServices::Get().resourcesPath) / ioPath(Util::QStringToUtf8(name));
}

std::vector<ioPath> GetRemovable(const std::vector<ioPath>& paths)
{
    // Grouping by mount point means the device of each drive is examined once, however many paths
    // lie on it. The ordered map also fixes the order of the result.
    std::map<QString, std::vector<ioPath>> byMountPoint;
    for (const ioPath& path : paths) {
        const QStorageInfo volume(Util::Utf8ToQString(path.utf8string()));
        // A path for which no valid volume is found is left out of the answer, so it counts as not
        // removable.
        if (volume.isValid())
            byMountPoint[volume.rootPath()].push_back(path);
    }
    std::vector<ioPath> removable;
    for (const auto& [mountPoint, group] : byMountPoint)
        if (IsRemovableDevice(QStorageInfo(mountPoint).device()))
            removable.insert(removable.end(), group.begin(), group.end());
    return removable;
}

bool IsRemovable(const QString& path)
{
    // Runs the list version on a single path; a non-empty answer means that the path was kept.
    return !GetRemovable({ioPath(Util::QStringToUtf8(path))}).empty();
}

} // namespace Zantro::Varnel
