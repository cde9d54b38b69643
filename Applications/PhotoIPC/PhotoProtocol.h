#pragma once

#include <IpcProtocol/IpcProtocol.h>

#include <memory>

namespace Zantro::PhotoIPC {

class PhotoProtocolEventsHandler;

// The messages between the photo products: the base commands plus four file commands, which go
// to the handlers that are PhotoProtocolEventsHandler.
class PhotoProtocol : public App::IpcProtocol
{
public:
    PhotoProtocol();
    ~PhotoProtocol() override;

    static QByteArray FileOpenedMessage(const QString& path);
    static QByteArray FileSavedMessage(const QString& path);
    static QByteArray RemoveGPSInfoMessage(const QString& path);

    void RegisterEventHandler(App::IpcProtocolEvents* handler) override;
    void UnregisterEventHandler(App::IpcProtocolEvents* handler) override;
    void ParseMessageAndExecCallBack(const QString& sender, const QByteArray& message) override;

private:
    class PhotoHandlers;
    std::unique_ptr<PhotoHandlers> photoHandlers_;
};

} // namespace Zantro::PhotoIPC
