#pragma once

#include <NalUnits/NalUnits.h>

#include <MediaKinds/DataPacketFF.h>

#include <cstddef>
#include <cstdint>

namespace Zantro::Proc::CodecParsers::Internal {

// The payload of a packet: the blob keeps the bytes alive. The size is the packet's payload
// size, never more than the blob holds.
struct Payload
{
    BlobPtr blob;
    std::uint8_t* data = nullptr;
    std::size_t size = 0;
};
Payload GetPayload(const IDataPacket& packet);

// A new packet of exactly size bytes, filled in by the caller, then finished as a video packet
// carrying the source's properties and time stamps. Throws Exception "Can't allocate new
// AVPacket" and "Can't copy packet properties".
class PacketBuilder
{
public:
    PacketBuilder(const IDataPacket& source, std::size_t size);

    std::uint8_t* Data() const { return data_; }
    // Copies bytes at the write position and moves it on.
    void Append(const void* bytes, std::size_t size);
    void AppendStartCode();
    PacketPtr Finish();

private:
    const IDataPacket& source_;
    AVPacketPtr packet_;
    std::uint8_t* data_;
    std::uint8_t* position_;
};

// The four-byte start code 00 00 00 01.
extern const std::uint8_t START_CODE_4[4];

// The units as one Annex B blob, each behind a four-byte start code. Throws Exception "Can't
// create BlobFF".
BlobPtr AnnexBBlob(const NaluList& nalus);

} // namespace Zantro::Proc::CodecParsers::Internal
