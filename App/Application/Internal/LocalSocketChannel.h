#pragma once

#include <CoreIface/IDataChannel.h>
#include <CoreIface/RefCounted.h>

#include <boost/intrusive_ptr.hpp>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QString;

namespace Zantro::App::Internal {

// Whole messages (a 32-bit little-endian length, then the bytes) over a per-user local socket.
// Reads wait at most TIMEOUT_MS and refuse messages above MAX_MESSAGE_SIZE, so a silent or broken
// peer fails the call with Core::IOException instead of blocking or flooding its caller. Only a
// peer of the same user is accepted. Used on the thread that made it.
class LocalSocketChannel : public RefCounted<Core::IDataChannel>
{
public:
    static constexpr int TIMEOUT_MS = 5000;
    static constexpr std::size_t MAX_MESSAGE_SIZE = 64 * 1024;

    // The launching side: listens at path (mode 0600) and takes the first peer that connects.
    static boost::intrusive_ptr<LocalSocketChannel> Listen(const QString& path);
    // The launched side: connects to path.
    static boost::intrusive_ptr<LocalSocketChannel> Connect(const QString& path);

    void Write(const void* data, std::size_t size) override;
    std::size_t GetNextMessageSize() override;
    void Read(void* data, std::size_t size) override;

protected:
    ~LocalSocketChannel() override;

private:
    LocalSocketChannel();
    QLocalSocket& Socket();
    void ReadExactly(char* data, std::size_t size);

    std::unique_ptr<QLocalServer> server_;
    QLocalSocket* socket_ = nullptr;
    std::unique_ptr<QLocalSocket> ownSocket_;
    std::size_t pending_ = 0;
};

} // namespace Zantro::App::Internal
