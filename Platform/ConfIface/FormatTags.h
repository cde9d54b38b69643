#pragma once

#include <ConfIface/ConfIfaceExport.h>

#include <string>

namespace Zantro::Conf {

// Tag names of what is known about an image file, as the engine's file information lists them.
// The format descriptions (IFormatFile, IFormatCodecVideo) carry them as their own constants.
struct CONFIFACE_EXPORT FormatFileTags
{
    static const std::string TAG_FILENAME;
    // Without the dot: "jpg".
    static const std::string TAG_FILE_EXTENSION;
    // The folder, without a trailing separator.
    static const std::string TAG_FILE_PATH;
    // Bytes, in the entry's value.
    static const std::string TAG_FORMAT_FILE_SIZE;
    static const std::string TAG_FILE_CREATE_TIME;
    static const std::string TAG_FILE_MODIFY_TIME;
};

struct CONFIFACE_EXPORT FormatCodecVideoTags
{
    static const std::string TAG_WIDTH;
    static const std::string TAG_HEIGHT;
};

} // namespace Zantro::Conf
