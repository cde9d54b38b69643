/*
 * Runs the sockets of the application link: finds siblings, has both ends name themselves, and
 * passes messages, arrivals and departures to the handler. A socket enters the peer map through
 * Adopt, whether accepted or dialled, and leaves it through Drop or the destructor. Read puts
 * incoming bytes into the peer's own framing; the first complete message goes to Identify as a
 * name, the later ones to the handler. One timer dials siblings that have appeared, another
 * reopens the listening socket. The public class only forwards to this machinery.
 */
#include "IpcLink.h"

#include "CompareFunction.h"
#include "GetListAppInfoFunction.h"
#include "MessageFraming.h"

#include <AppBase/ICustomizationManager.h>
#include <CoreIface/Exception.h>
#include <PathTools/PathTools.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <glog/logging.h>

#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <stdexcept>

namespace Zantro::App {
namespace {

constexpr int RETRY_INTERVAL_MS = 1000;
constexpr int PROBE_TIMEOUT_MS = 200;

// Empty when the user's private folder cannot be made safe.
QString SocketFolder()
{
    try {
        const QString folder =
            QDir(QString::fromStdString(PictureUtil::GetPrivateTempPath())).filePath(QStringLiteral("ipc"));
        return QDir().mkpath(folder) ? folder : QString();
    } catch (const Exception& e) {
        LOG(WARNING) << "The application link has no folder for its sockets: " << GetDescription(e);
        return {};
    }
}

// Only a process of the same user may talk to us.
bool PeerIsSameUser(const QLocalSocket& socket)
{
    // The kernel fills these in for the connected peer, so nothing the peer sends affects them. A
    // failed query counts as another user.
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    if (getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == getuid();
}

// For an unknown name the result is nullopt; the constructor then starts no timer and no socket,
// so the code that dereferences ownId_ is not reached.
std::optional<AppHub::AppID> ResolveOwnId(const QString& ownConnectId)
{
    const QString name = ownConnectId.isEmpty() ? QCoreApplication::applicationName().toLower() : ownConnectId;
    try {
        return AppHub::GetAppIdFromConnectID(name);
    } catch (const std::invalid_argument& e) {
        LOG(WARNING) << "The application link stays closed: " << e.what();
        return std::nullopt;
    }
}

} // namespace

class IpcLink::Connections
{
public:
    Connections(std::shared_ptr<ICustomizationManager> customization, const QString& ownConnectId,
                std::shared_ptr<AppHub::GetListAppInfoFunction> listApps, std::shared_ptr<IIpcMessageHandler> handler,
                const Limits& limits)
        : customization_(std::move(customization)), listApps_(std::move(listApps)), handler_(std::move(handler)),
          limits_(limits), ownId_(ResolveOwnId(ownConnectId)), folder_(ownId_ ? SocketFolder() : QString())
    {
        if (!ownId_ || folder_.isEmpty())
            return;
        // Must come before listen, because it decides the access rights the socket file is created
        // with.
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        QObject::connect(&server_, &QLocalServer::newConnection, &context_, [this] { Accept(); });
        QObject::connect(&retry_, &QTimer::timeout, &context_, [this] { ConnectToSiblings(); });
        retry_.start(RETRY_INTERVAL_MS);
        // An accept error (no descriptor left) makes Qt drop the listening socket and remove its
        // file, without a signal and still claiming to listen: the file is checked and the
        // socket opened again. The check runs only while this copy serves the link.
        QObject::connect(&relisten_, &QTimer::timeout, &context_, [this] {
            if (!QFileInfo::exists(SocketPath(*ownId_))) {
                LOG(WARNING) << "The application link stopped listening (" << server_.errorString().toStdString()
                             << "); listening again";
                server_.close();
                Listen();
            }
        });
        Listen();
        ConnectToSiblings();
    }

