#pragma once

#include <cstddef>
#include <cstdint>

namespace Zantro::Proc {

// A read-only view of one plane of 8-bit samples: pixel (x, y) starts at
// data + y * stride + x * step. The cut-out kernels read frames through it.
struct ByteView
{
    const std::uint8_t* data = nullptr;
    std::ptrdiff_t stride = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t step = 1;

    const std::uint8_t* At(std::uint32_t x, std::uint32_t y) const
    {
        return data + std::ptrdiff_t(y) * stride + std::ptrdiff_t(x) * step;
    }
    ByteView Region(std::uint32_t x, std::uint32_t y, std::uint32_t w, std::uint32_t h) const
    {
        return {At(x, y), stride, w, h, step};
    }
};

} // namespace Zantro::Proc
