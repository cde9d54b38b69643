#pragma once

#include <CoreIface/IRefCountable.h>

#include <string>

namespace Zantro::Conf {

// The description of one output file: the container format the writers are asked to produce.
class ZANTRO_DECL_EXPORT IFormatFile : public virtual IRefCountable
{
public:
    // Implementation names under which the writer plug-ins register their creators.
    inline static const std::string MUXER_LIBHEIF_IMPL = "libheif";
    inline static const std::string MUXER_FFMPEG_IMPL = "ffmpeg";
    inline static const std::string MUXER_NETWORK_API_IMPL = "network-api";

    inline static const std::string FORMAT_HEIF = "heif";
    inline static const std::string FORMAT_HEIC = "heic";

    virtual std::string GetFormatName() const = 0;

protected:
    ~IFormatFile() override = default;
};

} // namespace Zantro::Conf
