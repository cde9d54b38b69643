/*
 * Relocates a session's folder in two phases: everything is copied first, and the source is
 * deleted only once the whole copy has succeeded. Run checks the session id, the nesting of the
 * folders and the free space before it writes anything. CreateParents and Copy then record what
 * they make, so RemoveCreated can undo a failed or cancelled attempt, while RemoveCopiedSources
 * clears the old place after a complete one.
 */
#include "TempDirMove.h"

#include <VarnelUtil/Workspace/WorkspaceControllerProvider.h>
#include <ZQtUtil/SystemUtils.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <glog/logging.h>

#include <algorithm>

namespace Zantro::Varnel {

namespace {

QString CleanFolder(const QString& path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

// The slash keeps siblings apart: "/tmp/ab" starts with "/tmp/a", but not with "/tmp/a/".
bool IsSameOrInside(const QString& folder, const QString& other)
{
    return folder == other || folder.startsWith(other + QLatin1Char('/'));
}

// Sizes are read without following links and without throwing; what cannot be read counts 0.
std::int64_t TreeSize(const QString& folder)
{
    std::int64_t size = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        size += std::max<qint64>(0, it.fileInfo().size());
    }
    return size;
}

} // namespace

// An invalid id is still joined into both paths here, but Run returns before it uses them.
TempDirMove::TempDirMove(const QString& last, const QString& current, const std::string& sessionId)
    : validSession(IsSessionId(sessionId)), freeSpace(&Util::GetAvailableDiskSpace)
{
    const QString id = QString::fromStdString(sessionId);
    oldFolder = CleanFolder(last) + QLatin1Char('/') + id;
    newFolder = CleanFolder(current) + QLatin1Char('/') + id;
}

void TempDirMove::SetFreeSpace(FreeSpace space)
{
    freeSpace = std::move(space);
}

void TempDirMove::SetProgress(Progress callback)
{
    progress = std::move(callback);
}

TempDirMove::Result TempDirMove::Run()
{
    if (!validSession)
        return Result::NoSession;
    if (IsSameOrInside(oldFolder, newFolder) || IsSameOrInside(newFolder, oldFolder))
        return Result::SameFolder;

    // A missing old folder is no error: it counts 0 bytes, the parents of the new one are still
    // made and the result is Moved.
    const std::int64_t total = QFileInfo(oldFolder).isDir() ? TreeSize(oldFolder) : 0;
    // The new folder may not exist yet, so the climb ends at its nearest existing ancestor, or at
    // the root, whose parent is itself.
    QString volume = QFileInfo(newFolder).absolutePath();
    while (!QFileInfo(volume).exists() && volume != QFileInfo(volume).absolutePath())
        volume = QFileInfo(volume).absolutePath();
    const std::int64_t free = freeSpace ? freeSpace(volume) : -1;
    // A session of 500000000 bytes needs 1573741824 free.
    if (free >= 0 && SPARE_SPACE + total > free)
        return Result::NotEnoughSpace;

    if (!CreateParents() || (QFileInfo(oldFolder).isDir() && !Copy(oldFolder, newFolder, total))) {
        RemoveCreated();
        return cancelled ? Result::Cancelled : Result::CopyFailed;
    }
    RemoveCopiedSources();
    return Result::Moved;
}

bool TempDirMove::CreateParents()
{
    // mkdir makes one level at a time, so the missing folders are listed outermost first and each
    // one made is recorded for the undo.
    QStringList missing;
    for (QString folder = QFileInfo(newFolder).absolutePath(); !QFileInfo(folder).exists();
         folder = QFileInfo(folder).absolutePath())
        missing.prepend(folder);
    for (const QString& folder : missing) {
        if (!QDir().mkdir(folder))
            return false;
        created.append(folder);
    }
    return true;
}

// Recursive. A target folder that already exists is filled but not recorded, so an undo leaves it
// standing.
bool TempDirMove::Copy(const QString& from, const QString& to, std::int64_t total)
{
    if (!QFileInfo(to).exists()) {
        if (!QDir().mkdir(to))
            return false;
        created.append(to);
    } else if (!QFileInfo(to).isDir()) {
        return false;
    }
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        // A link to a folder takes the file branch, so the recursion does not follow it out of the
        // session folder.
        if (entry.isDir() && !entry.isSymLink()) {
            if (!Copy(entry.filePath(), target, total))
                return false;
            copiedSourceFolders.append(entry.filePath());
            continue;
        }
        // Never overwrite: a file already there is not ours to replace or to remove later.
        if (QFileInfo::exists(target) || !QFile::copy(entry.filePath(), target)) {
            LOG(WARNING) << "Cannot copy " << entry.filePath().toStdString() << " to " << target.toStdString();
            return false;
        }
        created.append(target);
        copiedSources.append(entry.filePath());
        copiedBytes += std::max<qint64>(0, entry.size());
        // The file is recorded before the callback is asked, so a cancel removes this copy too.
        if (progress && !progress(copiedBytes, total)) {
            cancelled = true;
            return false;
        }
    }
    return true;
}

void TempDirMove::RemoveCreated()
{
    // Backwards, files go before the folders that hold them; rmdir refuses a folder that still has
    // foreign content.
    for (auto it = created.crbegin(); it != created.crend(); ++it) {
        if (QFileInfo(*it).isDir() && !QFileInfo(*it).isSymLink())
            QDir().rmdir(*it);
        else
            QFile::remove(*it);
    }
    created.clear();
}

void TempDirMove::RemoveCopiedSources()
{
    for (const QString& file : copiedSources)
        QFile::remove(file);
    // Inner folders come first in the list; only emptied ones go.
    for (const QString& folder : copiedSourceFolders)
        QDir().rmdir(folder);
    // The session folder itself is not in the list, as Copy records only subfolders.
    QDir().rmdir(oldFolder);
}

} // namespace Zantro::Varnel
