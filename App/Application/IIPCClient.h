#pragma once

#include <CoreIface/IDataChannel.h>

#include <boost/intrusive_ptr.hpp>

namespace Zantro::App {

// Either side of a launching/launched pair: receives the channel and the other process.
class ZANTRO_DECL_EXPORT IIPCClient
{
public:
    IIPCClient() = default;
    IIPCClient(const IIPCClient&) = default;
    IIPCClient& operator=(const IIPCClient&) = default;
    virtual ~IIPCClient() = default;

    virtual void SetCommunicationChannel(boost::intrusive_ptr<Core::IDataChannel> channel) = 0;
    // The other process's id.
    virtual void SetAppHandler(long long handle) = 0;
    virtual void ChannelClosed() = 0;
};

} // namespace Zantro::App
