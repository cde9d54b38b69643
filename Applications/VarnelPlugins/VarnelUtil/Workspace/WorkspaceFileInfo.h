#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <CoreIface/Property.h>

#include <cstdint>

class QString;

namespace Zantro::Varnel {

// The file information of an open image, as the file-information dialog reads it: the groups
// IImageMetadata::BASE_INFO_MAIN (name, extension, folder, size and, for an image with pixels,
// width and height), BASE_INFO_FILE_TIME (creation time when the file system records one,
// modification time) and EXIF (every Exif entry of `metadata`, in its order, under exiv2's tag
// name). Each entry has the children TAG_NAME, TEXT_VALUE (readable) and VALUE (raw). Groups with
// nothing to say are left out; an empty `file` gives no main and no time group.
VARNELUTIL_EXPORT Core::Property MakeFileInfo(const QString& file, const Core::Property& metadata, std::uint32_t width,
                                              std::uint32_t height);

} // namespace Zantro::Varnel
