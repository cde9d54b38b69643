/*
 * Paints a whole frame in one colour by choosing a branch from the pixel format's description.
 * Each branch turns the colour into the bytes of one pixel per plane, and FillPlane repeats them.
 * The palette test comes first and planar RGB is handled before the other planar formats, because
 * each later branch relies on the earlier ones having returned.
 */
#include "IDataVideo.h"

#include "FrameLayout.h"
#include "YuvColor.h"

#include <Paramstore/Color.h>

#include <algorithm>
#include <cstring>

namespace Zantro::Proc {

namespace {

// Writes the same pixel bytes into every pixel of plane.
void FillPlane(const PlaneWritable& plane, const std::uint8_t* pixel, int bytes)
{
    if (plane.IsEmpty())
        return;
    std::uint8_t* first = plane.GetData();
    if (bytes == 1) {
        std::memset(first, pixel[0], plane.GetWidth());
    } else {
        // Plane width counts bytes, and the loop stops before a tail shorter than a pixel: with 3
        // bytes and width 8 it writes at 0 and 3 only.
        for (std::uint32_t x = 0; x + bytes <= plane.GetWidth(); x += bytes)
            std::memcpy(first + x, pixel, bytes);
    }
    // Later rows copy the finished first row; each address comes from the view, and only its width
    // is written, so bytes between rows stay untouched.
    for (std::uint32_t row = 1; row < plane.GetHeight(); ++row)
        std::memcpy(plane.GetOffsetPtr(0, row), first, plane.GetWidth());
}

} // namespace

void IDataVideo::Fill(const Color& color)
{
    const PixFmtDescription& d = Internal::Describe(GetPixFmt());
    if (d.GetFlags() & PixFmtDescription::FLAG_PALETTE) {
        const std::uint8_t entry[4] = {color.b, color.g, color.r, color.a};
        const std::uint8_t index = 0;
        FillPlane(GetPlane(0), &index, 1);
        // Only entry 0 is replaced, in blue, green, red, alpha order; the other palette entries
        // keep their values.
        std::memcpy(GetPlane(1).GetData(), entry, sizeof(entry));
        return;
    }
    if (d.IsPlanar() && d.IsRgb()) {
        // Planar RGB keeps each component in its own plane, in the order the format names.
        FillPlane(GetPlane(static_cast<std::uint8_t>(d.GetRed().plane)), &color.r, 1);
        FillPlane(GetPlane(static_cast<std::uint8_t>(d.GetGreen().plane)), &color.g, 1);
        FillPlane(GetPlane(static_cast<std::uint8_t>(d.GetBlue().plane)), &color.b, 1);
        return;
    }
    if (d.IsPlanar()) {
        const YuvSample yuv = RgbToYuv(color.r, color.g, color.b, d.GetFlags() & PixFmtDescription::FLAG_FULL_RANGE);
        // The array index is the plane number, so a three-plane format never reads the alpha
        // value.
        const std::uint8_t samples[4] = {yuv.y, yuv.u, yuv.v, color.a};
        for (int p = 0; p < d.GetPlaneCount(); ++p)
            FillPlane(GetPlane(static_cast<std::uint8_t>(p)), &samples[p], 1);
        return;
    }
    if (!d.IsRgb()) {
        const std::uint8_t grey = color.y();
        FillPlane(GetPlane(0), &grey, 1);
        return;
    }
    // Packed RGB; a fourth byte that is not alpha is set as if opaque.
    std::uint8_t pixel[4] = {255, 255, 255, 255};
    // Offsets place the components: red 2, green 1, blue 0 gives blue, green, red in memory.
    pixel[d.GetRed().offset] = color.r;
    pixel[d.GetGreen().offset] = color.g;
    pixel[d.GetBlue().offset] = color.b;
    if (d.HasAlpha())
        pixel[d.GetAlpha().offset] = color.a;
    FillPlane(GetPlane(0), pixel, d.GetBytesPerPixel(0));
}

} // namespace Zantro::Proc
