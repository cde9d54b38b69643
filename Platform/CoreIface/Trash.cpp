#include "Trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QString>

namespace Zantro::Core {

namespace {

// The home trash of the freedesktop.org layout, made when missing; false when it cannot be.
bool HomeTrashUsable()
{
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    return QDir().mkpath(trash + "/files") && QDir().mkpath(trash + "/info");
}

} // namespace

bool MoveToTrash(const std::string& path)
{
    const QString source = QString::fromStdString(path);
    // Qt 5 moves a file whose trash cannot be made into "files/" below the working folder and
    // reports success: refuse before, and take such a move back after.
    if (QStorageInfo(source) == QStorageInfo(QDir::home()) && !HomeTrashUsable())
        return false;
    QString moved;
    if (!QFile::moveToTrash(source, &moved))
        return false;
    if (QDir::isAbsolutePath(moved))
        return true;
    QFile::rename(moved, source);
    const QFileInfo stray(moved);
    QFile::remove(stray.dir().filePath("../info/" + stray.fileName() + ".trashinfo"));
    return false;
}

} // namespace Zantro::Core
