#pragma once

#include <NalUnits/NalUnits.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The NAL unit layer of the engine's floor (splitting Annex B, RBSP and exp-Golomb reading,
// Annex B to the length-prefixed framing), and the rest of it that only the writers need.
namespace Zantro::Proc::CodecParsers {

// Appends the NAL units of length-prefixed data (Byte is std::uint8_t or const std::uint8_t).
// Throws std::logic_error: "out of range" when a length field or a NAL unit runs past the end
// (the unit is already appended then), "bad naluSize" for a zero length, "bad length size" for a
// length-field size above 4.
template <class Byte>
void FindMP4Nalus(Byte* data, std::size_t size, std::vector<std::pair<Byte*, std::size_t>>& nalus,
                  std::size_t lengthSize);

// Overwrites each length field with a start code of the same size (the four-byte one for 4,
// else the first lengthSize bytes of the three-byte one). The whole buffer is walked first, so
// malformed data is left as it was.
void WriteStartCodesInPlace(std::uint8_t* data, std::size_t size, std::size_t lengthSize);

// Packet framing conversions for H.264 (codecId IFormatCodecVideo::CODEC_ID_H264) and HEVC
// (any other id). New packets are video packets with the source's time stamps and properties.

// Rewrites the packet's payload in place and returns it. Length fields of 1 or 2 bytes cannot
// hold a start code: throws std::logic_error "Invalid header size" for them.
template <class Packet>
boost::intrusive_ptr<Packet> Mp4toAnnexBInplace(const boost::intrusive_ptr<Packet>& packet, std::size_t lengthSize);

// Non-key frames with 3- or 4-byte lengths are rewritten in place; others become a new packet
// through InsertAnnexBHeader. lengthSize 0 throws std::logic_error "Invalid header size".
template <class Packet>
boost::intrusive_ptr<Packet> Mp4toAnnexB(const boost::intrusive_ptr<Packet>& packet, std::size_t lengthSize,
                                         const ConstBlobPtr& header, const std::string& codecId);

// A new Annex B packet: for a key frame the header's parameter sets first (avcC and hvcC are
// converted), then every NAL unit after a four-byte start code.
PacketPtr InsertAnnexBHeader(const ConstPacketPtr& packet, std::size_t lengthSize, const ConstBlobPtr& header,
                             const std::string& codecId);

} // namespace Zantro::Proc::CodecParsers
