#pragma once

#include <ConfIface/ConfIfaceExport.h>
#include <ConfIface/PixFmt.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Zantro {

// The memory layout of one pixel format.
class CONFIFACE_EXPORT PixFmtDescription
{
public:
    enum Flags : std::uint32_t
    {
        FLAG_PALETTE = 0x02,
        FLAG_ALPHA = 0x08,
        FLAG_PLANAR = 0x10,
        FLAG_RGB = 0x20,
        FLAG_FULL_RANGE = 0x40,
    };

    // Where one component of a pixel lives: its plane and its byte offset within a pixel's bytes.
    struct Component
    {
        int plane = 0;
        int offset = 0;
    };

    // The description of a format, or null for a format this build does not know.
    static const PixFmtDescription* Find(int format);
    // Every known format, in ascending order of its code.
    static const std::vector<PixFmtDescription>& GetPixelFormatDescroptionsList();

    int GetPixFmt() const { return format_; }
    const std::string& GetName() const { return name_; }
    std::uint32_t GetFlags() const { return flags_; }
    bool HasAlpha() const { return (flags_ & FLAG_ALPHA) != 0; }
    bool IsPlanar() const { return (flags_ & FLAG_PLANAR) != 0; }
    bool IsRgb() const { return (flags_ & FLAG_RGB) != 0; }
    int GetPlaneCount() const { return planeCount_; }
    // log2 of the horizontal and vertical subsampling of the chroma planes (1 and 2).
    int GetChromaShiftW() const { return chromaShiftW_; }
    int GetChromaShiftH() const { return chromaShiftH_; }
    // Bytes a pixel occupies in plane 0 (for packed formats, the whole pixel).
    int GetBytesPerPixel(int plane = 0) const;
    // Bytes of one row of `plane` for a frame `width` pixels wide, and its number of rows.
    int GetPlanWidthSize(int width, int plane) const;
    int GetPlanHeight(int height, int plane) const;
    // For packed RGB formats: the byte offsets of red, green, blue and alpha (or -1).
    Component GetRed() const { return red_; }
    Component GetGreen() const { return green_; }
    Component GetBlue() const { return blue_; }
    Component GetAlpha() const { return alpha_; }

    PixFmtDescription(int format, std::string name, std::uint32_t flags, int planeCount, int shiftW, int shiftH,
                      std::vector<int> bytesPerPixel, Component red, Component green, Component blue, Component alpha);

private:
    int format_;
    std::string name_;
    std::uint32_t flags_;
    int planeCount_;
    int chromaShiftW_;
    int chromaShiftH_;
    std::vector<int> bytesPerPixel_;
    Component red_, green_, blue_, alpha_;
};

} // namespace Zantro
