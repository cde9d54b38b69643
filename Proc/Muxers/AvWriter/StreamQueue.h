#pragma once

#include <MediaKinds/DataPacketFF.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <vector>

namespace Zantro::Proc {

// The packets of one stream on their way to the muxer, with their time stamps repaired: a
// missing presentation time takes the decoding time; a missing decoding time follows the last
// one, or, before any is known, is derived from the next known one or from the presentation times
// of the first ten packets.
class StreamQueue
{
public:
    explicit StreamQueue(unsigned index = 0) : index_(index) {}

    void Push(AVPacketPtr packet);
    // The front packet, or null when none is ready.
    AVPacketPtr Pop();
    // Releases the packets still waiting for a known time stamp, with their presentation times.
    void ReleaseWaiting();

    static constexpr std::size_t MAX_WAITING = 10;

private:
    void Enqueue(AVPacketPtr packet, std::int64_t dts);

    unsigned index_;
    std::int64_t lastDts_ = std::numeric_limits<std::int64_t>::min(); // AV_NOPTS_VALUE: none known yet
    std::vector<AVPacketPtr> waiting_;
    std::deque<AVPacketPtr> ready_;
};

} // namespace Zantro::Proc
