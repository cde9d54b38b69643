#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <string>
#include <vector>

class QObject;

namespace Zantro::Varnel {

// A client of the folder watcher: the file band and the navigation strip.
class VARNELUI_EXPORT IFileWatcherCallback
{
public:
    virtual ~IFileWatcherCallback() = default;
    // A new QFileSystemWatcher watches the open image's folder.
    virtual void OnWatcherCreated(QObject* watcher) = 0;
    // Going to a previous or next file is possible.
    virtual void SetNavigationEnabled(bool enabled) = 0;
    // The open file may be deleted.
    virtual void SetDeleteEnabled(bool enabled) = 0;
    // The delete control is offered at all.
    virtual void SetDeleteVisible(bool visible) = 0;
    virtual void OnFileListChanged(const std::vector<std::string>& files, int currentIndex) = 0;
    virtual void OnFileIndexChanged(int currentIndex) = 0;
};

} // namespace Zantro::Varnel
