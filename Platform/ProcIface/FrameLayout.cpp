/*
 * Works out how many bytes and rows each plane of a frame takes, and which part of a plane a pixel
 * rectangle covers. The size and rectangle functions build on the same two helpers: one picks the
 * subsampling shift for a plane, the other divides by it, rounding up. A palette plane bypasses
 * this arithmetic, since its size does not depend on the frame's.
 */
#include "FrameLayout.h"

namespace Zantro::Proc::Internal {

const PixFmtDescription& Describe(int format)
{
    const PixFmtDescription* description = PixFmtDescription::Find(format);
    if (!description)
        ZANTRO_PROC_THROW("Unknown pixel format " + std::to_string(format));
    return *description;
}

bool IsPalettePlane(const PixFmtDescription& d, int plane)
{
    return (d.GetFlags() & PixFmtDescription::FLAG_PALETTE) && plane == 1;
}

namespace {

bool IsChromaPlane(const PixFmtDescription& d, int plane)
{
    // Plane 3 is left out, so an alpha plane there keeps full resolution.
    return d.IsPlanar() && (plane == 1 || plane == 2);
}

std::uint32_t ShiftUp(std::uint32_t size, int shift)
{
    // Rounds up so an odd edge still gets a sample: size 5 with shift 1 gives (5 + 1) >> 1 = 3.
    // The 64-bit sum keeps sizes near the 32-bit limit from wrapping.
    return static_cast<std::uint32_t>((std::uint64_t(size) + (1u << shift) - 1) >> shift);
}

} // namespace

int ShiftW(const PixFmtDescription& d, int plane)
{
    return IsChromaPlane(d, plane) ? d.GetChromaShiftW() : 0;
}

int ShiftH(const PixFmtDescription& d, int plane)
{
    return IsChromaPlane(d, plane) ? d.GetChromaShiftH() : 0;
}

std::uint32_t PlaneRowBytes(const PixFmtDescription& d, int plane, std::uint32_t width)
{
    if (IsPalettePlane(d, plane))
        return 256 * 4;
    return ShiftUp(width, ShiftW(d, plane)) * static_cast<std::uint32_t>(d.GetBytesPerPixel(plane));
}

std::uint32_t PlaneRows(const PixFmtDescription& d, int plane, std::uint32_t height)
{
    if (IsPalettePlane(d, plane))
        return 1;
    return ShiftUp(height, ShiftH(d, plane));
}

template <int ReadOnly>
Details::PlaneTemplate<ReadOnly> PixelRect(const PixFmtDescription& d, int plane,
                                           const Details::PlaneTemplate<ReadOnly>& view, std::uint32_t x,
                                           std::uint32_t y, std::uint32_t width, std::uint32_t height)
{
    if (IsPalettePlane(d, plane))
        return view;
    const auto bytes = static_cast<std::uint32_t>(d.GetBytesPerPixel(plane));
    const std::uint32_t x0 = (x >> ShiftW(d, plane)) * bytes;
    const std::uint32_t y0 = y >> ShiftH(d, plane);
    // The start rounds down and the end rounds up, so partly covered samples are included: x 1,
    // width 2, shift 1 gives samples 0 up to 2.
    const std::uint32_t x1 = ShiftUp(x + width, ShiftW(d, plane)) * bytes;
    const std::uint32_t y1 = ShiftUp(y + height, ShiftH(d, plane));
    return view.MakeSubplane(x0, y0, x1 - x0, y1 - y0);
}

// The template's body is visible only in this source, so both view kinds are instantiated here for
// other sources to link against.
template Details::PlaneTemplate<0> PixelRect(const PixFmtDescription&, int, const Details::PlaneTemplate<0>&,
                                             std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t);
template Details::PlaneTemplate<1> PixelRect(const PixFmtDescription&, int, const Details::PlaneTemplate<1>&,
                                             std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t);

} // namespace Zantro::Proc::Internal
