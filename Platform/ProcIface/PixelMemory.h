#pragma once

// Pixel memory of the in-memory frames; private to this library.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Zantro::Proc::Internal {

// Rows start on this boundary so that vector code may load whole registers.
constexpr std::size_t kPixelAlignment = 64;

// value rounded up to a multiple of alignment, a power of two.
constexpr std::size_t AlignUp(std::size_t value, std::size_t alignment = kPixelAlignment)
{
    return (value + alignment - 1) & ~(alignment - 1);
}

// size bytes aligned to kPixelAlignment, zeroed unless the caller writes every byte it reads
// (zeroed == false). Large blocks are mapped with transparent huge pages where the kernel
// offers them and, once released, kept in a small pool for the next frame of the same size:
// a copy into fresh memory pays a page fault every 4 KiB, a copy into reused memory does not.
std::shared_ptr<std::uint8_t> AllocatePixels(std::size_t size, bool zeroed);

} // namespace Zantro::Proc::Internal
