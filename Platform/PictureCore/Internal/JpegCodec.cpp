/*
 * Reads and writes JPEG data in memory through the TurboJPEG API. Decoding takes two calls:
 * ReadInfo checks the header and reports size, grey or colour and resolution, from which the
 * caller provides the pixel memory that Decode fills. Both use the one decompressor the object
 * holds, so their calls must not overlap. Encode has a compressor of its own per call, and splices
 * ready-made metadata segments in at the position JfifEnd gives.
 */
#include "JpegCodec.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace Zantro::PictureCore::Internal {

namespace {

// The JFIF header libjpeg writes first: marker, length, "JFIF\0", version, units, densities.
constexpr std::size_t JFIF_UNITS = 13;
// Just past the two densities (13 + 1 + 2 + 2), not the end of the segment, whose own length field
// gives that.
constexpr std::size_t JFIF_END = 18;

bool HasJfifHeader(const std::uint8_t* data, std::size_t size)
{
    return size >= JFIF_END && data[2] == 0xFF && data[3] == 0xE0 && std::memcmp(data + 6, "JFIF", 5) == 0;
}

// As Qt's reader gives it, so a file opens with the same resolution through either decoder.
double JfifResolution(const std::uint8_t* data, std::size_t size)
{
    if (!HasJfifHeader(data, size))
        return 0.0;
    const int density = data[JFIF_UNITS + 1] << 8 | data[JFIF_UNITS + 2];
    int dotsPerMeter = 0;
    // Unit 1 is dots per inch, 2 dots per centimetre; with any other the densities are only an
    // aspect ratio and the result stays 0. 300 per inch becomes 11811 per metre, then 299.9994.
    if (data[JFIF_UNITS] == 1)
        dotsPerMeter = int(100.0 * density / 2.54);
    else if (data[JFIF_UNITS] == 2)
        dotsPerMeter = 100 * density;
    return dotsPerMeter * 0.0254;
}

void PutBigEndian16(std::uint8_t* at, int value)
{
    at[0] = std::uint8_t(value >> 8);
    at[1] = std::uint8_t(value);
}

// Must not be copied: each copy would destroy the same handle.
struct TjHandle
{
    tjhandle handle;
    ~TjHandle() { tjDestroy(handle); }
};

} // namespace

JpegCodec::JpegCodec() : decoder_(tjInitDecompress()) {}

JpegCodec::~JpegCodec()
{
    if (decoder_)
        tjDestroy(static_cast<tjhandle>(decoder_));
}

bool JpegCodec::ReadInfo(const std::uint8_t* data, std::size_t size, JpegInfo& info)
{
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (!decoder_ || tjDecompressHeader3(static_cast<tjhandle>(decoder_), data, static_cast<unsigned long>(size),
                                         &width, &height, &subsampling, &colorspace) != 0)
        return false;
    // CMYK and YCCK files are turned down here, before info is touched.
    if (colorspace != TJCS_YCbCr && colorspace != TJCS_RGB && colorspace != TJCS_GRAY)
        return false;
    info.width = width;
    info.height = height;
    info.grey = colorspace == TJCS_GRAY;
    info.resolution = JfifResolution(data, size);
    return true;
}

// Needs a ReadInfo that succeeded on the same data, as the handle is not checked again. The pixels
// must hold height rows of pitch bytes, with one byte a pixel for grey and three for RGB.
bool JpegCodec::Decode(const std::uint8_t* data, std::size_t size, const JpegInfo& info, std::uint8_t* pixels,
                       std::ptrdiff_t pitch, bool& damaged, std::string& error)
{
    const auto handle = static_cast<tjhandle>(decoder_);
    damaged = false;
    if (tjDecompress2(handle, data, static_cast<unsigned long>(size), pixels, info.width, int(pitch), info.height,
                      info.grey ? TJPF_GRAY : TJPF_RGB, 0) == 0)
        return true;
    // A warning ("premature end of data", "corrupt data") leaves a whole image with its
    // missing part filled; only an error leaves none.
    if (tjGetErrorCode(handle) == TJERR_WARNING) {
        damaged = true;
        return true;
    }
    error = tjGetErrorStr2(handle);
    return false;
}

std::size_t JpegCodec::JfifEnd(const std::uint8_t* data, std::size_t size)
{
    // The length counts its own two bytes but not the marker, so a length of 16 ends the segment
    // at 4 + 16 = 20. Without a JFIF header the position is 2, right after the start marker.
    return HasJfifHeader(data, size) ? std::min(size, std::size_t(4 + (data[4] << 8 | data[5]))) : 2;
}

QByteArray JpegCodec::Encode(const QImage& source, int quality, QSize dotsPerMeter, const QByteArray& segments)
{
    QImage image = source;
    int format = TJPF_BGRX;
    int subsampling = TJSAMP_420;
    switch (image.format()) {
    case QImage::Format_RGB888:
        format = TJPF_RGB;
        break;
    case QImage::Format_Grayscale8:
        format = TJPF_GRAY;
        subsampling = TJSAMP_GRAY;
        break;
    case QImage::Format_RGB32:
    // Stored as B, G, R and a fourth byte on little-endian machines, which matches TJPF_BGRX;
    // alpha is ignored, not blended.
    case QImage::Format_ARGB32:
        break;
    default:
        image = image.convertToFormat(QImage::Format_RGB32);
        if (image.isNull())
            return {};
    }
    const TjHandle encoder{tjInitCompress()};
    if (!encoder.handle)
        return {};
    // Left null so that the library allocates the output, which therefore has to be released with
    // tjFree.
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    if (tjCompress2(encoder.handle, image.constBits(), image.width(), int(image.bytesPerLine()), image.height(), format,
                    &output, &outputSize, subsampling, quality, 0) != 0) {
        tjFree(output);
        return {};
    }
    const std::unique_ptr<unsigned char, void (*)(unsigned char*)> owned(output, tjFree);
    // The segments go in as the picture is copied out of libjpeg-turbo's buffer: one copy.
    const int afterJfif = int(JfifEnd(output, outputSize));
    QByteArray bytes;
    bytes.reserve(int(outputSize) + segments.size());
    bytes.append(reinterpret_cast<const char*>(output), afterJfif);
    bytes.append(segments);
    bytes.append(reinterpret_cast<const char*>(output) + afterJfif, int(outputSize) - afterJfif);
    auto* header = reinterpret_cast<std::uint8_t*>(bytes.data());
    if (dotsPerMeter.width() > 0 && dotsPerMeter.height() > 0 && HasJfifHeader(header, std::size_t(bytes.size()))) {
        // Dots per inch, rounded as Qt's writer does.
        header[JFIF_UNITS] = 1;
        // 11811 dots per metre give (2999994 + 5000) / 10000 = 300.
        PutBigEndian16(header + JFIF_UNITS + 1, (dotsPerMeter.width() * 254 + 5000) / 10000);
        PutBigEndian16(header + JFIF_UNITS + 3, (dotsPerMeter.height() * 254 + 5000) / 10000);
    }
    return bytes;
}

} // namespace Zantro::PictureCore::Internal
