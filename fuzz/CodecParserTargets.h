#pragma once

#include <cstddef>
#include <cstdint>

// Fuzz targets of the codec parsers. Each may throw only the parsers' own exceptions, which it
// catches; anything else, a failed property or a sanitizer report is a finding.
namespace Zantro::Fuzz {

// First byte: the length-field size (its value mod 5; 0 splits Annex B); the rest is the stream.
int FuzzCodecNalSplit(const std::uint8_t* data, std::size_t size);
// A NAL unit through emulation-prevention removal.
int FuzzCodecEmulation(const std::uint8_t* data, std::size_t size);
// Exp-Golomb codes read back to back until the bits run out.
int FuzzCodecExpGolomb(const std::uint8_t* data, std::size_t size);
// A decoder configuration through hvcC detection, recovery, walking and conversion.
int FuzzCodecHvcC(const std::uint8_t* data, std::size_t size);
// Annex B HEVC parameter sets through the VPS and SPS readers and the hvcC writer.
int FuzzCodecHevcParameterSets(const std::uint8_t* data, std::size_t size);
// An H.264 header (avcC or Annex B) through the SPS and PPS readers and the avcC conversions.
int FuzzCodecH264ParameterSets(const std::uint8_t* data, std::size_t size);
// Byte 0: length size (mod 4, + 1), key flag (bit 2), codec (bit 3); byte 1: the header's size;
// then the header and the packet payload, through every framing conversion.
int FuzzCodecConversions(const std::uint8_t* data, std::size_t size);
// Byte 0 as above; the payload split into packets at every 0xFF byte, each through
// H264_GetFrameInfo and the time stamp restorer.
int FuzzCodecFrameInfo(const std::uint8_t* data, std::size_t size);

} // namespace Zantro::Fuzz
