/*
 * Builds the table of known pixel formats and answers layout questions from it. The table is made
 * on first use, sorted by format code and then shared read-only; Find searches it by halves. Plane
 * sizes come from three values of an entry: its bytes per pixel, its chroma shifts and its flags.
 * Row sizes are bare pixel bytes, without alignment padding.
 */
#include "PixFmtDescription.h"

#include <algorithm>

namespace Zantro {

namespace {

using C = PixFmtDescription::Component;
constexpr C kNone{-1, -1};
constexpr std::uint32_t kRgb = PixFmtDescription::FLAG_RGB;
constexpr std::uint32_t kAlpha = PixFmtDescription::FLAG_ALPHA;
constexpr std::uint32_t kPlanar = PixFmtDescription::FLAG_PLANAR;
constexpr std::uint32_t kFull = PixFmtDescription::FLAG_FULL_RANGE;

// The last four arguments are byte offsets within a pixel: argb passes 1, 2, 3, 0, so red is at
// byte 1 and alpha at byte 0.
PixFmtDescription Packed(int format, const char* name, int bytes, int r, int g, int b, int a)
{
    // a < 0: no alpha; the fourth byte of the 0RGB family carries no colour and no alpha.
    const std::uint32_t flags = kRgb | (a >= 0 ? kAlpha : 0u);
    return PixFmtDescription(format, name, flags, 1, 0, 0, {bytes}, C{0, r}, C{0, g}, C{0, b},
                             a >= 0 ? C{0, a} : kNone);
}

// For luma/chroma formats with one byte per sample. A fourth plane means alpha, so the plane count
// alone sets the flag and the component. Red, green and blue have no place in such planes and stay
// at -1; gbrp, which does have them, is therefore built directly in the list.
PixFmtDescription Planar(int format, const char* name, std::uint32_t flags, int planes, int shiftW, int shiftH)
{
    std::vector<int> bytes(planes, 1);
    const C alpha = planes == 4 ? C{3, 0} : kNone;
    return PixFmtDescription(format, name, flags | kPlanar | (planes == 4 ? kAlpha : 0u), planes, shiftW, shiftH, bytes,
                             kNone, kNone, kNone, alpha);
}

std::vector<PixFmtDescription> MakeList()
{
    std::vector<PixFmtDescription> list = {
        Planar(PIX_FMT_YUV420P, "yuv420p", 0, 3, 1, 1),
        Packed(PIX_FMT_RGB24, "rgb24", 3, 0, 1, 2, -1),
        Packed(PIX_FMT_BGR24, "bgr24", 3, 2, 1, 0, -1),
        Planar(PIX_FMT_YUV422P, "yuv422p", 0, 3, 1, 0),
        Planar(PIX_FMT_YUV444P, "yuv444p", 0, 3, 0, 0),
        PixFmtDescription(PIX_FMT_GRAY8, "gray8", kFull, 1, 0, 0, {1}, kNone, kNone, kNone, kNone),
        PixFmtDescription(PIX_FMT_PAL8, "pal8", PixFmtDescription::FLAG_PALETTE | kRgb, 2, 0, 0, {1, 4}, kNone, kNone,
                          kNone, kNone),
        Planar(PIX_FMT_YUVJ420P, "yuvj420p", kFull, 3, 1, 1),
        Planar(PIX_FMT_YUVJ422P, "yuvj422p", kFull, 3, 1, 0),
        Planar(PIX_FMT_YUVJ444P, "yuvj444p", kFull, 3, 0, 0),
        Packed(PIX_FMT_ARGB, "argb", 4, 1, 2, 3, 0),
        Packed(PIX_FMT_RGBA, "rgba", 4, 0, 1, 2, 3),
        Packed(PIX_FMT_ABGR, "abgr", 4, 3, 2, 1, 0),
        Packed(PIX_FMT_BGRA, "bgra", 4, 2, 1, 0, 3),
        Planar(PIX_FMT_YUV440P, "yuv440p", 0, 3, 0, 1),
        Planar(PIX_FMT_YUVA420P, "yuva420p", 0, 4, 1, 1),
        Planar(PIX_FMT_YUVA444P, "yuva444p", 0, 4, 0, 0),
        PixFmtDescription(PIX_FMT_GBRP, "gbrp", kRgb | kPlanar | kFull, 3, 0, 0, {1, 1, 1}, C{2, 0}, C{0, 0}, C{1, 0},
                          kNone),
        Packed(PIX_FMT_0RGB, "0rgb", 4, 1, 2, 3, -1),
        Packed(PIX_FMT_RGB0, "rgb0", 4, 0, 1, 2, -1),
        Packed(PIX_FMT_0BGR, "0bgr", 4, 3, 2, 1, -1),
        Packed(PIX_FMT_BGR0, "bgr0", 4, 2, 1, 0, -1),
    };
    // Find's binary search needs ascending codes, and the entries above are not in that order:
    // yuva444p (81) stands before gbrp (73).
    std::sort(list.begin(), list.end(),
              [](const PixFmtDescription& a, const PixFmtDescription& b) { return a.GetPixFmt() < b.GetPixFmt(); });
    return list;
}

} // namespace

// bytesPerPixel needs one entry per plane, since the size methods check an index against
// planeCount only.
PixFmtDescription::PixFmtDescription(int format, std::string name, std::uint32_t flags, int planeCount, int shiftW,
                                     int shiftH, std::vector<int> bytesPerPixel, Component red, Component green,
                                     Component blue, Component alpha)
    : format_(format), name_(std::move(name)), flags_(flags), planeCount_(planeCount), chromaShiftW_(shiftW),
      chromaShiftH_(shiftH), bytesPerPixel_(std::move(bytesPerPixel)), red_(red), green_(green), blue_(blue),
      alpha_(alpha)
{}

const std::vector<PixFmtDescription>& PixFmtDescription::GetPixelFormatDescroptionsList()
{
    // Built once and never changed, so the pointers Find returns into it stay valid.
    static const std::vector<PixFmtDescription> list = MakeList();
    return list;
}

const PixFmtDescription* PixFmtDescription::Find(int format)
{
    const auto& list = GetPixelFormatDescroptionsList();
    // Gives the first entry whose code is not below format. Code 1 is not listed and lands on
    // rgb24 (2), so the equality test below turns it into null.
    auto it = std::lower_bound(list.begin(), list.end(), format,
                               [](const PixFmtDescription& d, int f) { return d.GetPixFmt() < f; });
    return it != list.end() && it->GetPixFmt() == format ? &*it : nullptr;
}

int PixFmtDescription::GetBytesPerPixel(int plane) const
{
    return plane >= 0 && plane < planeCount_ ? bytesPerPixel_[plane] : 0;
}

namespace {

// A chroma plane of a planar luma/chroma format: planes 1 and 2, not alpha.
bool IsSubsampled(const PixFmtDescription& d, int plane)
{
    // gbrp passes this test too, but its shifts are 0, so its planes keep their full size.
    return d.IsPlanar() && (plane == 1 || plane == 2);
}

// Divides by 2^shift, rounding up so that an odd last column or row still gets a chroma sample:
// size 5 with shift 1 gives (5 + 2 - 1) >> 1 = 3.
int ShiftUp(int size, int shift)
{
    return (size + (1 << shift) - 1) >> shift;
}

} // namespace

int PixFmtDescription::GetPlanWidthSize(int width, int plane) const
{
    if (plane < 0 || plane >= planeCount_)
        return 0;
    // The palette has a fixed size of 256 four-byte entries, whatever the width, so it must be
    // handled before the general formula.
    if ((flags_ & FLAG_PALETTE) && plane == 1)
        return 256 * 4;
    const int samples = IsSubsampled(*this, plane) ? ShiftUp(width, chromaShiftW_) : width;
    return samples * bytesPerPixel_[plane];
}

// The counterpart of GetPlanWidthSize: the palette is a single row, and chroma rows round up. A
// yuv420p frame 5 rows high has 5 luma rows and 3 in each chroma plane, while yuv422p keeps all 5.
int PixFmtDescription::GetPlanHeight(int height, int plane) const
{
    if (plane < 0 || plane >= planeCount_)
        return 0;
    if ((flags_ & FLAG_PALETTE) && plane == 1)
        return 1;
    return IsSubsampled(*this, plane) ? ShiftUp(height, chromaShiftH_) : height;
}

} // namespace Zantro
