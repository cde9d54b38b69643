#pragma once

#include <ConfIface/FrameInfo.h>

#include <cstdint>
#include <string>

namespace Zantro::PictureCore {

// A new blank document: its pixel format, size and colour (red in the lowest byte, opacity in
// the highest), the name its history entry is found by, and the file name it saves under.
struct CustomFrameSettings
{
    // A side the engine makes, in pixels.
    static constexpr std::uint32_t SIDE_MAX = 32767;

    int pixFmt = 0;
    Conf::FrameInfo frameInfo;
    std::uint32_t background = 0x00FFFFFF;
    std::string settingsName;
    std::string fileName;
};

} // namespace Zantro::PictureCore