    ~Connections()
    {
        retry_.stop();
        // The signals are cut before abort, since disconnected would otherwise run Drop and erase
        // from the map being walked. The handler gets no ApplicationQuit for these peers.
        for (auto& [socket, peer] : peers_) {
            QObject::disconnect(socket, nullptr, &context_, nullptr);
            socket->abort();
            delete socket;
        }
    }

    bool IsConnected(AppHub::AppID id) const
    {
        for (const auto& [socket, peer] : peers_) {
            if (peer.identified && peer.id == id)
                return true;
        }
        return false;
    }

    // True means that the socket took the bytes, not that the sibling has read them. A message
    // over the limit, a sibling without an identified link and a failed write all give false.
    bool Send(AppHub::AppID id, const QByteArray& message)
    {
        if (message.size() > limits_.maxMessageSize) {
            LOG(ERROR) << "A message of " << message.size() << " bytes is too long for the application link";
            return false;
        }
        for (auto& [socket, peer] : peers_) {
            if (peer.identified && peer.id == id)
                return socket->write(peer.framing.Frame(message)) >= 0;
        }
        return false;
    }

private:
    struct Peer
    {
        explicit Peer(int maxHelloSize) : framing(maxHelloSize) {}

        bool outgoing = false;
        bool identified = false;
        // Only a placeholder on an incoming peer until Identify sets it, so lookups must also
        // check identified, or a nameless peer would pass for this application.
        AppHub::AppID id = AppHub::SOLVARI;
        // Tells this peer's hello deadline from one of a later peer at the same address.
        quint64 serial = 0;
        MessageFraming framing;
    };

    QString SocketPath(AppHub::AppID id) const { return QDir(folder_).filePath(AppHub::GetConnectID(id)); }

    // The file may belong to a running copy or be left over from a process that died, and only a
    // connection tells them apart. Without an answer within 200 ms it counts as a leftover and is
    // removed, as listen fails on an existing path.
    void Listen()
    {
        const QString path = SocketPath(*ownId_);
        if (QFileInfo::exists(path)) {
            QLocalSocket probe;
            probe.connectToServer(path);
            if (probe.waitForConnected(PROBE_TIMEOUT_MS)) {
                LOG(WARNING) << "Another copy of the application already serves the link; this one only connects out";
                relisten_.stop();
                return;
            }
            QLocalServer::removeServer(path);
        }
        // Started before listen, so that a failed attempt is repeated: while no socket file
        // exists, each tick comes back here.
        relisten_.start(limits_.relistenDelayMs);
        if (!server_.listen(path))
            LOG(WARNING) << "The application link cannot listen: " << server_.errorString().toStdString();
    }

    void Accept()
    {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            // Qt makes the socket a child of the server. Detached, it belongs to the peer map
            // alone and is not deleted along with the server.
            socket->setParent(nullptr);
            if (!PeerIsSameUser(*socket)) {
                LOG(WARNING) << "Refused a link from a process of another user";
                socket->abort();
                socket->deleteLater();
                continue;
            }
            if (UnidentifiedIncoming() >= limits_.maxUnidentifiedPeers) {
                LOG(WARNING) << "Refused a link: " << limits_.maxUnidentifiedPeers
                             << " peers have not named themselves yet";
                socket->abort();
                socket->deleteLater();
                continue;
            }
            Adopt(socket, Peer(limits_.maxHelloSize));
        }
    }

    // Only greater ids are dialled, so two siblings do not dial each other: of ids 1 and 2, 1
    // dials and 2 waits. Where no socket file exists, nobody is listening, and a later tick looks
    // again.
    void ConnectToSiblings()
    {
        for (AppHub::AppID id : AppHub::GetAllAppIds()) {
            if (id <= *ownId_ || HasPeer(id) || !QFileInfo::exists(SocketPath(id)))
                continue;
            auto* socket = new QLocalSocket;
            Peer peer(limits_.maxHelloSize);
            peer.outgoing = true;
            peer.id = id;
            // Adopted before connectToServer, which may emit connected or errorOccurred at once:
            // OnConnected and Drop must find the socket in the map. A failed attempt is dropped,
            // so a later tick can dial again.
            Adopt(socket, std::move(peer));
            QObject::connect(socket, &QLocalSocket::connected, &context_, [this, socket] { OnConnected(socket); });
            socket->connectToServer(SocketPath(id));
        }
    }

