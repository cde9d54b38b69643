/*
 * Turns a QImage into a complete TIFF held in memory. Encode converts the picture to 8-bit RGB or
 * RGBA, opens libtiff over a MemoryFile, sets the tags, writes the rows from top to bottom and
 * finishes with the directory. Meanwhile libtiff calls back into the free functions, which find
 * the MemoryFile through the handle given at opening. The first libtiff error is kept there and
 * becomes the reason Encode reports.
 */
#include "TiffCodec.h"

#include <FormatHelper/FormatSettings.h>

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace Zantro::PictureCore::Internal {

namespace {

// A growing file in memory that libtiff writes through its client callbacks.
struct MemoryFile
{
    QByteArray bytes;
    toff_t position = 0;
    // libtiff's warnings and errors are gathered here instead of reaching stderr.
    std::string error;
};

// Returns fewer bytes than asked near the end and 0 at or past it: with 100 bytes and position 90,
// a request for 20 gives 10.
tmsize_t Read(thandle_t handle, void* data, tmsize_t size)
{
    auto& file = *static_cast<MemoryFile*>(handle);
    const toff_t available = file.position < toff_t(file.bytes.size()) ? toff_t(file.bytes.size()) - file.position : 0;
    const tmsize_t count = tmsize_t(std::min<toff_t>(available, toff_t(size)));
    std::memcpy(data, file.bytes.constData() + file.position, std::size_t(count));
    file.position += toff_t(count);
    return count;
}

tmsize_t Write(thandle_t handle, void* data, tmsize_t size)
{
    auto& file = *static_cast<MemoryFile*>(handle);
    // The array grows only when the write passes its end: with 100 bytes, 20 written at 90 make it
    // 110, while 20 written at 10 overwrite in place. That lets libtiff go back and patch offsets.
    const toff_t end = file.position + toff_t(size);
    // QByteArray is resized with an int here, so a file beyond that range is refused as a failed
    // write before the cast.
    if (end > toff_t(std::numeric_limits<int>::max()))
        return -1;
    if (end > toff_t(file.bytes.size()))
        file.bytes.resize(int(end));
    std::memcpy(file.bytes.data() + file.position, data, std::size_t(size));
    file.position = end;
    return size;
}

// Moves the position without growing the array; a later Write does that.
toff_t Seek(thandle_t handle, toff_t offset, int whence)
{
    auto& file = *static_cast<MemoryFile*>(handle);
    const toff_t base = whence == SEEK_CUR ? file.position : whence == SEEK_END ? toff_t(file.bytes.size()) : 0;
    file.position = base + offset;
    return file.position;
}

// The MemoryFile belongs to Encode, so closing has nothing to release.
int Close(thandle_t)
{
    return 0;
}

toff_t Size(thandle_t handle)
{
    return toff_t(static_cast<MemoryFile*>(handle)->bytes.size());
}

// Zero tells libtiff that the file cannot be mapped, so it goes through Read and Seek.
int Map(thandle_t, void**, toff_t*)
{
    return 0;
}

void Unmap(thandle_t, void*, toff_t) {}

int ReportError(TIFF* tiff, void* userData, const char*, const char* format, va_list arguments)
{
    auto* file = static_cast<MemoryFile*>(userData ? userData : TIFFClientdata(tiff));
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    // Later errors are often consequences of the first, so only the first is kept, cut to 511
    // characters.
    if (file && file->error.empty())
        file->error = text;
    // A nonzero result stops libtiff from passing the message on to its global handler.
    return 1;
}

int IgnoreWarning(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

int CompressionOf(const std::string& name)
{
    namespace Tiff = PictureUtil::Tiff;
    if (name == Tiff::VAL_COMPRESSION_ALGORITHM_RAW)
        return COMPRESSION_NONE;
    if (name == Tiff::VAL_COMPRESSION_ALGORITHM_LZW)
        return COMPRESSION_LZW;
    if (name == Tiff::VAL_COMPRESSION_ALGORITHM_DEFLATE)
        return COMPRESSION_ADOBE_DEFLATE;
    if (name == Tiff::VAL_COMPRESSION_ALGORITHM_PACKBITS)
        return COMPRESSION_PACKBITS;
    // No libtiff compression constant used here is negative, so -1 can stand for an unknown name.
    return -1;
}

struct TiffClose
{
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

} // namespace

QByteArray TiffCodec::Encode(const QImage& source, const std::string& compressionName, QSize dotsPerMeter,
                             std::string& error)
{
    const int compression = CompressionOf(compressionName);
    if (compression < 0) {
        error = "the TIFF compression \"" + compressionName + "\" is unknown";
        return {};
    }
    const bool alpha = source.hasAlphaChannel();
    const QImage image = source.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (image.isNull()) {
        error = "not enough memory";
        return {};
    }

    // Must be declared before tiff: on an early return the handle is destroyed first, and
    // TIFFClose may still write into this file.
    MemoryFile file;
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, ReportError, &file);
    TIFFOpenOptionsSetWarningHandlerExtR(options, IgnoreWarning, nullptr);
    std::unique_ptr<TIFF, TiffClose> tiff(
        TIFFClientOpenExt("memory", "w", &file, Read, Write, Seek, Close, Size, Map, Unmap, options));
    // libtiff copies what it needs from the options while opening, so they are freed whether or
    // not that succeeded.
    TIFFOpenOptionsFree(options);
    if (!tiff) {
        error = file.error.empty() ? "libtiff cannot start a file" : file.error;
        return {};
    }
    const std::uint16_t samples = alpha ? 4 : 3;
    TIFFSetField(tiff.get(), TIFFTAG_IMAGEWIDTH, std::uint32_t(image.width()));
    TIFFSetField(tiff.get(), TIFFTAG_IMAGELENGTH, std::uint32_t(image.height()));
    TIFFSetField(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tiff.get(), TIFFTAG_BITSPERSAMPLE, std::uint16_t(8));
    TIFFSetField(tiff.get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff.get(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff.get(), TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    // Without this tag a reader would not know that the fourth sample is alpha, or that the
    // colours are not premultiplied by it.
    if (alpha) {
        const std::uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tiff.get(), TIFFTAG_EXTRASAMPLES, std::uint16_t(1), extra);
    }
    // The compression comes before the predictor because the predictor tag belongs to the LZW and
    // Deflate codecs and is known only once one of them is chosen. The strip size below is
    // computed from the width, samples and bits, so those must be set already.
    TIFFSetField(tiff.get(), TIFFTAG_COMPRESSION, std::uint16_t(compression));
    if (compression == COMPRESSION_LZW || compression == COMPRESSION_ADOBE_DEFLATE)
        TIFFSetField(tiff.get(), TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    // Strips of about 64 KiB before compression, as libtiff advises.
    TIFFSetField(tiff.get(), TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff.get(), 0));
    if (dotsPerMeter.width() > 0 && dotsPerMeter.height() > 0) {
        TIFFSetField(tiff.get(), TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        // Metres become inches: 11811 dots per metre give 299.9994, about 300 dpi.
        TIFFSetField(tiff.get(), TIFFTAG_XRESOLUTION, float(dotsPerMeter.width() * 0.0254));
        TIFFSetField(tiff.get(), TIFFTAG_YRESOLUTION, float(dotsPerMeter.height() * 0.0254));
    }
    // libtiff's predictor works on the row in place: each row goes through a copy.
    std::vector<std::uint8_t> row(std::size_t(image.width()) * samples);
    for (int y = 0; y < image.height(); ++y) {
        // Copies only the pixels, since QImage pads its lines to 4 bytes: an RGB row 5 pixels wide
        // has 15 bytes in a line of 16.
        std::memcpy(row.data(), image.constScanLine(y), row.size());
        if (TIFFWriteScanline(tiff.get(), row.data(), std::uint32_t(y), 0) < 0) {
            error = file.error.empty() ? "libtiff cannot write the picture" : file.error;
            return {};
        }
    }
    if (!TIFFWriteDirectory(tiff.get())) {
        error = file.error.empty() ? "libtiff cannot finish the file" : file.error;
        return {};
    }
    // Closing flushes whatever libtiff still holds, so it must come before the bytes are returned.
    tiff.reset();
    return file.bytes;
}

} // namespace Zantro::PictureCore::Internal
