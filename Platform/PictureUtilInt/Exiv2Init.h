#pragma once

#include <PictureUtilInt/PictureUtilIntExport.h>

namespace Zantro::PictureUtil {

// Makes exiv2 safe to use from several threads: its XMP toolkit is initialised exactly once,
// with a lock that serialises the toolkit's shared namespace registry (its first-use
// initialisation is not thread-safe). Cheap after the first call; call it before any exiv2 use.
PICTUREUTILINT_EXPORT void InitializeExiv2();

} // namespace Zantro::PictureUtil
