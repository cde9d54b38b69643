#pragma once

#include <MediaKinds/MediaKindsExport.h>

#include <ProcIface/IDataPacket.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>

namespace Zantro::Proc {

struct MEDIAKINDS_EXPORT AVPacketFree
{
    void operator()(AVPacket* packet) const;
};
using AVPacketPtr = std::unique_ptr<AVPacket, AVPacketFree>;

// Coded packets over FFmpeg's AVPacket. The key-frame flag and the payload are the AVPacket's;
// the time stamps and the duration are the packet object's own.
class MEDIAKINDS_EXPORT DataPacketFF
{
public:
    // Takes the packet over; its data becomes reference-counted when it is not. Null for a null
    // packet or when its data cannot be made reference-counted.
    static boost::intrusive_ptr<IDataPacket> Create(AVPacketPtr packet, int mediaType, std::int64_t pts,
                                                    std::int64_t dts, std::int64_t duration);
};

} // namespace Zantro::Proc
