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
};

// Decodes an image file in display orientation (Qt's readers, libheif for HEIF). The declared
// size is checked before decoding. Throws OpenExceptionVarnel for a file that cannot be read
// and Core::MemoryException when the decoded image cannot be allocated.
LoadedImage LoadImageFile(const ioPath& path, const LoadLimits& limits);

} // namespace Zantro::PictureCore::Internal