    // A dialled peer counts even before it has answered, or each tick would open another socket to
    // it.
    bool HasPeer(AppHub::AppID id) const
    {
        for (const auto& [socket, peer] : peers_) {
            if (peer.id == id && (peer.outgoing || peer.identified))
                return true;
        }
        return false;
    }

    int UnidentifiedIncoming() const
    {
        int count = 0;
        for (const auto& [socket, peer] : peers_)
            count += !peer.outgoing && !peer.identified ? 1 : 0;
        return count;
    }

    // Takes over the socket. The read buffer has room for the 4 length bytes too, 256 + 4 = 260 by
    // default. The deadline is not cancelled when a peer goes; it then finds no entry, or one with
    // another serial, and does nothing.
    void Adopt(QLocalSocket* socket, Peer peer)
    {
        const quint64 serial = ++lastSerial_;
        peer.serial = serial;
        peers_.emplace(socket, std::move(peer));
        // Until the peer has named itself, Qt buffers no more than a hello.
        socket->setReadBufferSize(limits_.maxHelloSize + 4);
        QTimer::singleShot(limits_.helloTimeoutMs, &context_, [this, socket, serial] {
            const auto it = peers_.find(socket);
            if (it != peers_.end() && it->second.serial == serial && !it->second.identified) {
                LOG(WARNING) << "Dropped a link whose peer did not name itself in time";
                Drop(socket);
            }
        });
        QObject::connect(socket, &QLocalSocket::readyRead, &context_, [this, socket] { Read(socket); });
        QObject::connect(socket, &QLocalSocket::disconnected, &context_, [this, socket] { Drop(socket); });
        QObject::connect(socket, &QLocalSocket::errorOccurred, &context_, [this, socket] { Drop(socket); });
    }

    // The connecting side names itself first; the listening side answers with its own name.
    void OnConnected(QLocalSocket* socket)
    {
        auto it = peers_.find(socket);
        if (it == peers_.end())
            return;
        if (!PeerIsSameUser(*socket)) {
            LOG(WARNING) << "Refused a link to a process of another user";
            Drop(socket);
            return;
        }
        socket->write(it->second.framing.Frame(AppHub::GetConnectID(*ownId_).toUtf8()));
    }

    void Read(QLocalSocket* socket)
    {
        auto it = peers_.find(socket);
        if (it == peers_.end())
            return;
        it->second.framing.Append(socket->readAll());
        // Becomes null when context_ is destroyed, which shows after the message callback whether
        // the handler has destroyed the link.
        QPointer<QObject> alive(&context_);
        // One read may bring several messages, or a name with messages behind it, so the loop runs
        // until Next has no complete one. The entry is looked up each time, because a callback may
        // have led to its removal.
        while (true) {
            it = peers_.find(socket);
            if (it == peers_.end())
                return;
            std::optional<QByteArray> message = it->second.framing.Next();
            // Next itself sets the broken state, so it is checked after the call. An empty result
            // without it only means that more bytes are needed.
            if (it->second.framing.IsBroken()) {
                LOG(ERROR) << "A sibling application sent a message beyond the size limit; closing the link";
                Drop(socket);
                return;
            }
            if (!message)
                return;
            if (!it->second.identified) {
                if (!Identify(socket, it->second, *message))
                    return;
                continue;
            }
            handler_->ParseMessageAndExecCallBack(AppHub::GetConnectID(it->second.id), *message);
            if (!alive)
                return;
        }
    }

