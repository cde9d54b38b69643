/*
 * Exchanges messages of known length between two processes of the same user. Connect reaches its
 * peer at once, while a listening channel accepts its peer in Socket, at the first read or write.
 * Each message is a four-byte length followed by the data, so a reader calls GetNextMessageSize
 * and then Read. Failures throw IOException.
 */
#include "LocalSocketChannel.h"

#include <CoreIface/IOException.h>

#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace Zantro::App::Internal {

namespace {

bool PeerIsThisUser(const QLocalSocket& socket)
{
    ucred peer{};
    socklen_t length = sizeof(peer);
    // The kernel supplies the peer's user id, not the peer itself; a failed query counts as a
    // different user.
    return getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 &&
           peer.uid == getuid();
}

} // namespace

LocalSocketChannel::LocalSocketChannel() = default;

LocalSocketChannel::~LocalSocketChannel()
{
    // Closes at once without waiting for unsent data.
    if (socket_)
        socket_->abort();
}

boost::intrusive_ptr<LocalSocketChannel> LocalSocketChannel::Listen(const QString& path)
{
    boost::intrusive_ptr<LocalSocketChannel> channel(new LocalSocketChannel);
    channel->server_ = std::make_unique<QLocalServer>();
    // Must precede listen, because it sets the access rights with which the socket is created.
    channel->server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!channel->server_->listen(path))
        throw Core::IOException("Cannot listen at " + path.toStdString() + ": " +
                                channel->server_->errorString().toStdString());
    return channel;
}

boost::intrusive_ptr<LocalSocketChannel> LocalSocketChannel::Connect(const QString& path)
{
    boost::intrusive_ptr<LocalSocketChannel> channel(new LocalSocketChannel);
    channel->ownSocket_ = std::make_unique<QLocalSocket>();
    channel->ownSocket_->connectToServer(path);
    if (!channel->ownSocket_->waitForConnected(TIMEOUT_MS))
        throw Core::IOException("Cannot connect to " + path.toStdString());
    if (!PeerIsThisUser(*channel->ownSocket_))
        throw Core::IOException("The peer at " + path.toStdString() + " belongs to another user");
    // Set only after the user check, so Socket never hands out a connection that failed it.
    channel->socket_ = channel->ownSocket_.get();
    return channel;
}

QLocalSocket& LocalSocketChannel::Socket()
{
    if (socket_)
        return *socket_;
    // A connection that is already pending is taken without waiting.
    if (!server_->hasPendingConnections() && !server_->waitForNewConnection(TIMEOUT_MS))
        throw Core::IOException("No peer connected");
    QLocalSocket* peer = server_->nextPendingConnection();
    if (!peer || !PeerIsThisUser(*peer))
        throw Core::IOException("The peer belongs to another user");
    // The server is the parent of its sockets and would delete this one; without a parent it
    // belongs to ownSocket_ alone.
    peer->setParent(nullptr);
    ownSocket_.reset(peer);
    socket_ = peer;
    // A channel has one peer, so no further connections are accepted; the existing one stays open.
    server_->close();
    return *socket_;
}

void LocalSocketChannel::Write(const void* data, std::size_t size)
{
    // Checked before Socket, so an oversized message neither waits for a peer nor sends a part.
    if (size > MAX_MESSAGE_SIZE)
        throw Core::IOException("Message too long");
    QLocalSocket& socket = Socket();
    const auto length = static_cast<std::uint32_t>(size);
    // Lowest byte first, whatever the machine's byte order: length 300 is sent as 44, 1, 0, 0.
    const char header[4] = {char(length & 0xff), char((length >> 8) & 0xff), char((length >> 16) & 0xff),
                            char((length >> 24) & 0xff)};
    socket.write(header, 4);
    socket.write(static_cast<const char*>(data), static_cast<qint64>(size));
    // The time limit applies to each wait, so a long message may take longer in total.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(TIMEOUT_MS))
            throw Core::IOException("Cannot send to the peer");
    }
}

void LocalSocketChannel::ReadExactly(char* data, std::size_t size)
{
    QLocalSocket& socket = Socket();
    std::size_t done = 0;
    while (done < size) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(TIMEOUT_MS))
            throw Core::IOException("The peer sent nothing in time");
        // May return fewer bytes than asked for, so the loop goes on from the position reached.
        const qint64 got = socket.read(data + done, static_cast<qint64>(size - done));
        if (got < 0)
            throw Core::IOException("Cannot read from the peer");
        done += static_cast<std::size_t>(got);
    }
}

std::size_t LocalSocketChannel::GetNextMessageSize()
{
    unsigned char header[4];
    ReadExactly(reinterpret_cast<char*>(header), 4);
    // 44, 1, 0, 0 gives 44 + 256 = 300. The top byte is widened first because shifting it as an
    // int could reach the sign bit.
    const std::size_t size = header[0] | header[1] << 8 | header[2] << 16 | std::size_t(header[3]) << 24;
    if (size > MAX_MESSAGE_SIZE)
        throw Core::IOException("The peer announced an oversized message");
    // Read compares its size with this value, so a message is taken whole or not at all.
    pending_ = size;
    return size;
}

void LocalSocketChannel::Read(void* data, std::size_t size)
{
    if (size != pending_)
        throw Core::IOException("Read does not match the announced message");
    // Cleared before reading, so the same announcement cannot serve twice, even if the read fails.
    pending_ = 0;
    ReadExactly(static_cast<char*>(data), size);
}

} // namespace Zantro::App::Internal
