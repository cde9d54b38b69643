#pragma once

#include <VarnelUI/Engine/Application/FileWatcher/FileWatcherBase.h>

#include <QString>

#include <memory>

class QFileSystemWatcher;

namespace Zantro::Varnel {

// Lists the image files of the open image's folder in natural order (IMG_2 before IMG_10) and
// follows that folder through a QFileSystemWatcher, whose change signal the clients answer with
// Update(true). Project files, files the editor cannot open and anything but regular files (a
// FIFO, a socket, a device) are left out.
class VARNELUI_EXPORT FileWatcherPath : public FileWatcherBase
{
public:
    FileWatcherPath();
    ~FileWatcherPath() override;

    void Update(bool force) override;
    bool NotifyFileSaved(const QString& path) override;
    bool CanDeleteFiles(const QString& path) const override;
    bool CanDeleteFile(const QString& path) const override;

    // The listed files of folder, as full paths with native separators, in natural order. Names
    // that differ only by case, or whose numbers are too long to compare, all stay listed.
    static std::vector<std::string> ReadFolder(const QString& folder);

private:
    std::unique_ptr<QFileSystemWatcher> watcher;
    QString folder;
};

} // namespace Zantro::Varnel
