#pragma once

#include <DataTools/DataToolsExport.h>

#include <string>

namespace Zantro::Conf {

// Whether the container keeps codec configuration in its header rather than in the stream
// (FFmpeg's muxer name; false for a name FFmpeg does not know).
DATATOOLS_EXPORT bool FormatHasGlobalHeader(const std::string& formatName);
// Whether the codec (FFmpeg's codec name) cannot be decoded without its configuration record,
// so that a container with a global header needs the encoder's private data.
DATATOOLS_EXPORT bool CodecHasGlobalHeader(const std::string& codecId);

} // namespace Zantro::Conf
