#pragma once

namespace Zantro {

// Pixel formats. The numbers are the project's own and are stored and passed around as plain
// integers, so they never change; code that meets another library's numbering maps by name.
enum PixFmt : int
{
    PIX_FMT_NONE = -1,
    PIX_FMT_YUV420P = 0,   // planar luma + chroma 2x2 subsampled, limited range
    PIX_FMT_RGB24 = 2,     // packed red, green, blue
    PIX_FMT_BGR24 = 3,     // packed blue, green, red
    PIX_FMT_YUV422P = 4,   // planar, chroma 2x1 subsampled, limited range
    PIX_FMT_YUV444P = 5,   // planar, full-resolution chroma, limited range
    PIX_FMT_GRAY8 = 8,     // one grey byte a pixel (also every mask)
    PIX_FMT_PAL8 = 11,     // palette index a pixel; plane 1 holds 256 32-bit BGRA entries
    PIX_FMT_YUVJ420P = 12, // as 0, full range
    PIX_FMT_YUVJ422P = 13, // as 4, full range
    PIX_FMT_YUVJ444P = 14, // as 5, full range: the working luma format
    PIX_FMT_ARGB = 25,     // packed alpha, red, green, blue
    PIX_FMT_RGBA = 26,     // packed red, green, blue, alpha
    PIX_FMT_ABGR = 27,     // packed alpha, blue, green, red
    PIX_FMT_BGRA = 28,     // packed blue, green, red, alpha
    PIX_FMT_YUV440P = 31,  // planar, chroma 1x2 subsampled, limited range
    PIX_FMT_YUVA420P = 33, // as 0 with a full-resolution alpha plane 3
    PIX_FMT_GBRP = 73,     // planar green, blue, red: three full-size byte planes
    PIX_FMT_YUVA444P = 81, // as 5 with an alpha plane 3
    PIX_FMT_0RGB = 120,    // packed unused byte, red, green, blue
    PIX_FMT_RGB0 = 121,    // packed red, green, blue, unused byte
    PIX_FMT_0BGR = 122,    // packed unused byte, blue, green, red
    PIX_FMT_BGR0 = 123,    // packed blue, green, red, unused byte
};

} // namespace Zantro
