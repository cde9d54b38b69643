#pragma once

#include <ProcIface/IBlob.h>
#include <ProcIface/IDataPacket.h>

#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Zantro::Core {
class DataBitInput;
}

// H.264 and HEVC elementary streams in their two framings: Annex B (start codes) and the
// length-prefixed framing of ISO/IEC 14496-15, whose big-endian length fields are 1 to 4 bytes.
// The layer the engine's HEIF save and the codec parsers share.
namespace Zantro::Proc::CodecParsers {

// A NAL unit inside the caller's buffer: its first header byte and its size. Valid while the
// buffer lives; nothing is copied.
using NaluRef = std::pair<const std::uint8_t*, std::size_t>;
using NaluList = std::vector<NaluRef>;
using MutableNaluRef = std::pair<std::uint8_t*, std::size_t>;
using MutableNaluList = std::vector<MutableNaluRef>;

using BlobPtr = boost::intrusive_ptr<IBlob>;
using ConstBlobPtr = boost::intrusive_ptr<const IBlob>;
using PacketPtr = boost::intrusive_ptr<IDataPacket>;
using ConstPacketPtr = boost::intrusive_ptr<const IDataPacket>;

// Appends the NAL units between three-byte start codes; a zero byte before a start code (a
// four-byte one) is cut, bytes before the first start code are skipped, two start codes in a row
// give a NAL unit of size 0.
void FindAnnexBNalus(const std::uint8_t* data, std::size_t size, NaluList& nalus);

// The RBSP of a NAL unit: the 03 of every 00 00 03 followed by a byte up to 03 dropped.
std::vector<std::uint8_t> RemoveEmulationPrevention(const std::uint8_t* data, std::size_t size);

// Exp-Golomb codes (H.264 clause 9.1). After 32 zero bits, which no syntax element read here may
// hold, ReadUE gives 0xFFFFFFFF, a value every range check refuses.
std::uint32_t ReadUE(Core::DataBitInput& bits);
std::int64_t ReadSE(Core::DataBitInput& bits);

// A new length-prefixed packet from an Annex B one; empty NAL units are dropped, a null packet
// gives null. A NAL unit too long for the length field throws Exception. New packets are video
// packets with the source's time stamps and properties.
template <class Packet>
boost::intrusive_ptr<Packet> AnnexBtoMp4(const boost::intrusive_ptr<Packet>& packet, std::size_t lengthSize);

} // namespace Zantro::Proc::CodecParsers
