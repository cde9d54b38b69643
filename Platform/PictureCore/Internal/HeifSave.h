#pragma once

#include <CoreIface/IoPath.h>
#include <CoreIface/Property.h>

#include <QImage>

namespace Zantro::PictureCore::Internal {

// Writes image (opaque) as a HEIF file at target: one 8-bit 4:2:0 HEVC picture coded by
// libx265 at quality (the engine's scale, 1 best to 32 poorest), with exifTags (children
// "Exif.Image.Make" and so on) as its Exif block, through the HEIF writer of the writer
// registry. Written beside target and renamed over it. Throws CoreIface's Exception with the
// reason.
void WriteHeifFile(const QImage& image, int quality, const Core::Property& exifTags, const ioPath& target);

} // namespace Zantro::PictureCore::Internal
