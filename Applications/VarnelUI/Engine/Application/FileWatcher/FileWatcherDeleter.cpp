/*
 * Keeps the process-wide watcher in a function-local static, which a deleter's destructor empties.
 */
#include "FileWatcherDeleter.h"

namespace Zantro::Varnel {

FileWatcherDeleter::~FileWatcherDeleter()
{
    ProcessFileWatcher().reset();
}

std::shared_ptr<IFileWatcher>& ProcessFileWatcher()
{
    static std::shared_ptr<IFileWatcher> watcher;
    return watcher;
}

} // namespace Zantro::Varnel
