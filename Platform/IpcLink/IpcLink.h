#pragma once

#include <IpcLink/AppHub.h>
#include <IpcLink/IIpcMessageHandler.h>
#include <IpcLink/IpcLinkExport.h>

#include <functional>
#include <memory>

class QByteArray;
class QString;

namespace Zantro::App {

class ICustomizationManager;

namespace AppHub {
class CompareFunction;
class GetListAppInfoFunction;
} // namespace AppHub

// Links this application with the maker's other applications running for the same user. Each
// application listens on a local socket of its own inside the user's private temporary folder
// (user-only access); an application connects to the siblings with a greater id and accepts the
// ones with a smaller id, and both ends check that the peer process belongs to the same user.
// Every received message goes to the handler's ParseMessageAndExecCallBack, and a sibling
// coming or going to its NewApplication or ApplicationQuit with the sibling's connect id. A peer
// that has not named itself is held only briefly and only a few at a time; the listening socket
// is opened again after an accept error. All of it happens on the thread that created the link,
// which needs an event loop.
class IPCLINK_EXPORT IpcLink
{
public:
    struct Limits
    {
        explicit Limits(int maxMessageSize_) : maxMessageSize(maxMessageSize_) {}

        // Longer messages are neither sent nor read; the stream that announces one is closed.
        int maxMessageSize;
        // A peer that has not named itself by then is dropped.
        int helloTimeoutMs = 5000;
        // A connect id is a short name: a longer hello is refused.
        int maxHelloSize = 256;
        // Further peers are refused while this many have not named themselves.
        int maxUnidentifiedPeers = 16;
        // After the listening socket failed, it is opened again this much later.
        int relistenDelayMs = 1000;
    };

    // ownConnectId names this application on the link; empty takes the application name (which
    // defaults to the program file's name), lower-cased. An unknown name leaves the link without
    // connections. The compare function is not needed here: one installation of a sibling runs at
    // a time.
    IpcLink(std::shared_ptr<ICustomizationManager> customization, std::shared_ptr<AppHub::CompareFunction> compare,
            const QString& ownConnectId, std::shared_ptr<AppHub::GetListAppInfoFunction> listApps,
            std::shared_ptr<IIpcMessageHandler> handler, const Limits& limits);
    IpcLink(const IpcLink&) = delete;
    IpcLink& operator=(const IpcLink&) = delete;
    virtual ~IpcLink();

    bool IsConnected(AppHub::AppID id) const;

protected:
    // Sends to a connected sibling; onSent or onFailed (either may be empty) says which happened.
    void SendIPCMessage(AppHub::AppID id, const QByteArray& message, std::function<void()> onSent,
                        std::function<void()> onFailed);

private:
    class Connections;
    std::unique_ptr<Connections> connections_;
};

} // namespace Zantro::App
