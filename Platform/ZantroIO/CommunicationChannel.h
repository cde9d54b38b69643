#pragma once

#include <ZantroIO/DataStreams.h>

#include <CoreIface/IDataChannel.h>

namespace Zantro::Core {

// Messages over a pair of byte streams, each one a 32-bit little-endian length and its bytes.
class ZANTROIO_EXPORT CommunicationChannel
{
public:
    // Longest message accepted; a longer announced length means a broken peer.
    static constexpr std::size_t MAX_MESSAGE_SIZE = 16u << 20;
    // How long a read from a pipe waits unless waitWithoutLimit.
    static constexpr int READ_TIMEOUT_MS = 10000;

    // With waitWithoutLimit false, a peer that stays silent for READ_TIMEOUT_MS fails the read
    // with IOException instead of blocking its caller for ever.
    static boost::intrusive_ptr<IDataChannel> Create(const DataInputPtr& input, const DataOutputPtr& output,
                                                     bool waitWithoutLimit);
};

} // namespace Zantro::Core
