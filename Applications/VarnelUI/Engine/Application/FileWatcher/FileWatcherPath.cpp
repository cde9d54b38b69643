#include "FileWatcherPath.h"

#include <VarnelUI/Engine/Application/FileWatcher/FilePosition.h>
#include <VarnelUI/Engine/Application/FileWatcher/IFileWatcherCallback.h>

#include <CoreIface/IoPath.h>
#include <FormatHelper/FormatHelper.h>
#include <FormatHelper/FormatHelperQt.h>
#include <Interfaces/IWorkspaceController.h>

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QRegularExpression>

#include <glog/logging.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Zantro::Varnel {

namespace {

// The ordering key of one folder entry: the text before the number and the extension compare
// ignoring case, the number by value, then the shorter digit run first (7 before 07).
struct FileSortKey
{
    QString prefix;
    QString extension;
    QString digits;
    qint64 number = 0;
    // The bare name breaks every remaining tie, so that names equal but for case, or with numbers
    // beyond 64 bits (read as 0), are all kept.
    QString name;

    bool operator<(const FileSortKey& other) const
    {
        if (const int order = QString::compare(prefix, other.prefix, Qt::CaseInsensitive))
            return order < 0;
        if (number != other.number)
            return number < other.number;
        if (digits.size() != other.digits.size())
            return digits.size() < other.digits.size();
        if (const int order = QString::compare(extension, other.extension, Qt::CaseInsensitive))
            return order < 0;
        return name < other.name;
    }
};

bool MakeKey(const QString& name, const QRegularExpression& pattern, FileSortKey& key)
{
    key.name = name;
    const QRegularExpressionMatch match = pattern.match(name);
    if (match.hasMatch()) {
        key.prefix = match.captured(1);
        key.digits = match.captured(2);
        key.extension = match.captured(3);
        bool fits = false;
        key.number = key.digits.toLongLong(&fits, 10);
        if (!fits)
            key.number = 0;
        return true;
    }
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    key.prefix = name.left(dot);
    key.extension = name.mid(dot + 1);
    return true;
}

bool IsProject(const std::string& path)
{
    return PictureUtil::FormatHelper::GetFormatDescriptionForExtension(ioPath(path).extension(), true).first ==
           PictureUtil::FormatHelper::FORMAT_PROJECT;
}

} // namespace

FileWatcherPath::FileWatcherPath() = default;

FileWatcherPath::~FileWatcherPath() = default;

std::vector<std::string> FileWatcherPath::ReadFolder(const QString& folder)
{
    VLOG(30) << "Reading files started";
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Readable | QDir::Hidden | QDir::System, QDir::Name);
    VLOG(30) << "Reading files done. Total files found: " << names.size();

    VLOG(30) << "Sorting and filtering files started";
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral(R"((.*\D+)?(\d+)\.([^\.]+))")));
    std::map<FileSortKey, std::string> sorted;
    const QString prefix = folder + QDir::separator();
    for (const QString& name : names) {
        const QString full = prefix + name;
        // CanOpenFile with an existing file takes regular files only: the system entries of the
        // listing (FIFOs, sockets, devices) are never opened, which could block.
        if (!PictureUtil::FormatHelperQt::CanOpenFile(full, true))
            continue;
        std::string stored = QDir::toNativeSeparators(full).toStdString();
        if (IsProject(stored))
            continue;
        FileSortKey key;
        if (!MakeKey(name, pattern, key))
            continue;
        sorted.emplace(std::move(key), std::move(stored));
    }
    std::vector<std::string> files;
    files.reserve(sorted.size());
    for (auto& entry : sorted)
        files.push_back(std::move(entry.second));
    VLOG(30) << "Sorting and filtering files done. Total files: " << files.size();
    return files;
}

void FileWatcherPath::Update(bool force)
{
    try {
        const auto controller = GetWorkspaceController(false);
        if (!controller) {
            if (force)
                folder.clear();
            return;
        }
        const QString source = controller->GetOriginalFileName();
        const bool hasParent = !ioPath(source.toStdString()).parent_path().empty();
        const QFileInfo sourceInfo(source);
        QString candidate;
        if (hasParent)
            candidate = sourceInfo.path().remove(QRegularExpression(QStringLiteral("[/\\\\]$")));

        if (candidate != folder) {
            folder = candidate;
            VLOG(30) << "Creating file watcher started for " << folder.toStdString();
            auto created = std::make_unique<QFileSystemWatcher>();
            if (!folder.isEmpty())
                created->addPath(folder);
            watcher = std::move(created);
            ForEachCallback([this](IFileWatcherCallback& callback) { callback.OnWatcherCreated(watcher.get()); });
            VLOG(30) << "Creating file watcher done";
            force = true;
        }

        bool replaced = false;
        if (force) {
            std::vector<std::string> read =
                hasParent ? ReadFolder(sourceInfo.absolutePath()) : std::vector<std::string>();
            if (read == files) {
                VLOG(30) << "No changes found";
            } else {
                files = std::move(read);
                replaced = true;
            }
        }

        // The highlight is on the document's own file: after a Save As into the band's folder
        // that is the saved file, not the one first opened.
        const std::string saved =
            QDir::toNativeSeparators(QFileInfo(controller->GetFileName()).absoluteFilePath()).toStdString();
        const std::string open = QDir::toNativeSeparators(sourceInfo.absoluteFilePath()).toStdString();
        const int savedAt = FindFilePosition(files, saved);
        const int found = savedAt >= 0 ? savedAt : FindFilePosition(files, open);
        const int index = std::max(found, 0);
        const bool navigation = files.size() >= 2 || (files.size() == 1 && found != 0);
        const bool deletable = QFileInfo(controller->GetFileName()).isWritable();
        ForEachCallback([navigation, deletable](IFileWatcherCallback& callback) {
            callback.SetNavigationEnabled(navigation);
            callback.SetDeleteEnabled(deletable);
        });
        if (replaced) {
            currentIndex = index;
            ForEachCallback(
                [this](IFileWatcherCallback& callback) { callback.OnFileListChanged(files, currentIndex); });
        } else if (index != currentIndex) {
            currentIndex = index;
            ForEachCallback([this](IFileWatcherCallback& callback) { callback.OnFileIndexChanged(currentIndex); });
        }
    } catch (const std::logic_error&) {
        // The controller went away during the update: the previous state stays.
    }
}

bool FileWatcherPath::NotifyFileSaved(const QString&)
{
    // While a folder is watched its change signal brings a new file in; an overwritten one
    // changes no listing, so the highlight is moved here in any case.
    Update(folder.isEmpty());
    return folder.isEmpty();
}

bool FileWatcherPath::CanDeleteFiles(const QString&) const
{
    return true;
}

bool FileWatcherPath::CanDeleteFile(const QString& path) const
{
    return QFileInfo(path).isWritable();
}

} // namespace Zantro::Varnel
