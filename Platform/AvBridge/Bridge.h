#pragma once

#include <AvBridge/AvBridgeExport.h>

#include <CoreIface/Exception.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" {
#include <libavutil/rational.h>
}

struct AVCodecParameters;
struct AVDictionary;

namespace Zantro::Conf {
class IFormatCodec;
}

namespace Zantro::Proc {

// Bytes an allocation asked for, carried by the Core::MemoryException it raised.
using TagAllocationSize = boost::error_info<struct TagAllocationSizeId, std::size_t>;

// The one time base of the processing layer's time stamps and durations: microseconds.
AVBRIDGE_EXPORT AVRational GlobalTimeBase();
// A time stamp or duration of the processing layer in the stream's time base; FFmpeg's "none"
// stays "none".
AVBRIDGE_EXPORT std::int64_t global_to_stream(std::int64_t value, AVRational streamTimeBase);

// Fills parameters from the stream description: codec, media type, geometry, rates, tag and the
// private data as extradata. A codec id FFmpeg does not know leaves AV_CODEC_ID_NONE.
AVBRIDGE_EXPORT void FormatCodecToCodecParameters(const Conf::IFormatCodec& codec, AVCodecParameters* parameters);

// Adds or replaces key in the dictionary; Core::MemoryException when FFmpeg cannot.
AVBRIDGE_EXPORT void PutMetadata(AVDictionary** dictionary, const std::string& key, const std::string& value);

// FFmpeg's text for an error code.
AVBRIDGE_EXPORT std::string GetErrorDescriptionFFMPEG(int error);

// Callbacks of an FFmpeg I/O context writing into a Core::IDataOutput (the opaque value). A
// failed write answers the output's error number (AVERROR(ENOSPC) for a full disk) or AVERROR(EIO);
// the output cannot seek, so only its size can be asked for.
AVBRIDGE_EXPORT int FFWriteCallback(void* opaque, std::uint8_t* data, int size);
AVBRIDGE_EXPORT std::int64_t FFSeekWCallback(void* opaque, std::int64_t offset, int whence);

} // namespace Zantro::Proc
