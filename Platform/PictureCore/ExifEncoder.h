#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <vector>

namespace Zantro::Proc {
class IImageMetadata;
}

namespace Zantro::PictureCore {

// An empty metadata model of the engine, for writers that assemble metadata of their own.
PICTURECORE_EXPORT boost::intrusive_ptr<Proc::IImageMetadata> CreateImageMetadata();

// The Exif entries of metadata made by the engine as an Exif block in TIFF form, little-endian
// ("II*\0..."), with thumbnail (JPEG bytes) embedded when given. Empty when there is no Exif
// entry or the metadata is not the engine's.
PICTURECORE_EXPORT std::vector<std::uint8_t> EncodeExif(const Proc::IImageMetadata& metadata,
                                                        const std::vector<std::uint8_t>& thumbnail);

} // namespace Zantro::PictureCore
