#pragma once

#include <PictureUtilInt/PictureUtilIntExport.h>

#include <cstddef>
#include <cstdint>

namespace Zantro::PictureUtil {

// The CRC-32 (IEEE 802.3, as zip archives use) of size bytes at data.
PICTUREUTILINT_EXPORT std::uint32_t crc32(const void* data, std::size_t size);

} // namespace Zantro::PictureUtil
