#pragma once

#include <PictureCore/InputCodec.h>

#include <CoreIface/IoPath.h>
#include <ProcIface/IFactoryDataVideo.h>

#include <QImage>

class QImageReader;

#include <cstdint>

namespace Zantro::PictureCore::Internal {

struct LoadedImage
{
    // The decoded picture: a frame (JPEG, decoded straight into it) or an image (the others).
    boost::intrusive_ptr<Proc::IDataVideo> frame;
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

// Decodes an image file in display orientation (libjpeg-turbo for JPEG, into a frame of
// `frames`; libheif for HEIF; Qt's readers for the others). The declared size is checked before
// decoding, against the pixel limits and the memory opening would take (memory is overcommitted
// on Linux: an allocation that cannot be backed does not fail, the process is killed when it is
// touched). A JPEG that ends early or holds corrupt data opens with what could be read and its
// codec marked damaged. Throws OpenExceptionVarnel for a file that cannot be read and
// Core::MemoryException when the image does not fit in memory.
// Throws OpenExceptionVarnel when `size` is no image size or is beyond the decoding limit.
void CheckImageSize(const ioPath& path, QSize size, const LoadLimits& limits);
// Throws Core::MemoryException when opening needs more than `bytes`, the limit's or the memory
// the system reports available.
void CheckOpeningMemory(const ioPath& path, std::uint64_t bytes, const LoadLimits& limits);
// The peak of opening through a decoder that gives a picture of `decodedBytesPerPixel` at the
// declared size and scales it to `kept` afterwards.
std::uint64_t OpeningBytes(QSize declared, QSize kept, std::uint64_t decodedBytesPerPixel);
// The bytes a pixel of what `reader` decodes takes: at least 4, 8 for 16-bit formats.
std::uint64_t DecodedBytesPerPixel(const QImageReader& reader);

LoadedImage LoadImageFile(const ioPath& path, const LoadLimits& limits,
                          const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& frames);

} // namespace Zantro::PictureCore::Internal
