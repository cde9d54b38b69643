/*
 * Copies pixels between QImage and single-plane video frames, and counts the bytes of a frame's
 * planes. Both directions use one table of matching pixel formats and copy row by row, since the
 * two sides may space their rows differently.
 */
#include "FrameImage.h"

#include <PictureCore/PictureCoreException.h>

#include <CoreIface/MemoryException.h>

#include <algorithm>
#include <cstring>

namespace Zantro::PictureCore::Internal {

namespace {

// Pairs formats with the same byte layout, so rows can be copied unchanged; on a little-endian
// machine ARGB32 lies in memory as B, G, R, A. Format_Invalid marks a format without a pair:
// ImageToFrame throws on it, FrameToImage returns a null image.
QImage::Format ImageFormatOf(PixFmt format)
{
    switch (format) {
    case PIX_FMT_BGRA:
        return QImage::Format_ARGB32;
    case PIX_FMT_BGR0:
        return QImage::Format_RGB32;
    case PIX_FMT_RGB24:
        return QImage::Format_RGB888;
    case PIX_FMT_BGR24:
        return QImage::Format_BGR888;
    case PIX_FMT_GRAY8:
        return QImage::Format_Grayscale8;
    default:
        return QImage::Format_Invalid;
    }
}

} // namespace

boost::intrusive_ptr<Proc::IDataVideo> ImageToFrame(const QImage& source, const Proc::IFactoryDataVideo& factory,
                                                    PixFmt format)
{
    if (format == PIX_FMT_NONE)
        format = source.hasAlphaChannel() ? PIX_FMT_BGRA : PIX_FMT_BGR0;
    const QImage::Format imageFormat = ImageFormatOf(format);
    if (imageFormat == QImage::Format_Invalid)
        throw PictureCoreException() << TagDescription("No image form for pixel format " + std::to_string(format));
    const QImage image = source.convertToFormat(imageFormat);
    // A null source converts to a null image too, so only a null result from a real image means
    // that memory ran out.
    if (image.isNull() && !source.isNull())
        throw Core::MemoryException() << TagDescription("Not enough memory to convert the image");
    const Conf::FrameInfo info(static_cast<std::uint32_t>(image.width()), static_cast<std::uint32_t>(image.height()));
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    try {
        frame = factory.CreateFrame(format, info);
    } catch (const std::bad_alloc&) {
        throw Core::MemoryException() << TagDescription("Not enough memory for the image");
    }
    const Proc::PlaneWritable plane = frame->GetPlane(0);
    // QImage pads rows to a multiple of 4 bytes: 5 pixels of RGB24 take 15 bytes in a line of 16.
    // The smaller width keeps the copy inside both rows.
    const std::uint32_t rowBytes = std::min<std::uint32_t>(plane.GetWidth(), image.bytesPerLine());
    for (std::uint32_t y = 0; y < plane.GetHeight(); ++y)
        std::memcpy(plane.GetOffsetPtr(0, y), image.constScanLine(static_cast<int>(y)), rowBytes);
    return frame;
}

QImage FrameToImage(const Proc::IDataVideo& frame)
{
    const QImage::Format format = ImageFormatOf(frame.GetPixFmt());
    if (format == QImage::Format_Invalid)
        return {};
    const Conf::FrameInfo& info = frame.GetFrameInfo();
    QImage image(static_cast<int>(info.width), static_cast<int>(info.height), format);
    if (image.isNull())
        throw Core::MemoryException() << TagDescription("Not enough memory for the image");
    const Proc::PlaneReadOnly plane = frame.GetConstPlane(0);
    const std::uint32_t rowBytes = std::min<std::uint32_t>(plane.GetWidth(), image.bytesPerLine());
    for (std::uint32_t y = 0; y < plane.GetHeight(); ++y)
        std::memcpy(image.scanLine(static_cast<int>(y)), plane.GetOffsetPtr(0, y), rowBytes);
    return image;
}

// For 8-bit 4:2:0 at 1920x1080 the planes give 2073600 + 2 * 518400 = 3110400 bytes.
std::uint64_t FrameBytes(const Proc::IDataVideo& frame)
{
    std::uint64_t bytes = 0;
    for (int i = 0; i < frame.GetPlaneCount(); ++i) {
        const Proc::PlaneReadOnly plane = frame.GetConstPlane(static_cast<std::uint8_t>(i));
        // Widened before multiplying, as a product such as 70000 * 70000 does not fit 32 bits.
        bytes += std::uint64_t(plane.GetWidth()) * plane.GetHeight();
    }
    return bytes;
}

} // namespace Zantro::PictureCore::Internal
