#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <memory>

namespace Zantro::Varnel {

class IFileWatcher;

// Held by the program for its whole run: destroying it drops the process's folder watcher, which
// then goes with the last client that still holds it.
class VARNELUI_EXPORT FileWatcherDeleter
{
public:
    FileWatcherDeleter() = default;
    FileWatcherDeleter(const FileWatcherDeleter&) = default;
    ~FileWatcherDeleter();
    // There is one watcher per process, whichever deleter is assigned.
    FileWatcherDeleter& operator=(const FileWatcherDeleter&) { return *this; }
};

// The process's one folder watcher; empty until it is first asked for. GUI thread only.
std::shared_ptr<IFileWatcher>& ProcessFileWatcher();

} // namespace Zantro::Varnel
