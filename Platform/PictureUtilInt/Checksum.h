#pragma once

#include <PictureUtilInt/PictureUtilIntExport.h>

#include <cstddef>
#include <cstdint>

namespace Zantro::PictureUtil {

// The CRC-32 (IEEE 802.3, as zip archives use) of size bytes at data. A stream is checked
// piece by piece, each call continuing from the CRC of what came before.
PICTUREUTILINT_EXPORT std::uint32_t crc32(const void* data, std::size_t size, std::uint32_t previous = 0);

} // namespace Zantro::PictureUtil
