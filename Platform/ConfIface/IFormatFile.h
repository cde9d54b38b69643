#pragma once

#include <ConfIface/IFormat.h>

#include <string>

namespace Zantro::Conf {

// The description of one output file: the container format the writers are asked to produce.
// Its tree holds the container name, the container switches below and the file's fixed tags,
// each a child named by its container key ("title", "artist", ..., "zantroMetadata").
class ZANTRO_DECL_EXPORT IFormatFile : public virtual IFormat
{
public:
    // Implementation names under which the writer plug-ins register their creators.
    inline static const std::string MUXER_LIBHEIF_IMPL = "libheif";
    inline static const std::string MUXER_FFMPEG_IMPL = "ffmpeg";
    inline static const std::string MUXER_NETWORK_API_IMPL = "network-api";

    inline static const std::string FORMAT_HEIF = "heif";
    inline static const std::string FORMAT_HEIC = "heic";

    // Containers by FFmpeg's muxer names.
    inline static const std::string FORMAT_MP4 = "mp4";
    inline static const std::string FORMAT_MOV = "mov";
    inline static const std::string FORMAT_PSP = "psp";
    inline static const std::string FORMAT_IPOD = "ipod";
    inline static const std::string FORMAT_M4A = "m4a";
    inline static const std::string FORMAT_M4B = "m4b";
    inline static const std::string FORMAT_M4R = "m4r";
    inline static const std::string FORMAT_M4V = "m4v";
    inline static const std::string FORMAT_F4A = "f4a";
    inline static const std::string FORMAT_ASF = "asf";
    inline static const std::string FORMAT_WMV = "wmv";
    inline static const std::string FORMAT_WMA = "wma";
    inline static const std::string FORMAT_MPEG = "mpeg";
    inline static const std::string FORMAT_MPEG1VIDEO = "mpeg1video";
    inline static const std::string FORMAT_MPEG2VIDEO = "mpeg2video";
    inline static const std::string FORMAT_WTV = "wtv";
    inline static const std::string FORMAT_VOB = "vob";
    inline static const std::string FORMAT_DVD = "dvd";
    inline static const std::string FORMAT_VCD = "vcd";
    inline static const std::string FORMAT_SVCD = "svcd";
    inline static const std::string FORMAT_MPEGTS = "mpegts";
    inline static const std::string FORMAT_MPEG2TS = "mpeg2ts";
    inline static const std::string FORMAT_IMAGE2 = "image2";
    inline static const std::string FORMAT_IMAGE2PIPE = "image2pipe";

    // The container to write, and its switches (booleans).
    inline static const std::string TAG_CONTAINER = "container";
    inline static const std::string TAG_PSP_MODE = "pspMode";
    inline static const std::string TAG_IPOD_MODE = "ipodMode";
    inline static const std::string TAG_PROGRESSIVE_READ = "progressiveRead";
    inline static const std::string TAG_MP4_ITUNES_COMPATIBLE_MODE = "mp4ITunesCompatibleMode";
    // The application's own metadata block, stored in the container as is.
    inline static const std::string TAG_ZANTRO_METADATA = "zantroMetadata";

    virtual std::string GetFormatName() const = 0;

protected:
    ~IFormatFile() override = default;
};

} // namespace Zantro::Conf
