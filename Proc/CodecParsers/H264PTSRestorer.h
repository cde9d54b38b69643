#pragma once

#include <CodecParsers/H264_HEVC_Common.h>

#include <cstddef>
#include <cstdint>
#include <list>

namespace Zantro::Proc::CodecParsers {

// A packet and the time stamps given to it; IDataPacket::NO_TIMESTAMP marks a missing one.
struct PTSRestorerEntry
{
    PacketPtr packet;
    std::int64_t pts = 0;
    std::int64_t dts = 0;
};

// Gives the packets of a stream that arrives in decode order presentation time stamps.
class IPTSRestorer
{
public:
    virtual ~IPTSRestorer() = default;
    // The next packet in decode order; null at the end of the stream releases what is held.
    virtual void AddPacket(const PacketPtr& packet) = 0;
    // The oldest released entry; an entry with a null packet and time stamps 0 when none is.
    virtual PTSRestorerEntry GetPacket() = 0;
    virtual void Reset() = 0;
};

// For H.264: the packets of a group (a reference frame and the B frames after it) are held until
// the next non-B frame; then the reference frame is shown just before that frame and each B frame
// one duration before its decode time stamp. Missing decode time stamps are filled in from the
// group's known ones at the first packet's duration per step. A B-pyramid (B frames used as
// references) is not what this rule describes; its frames get other times than the encoder's.
// When no decode time stamp is known at all, the group is released with none.
class H264PTSRestorer : public IPTSRestorer
{
public:
    // lengthPrefixed: payloads are length-prefixed with lengthSize-byte fields, else Annex B.
    H264PTSRestorer(bool lengthPrefixed, std::size_t lengthSize);
    ~H264PTSRestorer() override;

    // Exceptions of H264_GetFrameInfo leave both lists as they were.
    void AddPacket(const PacketPtr& packet) override;
    PTSRestorerEntry GetPacket() override;
    void Reset() override;

private:
    void CloseGroup(std::int64_t& dts);

    bool lengthPrefixed_;
    std::size_t lengthSize_;
    std::list<PTSRestorerEntry> pending_;
    // Whether the packet that opened the pending group is a B frame.
    bool firstIsB_ = false;
    std::list<PTSRestorerEntry> output_;
};

} // namespace Zantro::Proc::CodecParsers
