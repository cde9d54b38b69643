#pragma once

#include <IpcProtocol/IpcProtocolEvents.h>

namespace Zantro::PhotoIPC {

// Handlers of the file commands the photo products exchange; each does nothing by default.
class PhotoProtocolEventsHandler : public App::IpcProtocolEvents
{
public:
    virtual void OnOpenFileCommand(const QString& path);
    virtual void OnFileOpenedCommand(const QString& path);
    virtual void OnFileSavedCommand(const QString& path);
    virtual void OnRemoveGPSInfoCommand(const QString& path);
};

} // namespace Zantro::PhotoIPC
