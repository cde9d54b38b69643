/*
 * Wraps an FFmpeg packet as a reference-counted media packet. Create first makes the packet's data
 * reference-counted, and GetPayload relies on that when it hands out blobs over the same buffer.
 * Times, duration and media type are kept beside the AVPacket, so setting them leaves the
 * AVPacket's own fields as they were.
 */
#include "DataPacketFF.h"

#include "BlobFF.h"

#include <CoreIface/RefCounted.h>

extern "C" {
#include <libavcodec/packet.h>
}

namespace Zantro::Proc {
namespace {

class DataPacketImpl final : public RefCounted<IDataPacket>
{
public:
    DataPacketImpl(AVPacketPtr packet, int mediaType, std::int64_t pts, std::int64_t dts, std::int64_t duration)
        : packet_(std::move(packet)), mediaType_(mediaType), pts_(pts), dts_(dts), duration_(duration)
    {}

    std::int64_t GetDuration() const override { return duration_; }
    void SetDuration(std::int64_t duration) override { duration_ = duration; }
    std::int64_t GetTime() const override { return pts_; }
    void SetTime(std::int64_t time) override { pts_ = time; }
    std::int64_t GetDecodeTime() const override { return dts_; }
    void SetDecodeTime(std::int64_t time) override { dts_ = time; }
    int GetMediaType() const override { return mediaType_; }
    bool IsKeyFrame() const override { return (packet_->flags & AV_PKT_FLAG_KEY) != 0; }
    std::int32_t GetPayloadSize() const override { return packet_->size; }
    const AVPacket* GetAVPacket() const override { return packet_.get(); }
    // The blob refers to the packet's bytes without copying, so writes through it show in
    // GetAVPacket()->data, although this method is const.
    void GetPayload(boost::intrusive_ptr<IBlob>& payload) const override
    {
        payload = BlobFF::Create(packet_->buf, packet_->data, static_cast<std::size_t>(packet_->size));
    }

private:
    AVPacketPtr packet_;
    int mediaType_;
    std::int64_t pts_;
    std::int64_t dts_;
    std::int64_t duration_;
};

} // namespace

void AVPacketFree::operator()(AVPacket* packet) const
{
    // av_packet_free also releases the packet's data reference; it nulls only this local copy of
    // the pointer.
    av_packet_free(&packet);
}

boost::intrusive_ptr<IDataPacket> DataPacketFF::Create(AVPacketPtr packet, int mediaType, std::int64_t pts,
                                                       std::int64_t dts, std::int64_t duration)
{
    // The null test must come first. On failure the packet is still owned here and is freed on
    // return.
    if (!packet || av_packet_make_refcounted(packet.get()) < 0)
        return nullptr;
    return new DataPacketImpl(std::move(packet), mediaType, pts, dts, duration);
}

} // namespace Zantro::Proc
