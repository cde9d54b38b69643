#pragma once

#include <ConfIface/IFormatFile.h>

#include <string>
#include <vector>

namespace Zantro::Conf {

// The formats each writer plug-in registers a creator for.

// Still images written through libheif.
inline const std::vector<std::string>& GetHEIFFormatList()
{
    static const std::vector<std::string> formats{IFormatFile::FORMAT_HEIF, IFormatFile::FORMAT_HEIC};
    return formats;
}

// Containers written through FFmpeg, by its muxer names.
inline const std::vector<std::string>& GetFormatList()
{
    static const std::vector<std::string> formats{"mp4",  "mov",    "matroska", "webm", "avi", "gif",
                                                  "mpeg", "mpegts", "asf",      "ipod", "vob"};
    return formats;
}

// Whether a container holds still images, one file per picture (FFmpeg's image2 family).
inline bool IsImageContainer(const std::string& container)
{
    static const std::vector<std::string> images{"jpg", "jpeg", "png", "bmp", "tiff", "webp_image"};
    for (const std::string& image : images) {
        if (image == container)
            return true;
    }
    return false;
}

// The network-API record stream.
inline const std::vector<std::string>& GetMNPFormatList()
{
    static const std::vector<std::string> formats{"mnp"};
    return formats;
}

} // namespace Zantro::Conf
