#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <QObject>

#include <memory>

namespace Zantro::Varnel {

class IFileWatcher;

// Hands out the process's one folder watcher, made on the first request: the list watcher when a
// sibling application is linked (it then sends the list), the folder watcher otherwise. The choice
// holds for the whole run. Made as a short-lived local object. GUI thread only.
class VARNELUI_EXPORT FileWatcherFactory : public QObject
{
    Q_OBJECT

public:
    FileWatcherFactory();
    ~FileWatcherFactory() override;

    std::shared_ptr<IFileWatcher> GetFileWatcher();

signals:
    // The inter-process link answers whether the sibling with that id is connected.
    void checkIPCConnection(int applicationId, bool& connected);
};

} // namespace Zantro::Varnel
