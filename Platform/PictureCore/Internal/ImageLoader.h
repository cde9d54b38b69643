#pragma once

#include <PictureCore/InputCodec.h>

#include <CoreIface/IoPath.h>

#include <QImage>

#include <cstdint>

namespace Zantro::PictureCore::Internal {

struct LoadedImage
{
    QImage image;
    InputCodec codec;
    // The image was scaled down to the processing limit.
    bool reduced = false;
    // Dots per inch recorded in the file, 0 when none.
    double resolution = 0.0;
};

struct LoadLimits
{
    // Images with more pixels are reduced to this many.
    std::uint64_t processingPixels = 0;
    // Images declaring more pixels are refused before decoding.
    std::uint64_t decodePixels = 0;
    // Bytes opening may take; 0: the memory the system reports available (no check when it
    // reports nothing).
    std::uint64_t memoryBytes = 0;
};

// Decodes an image file in display orientation (Qt's readers, libheif for HEIF). The declared
// size is checked before decoding, against the pixel limits and the memory decoding would take
// (memory is overcommitted on Linux: an allocation that cannot be backed does not fail, the
// process is killed when it is touched). Throws OpenExceptionVarnel for a file that cannot be
// read and Core::MemoryException when the image does not fit in memory.
LoadedImage LoadImageFile(const ioPath& path, const LoadLimits& limits);

} // namespace Zantro::PictureCore::Internal