    bool Identify(QLocalSocket* socket, Peer& peer, const QByteArray& name)
    {
        AppHub::AppID id;
        try {
            id = AppHub::GetAppIdFromConnectID(QString::fromUtf8(name));
        } catch (const std::invalid_argument& e) {
            LOG(WARNING) << "Refused a link: " << e.what();
            Drop(socket);
            return false;
        }
        // A dialled peer must give the name its socket file stands for. An incoming one must have
        // a smaller id, which also rules out our own name, and must not be linked already.
        const bool expected = peer.outgoing ? id == peer.id : id < *ownId_ && !IsConnected(id);
        if (!expected) {
            LOG(WARNING) << "Refused a link from \"" << name.toStdString() << "\"";
            Drop(socket);
            return false;
        }
        // This has to be our first frame on the stream, because the other side reads the first one
        // as our name. It therefore goes out before NewApplication, where the handler may start
        // sending.
        if (!peer.outgoing)
            socket->write(peer.framing.Frame(AppHub::GetConnectID(*ownId_).toUtf8()));
        peer.id = id;
        // Set before NewApplication, so that a message sent from that callback finds the peer. The
        // larger limit must also be in place before Read asks for the next message.
        peer.identified = true;
        peer.framing.SetMaxMessageSize(limits_.maxMessageSize);
        socket->setReadBufferSize(0);
        LogInstallations(id);
        handler_->NewApplication(AppHub::GetConnectID(id));
        return true;
    }

    void LogInstallations(AppHub::AppID id)
    {
        // The installations are looked up for this log alone, so the search is skipped when its
        // level is off.
        if (!listApps_ || !VLOG_IS_ON(30))
            return;
        for (const AppHub::AppInfo& info : (*listApps_)(id, customization_))
            VLOG(30) << "Linked sibling installed as " << info.id.GetProductAppID().toStdString() << " in "
                     << info.path.utf8string();
    }

    // A second call for the same socket does nothing. The entry is erased first, so the handler
    // already finds the sibling disconnected. The socket is deleted later, because this can run
    // inside one of its own signals. ApplicationQuit is called only for peers that Identify had
    // accepted.
    void Drop(QLocalSocket* socket)
    {
        auto it = peers_.find(socket);
        if (it == peers_.end())
            return;
        const bool identified = it->second.identified;
        const AppHub::AppID id = it->second.id;
        peers_.erase(it);
        QObject::disconnect(socket, nullptr, &context_, nullptr);
        socket->abort();
        socket->deleteLater();
        if (identified)
            handler_->ApplicationQuit(AppHub::GetConnectID(id));
    }

    std::shared_ptr<ICustomizationManager> customization_;
    std::shared_ptr<AppHub::GetListAppInfoFunction> listApps_;
    std::shared_ptr<IIpcMessageHandler> handler_;
    Limits limits_;
    // Must stay declared before folder_, whose initialiser reads it.
    std::optional<AppHub::AppID> ownId_;
    QString folder_;
    QObject context_;
    QLocalServer server_;
    QTimer retry_;
    QTimer relisten_;
    quint64 lastSerial_ = 0;
    std::map<QLocalSocket*, Peer> peers_;
};

IpcLink::IpcLink(std::shared_ptr<ICustomizationManager> customization, std::shared_ptr<AppHub::CompareFunction>,
                 const QString& ownConnectId, std::shared_ptr<AppHub::GetListAppInfoFunction> listApps,
                 std::shared_ptr<IIpcMessageHandler> handler, const Limits& limits)
    : connections_(std::make_unique<Connections>(std::move(customization), ownConnectId, std::move(listApps),
                                                 std::move(handler), limits))
{}

// Defined here because unique_ptr needs the complete Connections type to delete it.
IpcLink::~IpcLink() = default;

bool IpcLink::IsConnected(AppHub::AppID id) const
{
    return connections_->IsConnected(id);
}

// The callback runs before this returns, so it may refer to the caller's local variables.
void IpcLink::SendIPCMessage(AppHub::AppID id, const QByteArray& message, std::function<void()> onSent,
                             std::function<void()> onFailed)
{
    const bool sent = connections_->Send(id, message);
    if (sent && onSent)
        onSent();
    else if (!sent && onFailed)
        onFailed();
}

} // namespace Zantro::App
