/*
 * Computes a CRC-32 through zlib for buffers of any size_t length, continuing from the value
 * passed in.
 */
#include "Checksum.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace Zantro::PictureUtil {

std::uint32_t crc32(const void* data, std::size_t size, std::uint32_t previous)
{
    // zlib takes 32-bit lengths: feed larger buffers in pieces.
    uLong crc = previous;
    const auto* bytes = static_cast<const Bytef*>(data);
    // An empty buffer returns previous unchanged; zlib itself, given a null pointer, would start
    // over at 0.
    while (size > 0) {
        const uInt piece = static_cast<uInt>(std::min<std::size_t>(size, std::numeric_limits<uInt>::max()));
        crc = ::crc32(crc, bytes, piece);
        bytes += piece;
        size -= piece;
    }
    return static_cast<std::uint32_t>(crc);
}

} // namespace Zantro::PictureUtil
