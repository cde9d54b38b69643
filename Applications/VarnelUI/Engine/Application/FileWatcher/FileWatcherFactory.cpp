/*
 * Chooses the process's watcher by asking over a signal whether the sibling is connected, then
 * stores it in the shared slot that later requests read.
 */
#include "FileWatcherFactory.h"

#include "FileWatcherDeleter.h"
#include "FileWatcherList.h"
#include "FileWatcherPath.h"

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>

#include <ZQtUtil/ObjectsConnector.h>

namespace Zantro::Varnel {

namespace {

// The sibling photo application on the link.
constexpr int SIBLING_APPLICATION_ID = 1;

} // namespace

FileWatcherFactory::FileWatcherFactory()
{
    Util::ObjectsConnector::RegisterEmitter(IPC::IObjectsConnectorID::CHECK_CONNECTION, this,
                                            &FileWatcherFactory::checkIPCConnection, false);
}

FileWatcherFactory::~FileWatcherFactory() = default;

std::shared_ptr<IFileWatcher> FileWatcherFactory::GetFileWatcher()
{
    // A reference to the slot itself, so the assignments below outlive this factory.
    std::shared_ptr<IFileWatcher>& watcher = ProcessFileWatcher();
    if (watcher)
        return watcher;
    // Stays false when nothing answers the signal, which selects the folder watcher.
    bool connected = false;
    emit checkIPCConnection(SIBLING_APPLICATION_ID, connected);
    if (connected)
        watcher = std::make_shared<FileWatcherList>();
    else
        watcher = std::make_shared<FileWatcherPath>();
    return watcher;
}

} // namespace Zantro::Varnel
