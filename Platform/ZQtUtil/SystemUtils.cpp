/*
 * Wraps desktop and system services: disk space, opening folders, process checks, cursor and
 * fonts. Two values are process-wide state, the default for encrypted connections and the main
 * window, each reached from outside through a setter and a getter. Both ExploreFile forms turn
 * their path into an absolute folder and hand it to OpenFolder, which uses the program found by
 * FolderOpener.
 */
#include "SystemUtils.h"

#include <CoreIface/Version.h>

#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringList>
#include <QUrl>

#include <atomic>

namespace Zantro::Util {
namespace {

std::atomic<bool> defaultSslUsage{true};

// The static is built on first use; being a QPointer, it turns null by itself when the window is
// destroyed.
QPointer<QMainWindow>& MainWindow()
{
    static QPointer<QMainWindow> window;
    return window;
}

QString ToQString(const ioPath& path)
{
    return QString::fromStdString(path.utf8string());
}

} // namespace

std::int64_t GetAvailableDiskSpace(const QString& path)
{
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}

namespace {

QString FolderOpener()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

// The desktop's opener, started apart with its output dropped: what it and the file manager
// print is theirs, not the program's log. Without xdg-open Qt's own way is taken, which also
// reaches a handler the program registered for file addresses.
bool OpenFolder(const QString& folder)
{
    const QString opener = FolderOpener();
    if (opener.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    // startDetached leaves the opener running after this local object is gone; true means that it
    // started, not that a window appeared.
    QProcess process;
    process.setProgram(opener);
    process.setArguments({folder});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

} // namespace

bool CanExploreFiles()
{
    return !FolderOpener().isEmpty();
}

bool ExploreFile(const ioPath& file)
{
    const QFileInfo info(ToQString(file));
    // A path that is no existing folder opens its parent: /data/a.txt shows /data.
    return OpenFolder(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
}

bool ExploreFile(const ioPath& folder, const std::vector<ioPath>&)
{
    return OpenFolder(QFileInfo(ToQString(folder)).absoluteFilePath());
}

QString VersionToString(const Core::Version& version, int detail, const QString& separator)
{
    const std::vector<int>& numbers = version.GetNumbers();
    // For the numbers 3, 1, 0, 112 a detail of 2 leaves 3 and 1, and a detail of 9 is cut to all
    // four; a negative detail shows all, as 0 does.
    const std::size_t count = detail > 0 ? std::min(numbers.size(), static_cast<std::size_t>(detail)) : numbers.size();
    QStringList parts;
    for (std::size_t i = 0; i < count; ++i)
        parts.append(QString::number(numbers[i]));
    return parts.join(separator);
}

QValidator* GetEmailValidator(QObject* parent)
{
    static const QRegularExpression address(
        R"([A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+)");
    // The validator matches against the whole text, so the pattern needs no anchors; a non-null
    // parent owns the result.
    return new QRegularExpressionValidator(address, parent);
}

void SetDefaultSslUsage(bool use)
{
    defaultSslUsage = use;
}

bool GetDefaultSslUsage()
{
    return defaultSslUsage;
}

QString AppBits()
{
    return QString::number(QT_POINTER_SIZE * 8);
}

bool IsProcessRunning(unsigned long processId, const QString& executablePath)
{
    const QFileInfo running(QStringLiteral("/proc/%1/exe").arg(processId));
    if (!running.exists())
        return false;
    const QString target = running.symLinkTarget();
    // An unreadable link and a missing executable both give an empty string, and these would
    // compare equal without the first test. The given path is made canonical because the process
    // link names the real file, not a symbolic link to it.
    return !target.isEmpty() && target == QFileInfo(executablePath).canonicalFilePath();
}

void setHasShadow(WId, bool) {}

void setCursorPosition(int x, int y)
{
    QCursor::setPos(x, y);
}

void SpontaneousDialog::SetMainWindow(QMainWindow* window)
{
    MainWindow() = window;
}

QWidget* SpontaneousDialog::GetMainWindow()
{
    return MainWindow().data();
}

int FontDatabase::addApplicationFont(const QString& fileName)
{
    return QFontDatabase::addApplicationFont(fileName);
}

} // namespace Zantro::Util
