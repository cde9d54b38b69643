#pragma once

#include <cstdint>

namespace Zantro::Conf {

// The geometry of a frame: its size in pixels and the pixel aspect as a fraction.
struct FrameInfo
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t aspectNum = 0;
    std::uint32_t aspectDen = 0;

    FrameInfo() = default;
    FrameInfo(std::uint32_t w, std::uint32_t h, std::uint32_t a1 = 1, std::uint32_t a2 = 1)
        : width(w), height(h), aspectNum(a1), aspectDen(a2)
    {}

    friend bool operator==(const FrameInfo& a, const FrameInfo& b)
    {
        return a.width == b.width && a.height == b.height && a.aspectNum == b.aspectNum && a.aspectDen == b.aspectDen;
    }
    friend bool operator!=(const FrameInfo& a, const FrameInfo& b) { return !(a == b); }
};

} // namespace Zantro::Conf
