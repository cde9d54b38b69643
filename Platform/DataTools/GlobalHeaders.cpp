#include "GlobalHeaders.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <array>

namespace Zantro::Conf {

bool FormatHasGlobalHeader(const std::string& formatName)
{
    const AVOutputFormat* format = av_guess_format(formatName.c_str(), nullptr, nullptr);
    return format && (format->flags & AVFMT_GLOBALHEADER);
}

bool CodecHasGlobalHeader(const std::string& codecId)
{
    // Codecs whose decoders need the configuration out of band; the others repeat it in-band.
    static const std::array<const char*, 10> codecs{"h264",   "hevc", "aac",  "mpeg4", "av1",
                                                    "vorbis", "opus", "flac", "alac",  "theora"};
    return std::any_of(codecs.begin(), codecs.end(), [&](const char* codec) { return codecId == codec; });
}

} // namespace Zantro::Conf
