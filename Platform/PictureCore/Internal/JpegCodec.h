#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Zantro::PictureCore::Internal {

// What a JPEG header declares.
struct JpegInfo
{
    int width = 0;
    int height = 0;
    bool grey = false;
    // Dots per inch of the JFIF header, 0 when it records none.
    double resolution = 0.0;
};

// JPEG through libjpeg-turbo: decoding straight into a caller's buffer, encoding without
// optimised Huffman tables (they cost about three times the encoding time for 3 % of size).
class JpegCodec
{
public:
    JpegCodec();
    ~JpegCodec();
    JpegCodec(const JpegCodec&) = delete;
    JpegCodec& operator=(const JpegCodec&) = delete;

    // False when `data` is no JPEG, or one in a colour space other than YCbCr, RGB or grey
    // (CMYK files go through Qt, which knows their conversions).
    bool ReadInfo(const std::uint8_t* data, std::size_t size, JpegInfo& info);
    // Decodes at the declared size into rows of 3 bytes a pixel (RGB; 1, grey, for a grey
    // JPEG) `pitch` bytes apart. A file that ends early or holds corrupt data is decoded as far
    // as it goes, the rest filled, and `damaged` set. False, with the reason, when nothing can be
    // decoded.
    bool Decode(const std::uint8_t* data, std::size_t size, const JpegInfo& info, std::uint8_t* pixels,
                std::ptrdiff_t pitch, bool& damaged, std::string& error);

    // The image as a JPEG file (4:2:0, quality 1..100, dotsPerMeter across and down in its JFIF
    // header, none where it is empty), with segments (whole APPn segments: the metadata) after
    // the JFIF segment; empty when it cannot be encoded.
    static QByteArray Encode(const QImage& image, int quality, QSize dotsPerMeter,
                             const QByteArray& segments = QByteArray());

    // Where the segments after a JPEG's start and its JFIF segment begin; 2 when it has none.
    static std::size_t JfifEnd(const std::uint8_t* data, std::size_t size);

private:
    void* decoder_ = nullptr;
};

} // namespace Zantro::PictureCore::Internal
