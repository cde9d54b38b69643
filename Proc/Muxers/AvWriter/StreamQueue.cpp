/*
 * Packets enter through Push, pass through Enqueue, which settles both time stamps, and leave in
 * the same order through Pop. Those without a decoding time sit in waiting_ until lastDts_ can be
 * set.
 */
#include "StreamQueue.h"

#include <glog/logging.h>

extern "C" {
#include <libavcodec/packet.h>
#include <libavutil/avutil.h>
}

namespace Zantro::Proc {

void StreamQueue::Push(AVPacketPtr packet)
{
    if (packet->pts == AV_NOPTS_VALUE && packet->dts != AV_NOPTS_VALUE) {
        VLOG(20) << "Changing pts from " << packet->pts << " to " << packet->dts << " for stream " << index_;
        packet->pts = packet->dts;
    }
    if (packet->dts == AV_NOPTS_VALUE) {
        if (lastDts_ != AV_NOPTS_VALUE) {
            Enqueue(std::move(packet), lastDts_ + 1);
            return;
        }
        waiting_.push_back(std::move(packet));
        if (waiting_.size() >= MAX_WAITING)
            ReleaseWaiting();
        return;
    }
    const std::int64_t dts = packet->dts;
    if (lastDts_ == AV_NOPTS_VALUE) {
        // With two waiting and a known time of 5, they get 3 and 4, so decoding times rise without
        // a gap.
        std::int64_t earlier = dts - static_cast<std::int64_t>(waiting_.size());
        for (AVPacketPtr& waiting : waiting_)
            Enqueue(std::move(waiting), earlier++);
        // The loop moved the packets out; the empty pointers must not be met again by
        // ReleaseWaiting.
        waiting_.clear();
    }
    Enqueue(std::move(packet), dts);
}

void StreamQueue::ReleaseWaiting()
{
    for (AVPacketPtr& waiting : waiting_) {
        // Read before the move, since the order in which call arguments are evaluated is not
        // fixed.
        const std::int64_t pts = waiting->pts;
        Enqueue(std::move(waiting), pts);
    }
    waiting_.clear();
}

AVPacketPtr StreamQueue::Pop()
{
    if (ready_.empty())
        return nullptr;
    AVPacketPtr front = std::move(ready_.front());
    ready_.pop_front();
    return front;
}

void StreamQueue::Enqueue(AVPacketPtr packet, std::int64_t dts)
{
    if (packet->dts != dts) {
        VLOG(20) << "Changing dts from " << packet->dts << " to " << dts << " for stream " << index_;
        packet->dts = dts;
    }
    if (packet->pts == AV_NOPTS_VALUE || packet->pts < dts) {
        VLOG(20) << "Changing pts from " << packet->pts << " to " << dts << " for stream " << index_;
        packet->pts = dts;
    }
    ready_.push_back(std::move(packet));
    lastDts_ = dts;
}

} // namespace Zantro::Proc
