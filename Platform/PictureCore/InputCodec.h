#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <ConfIface/PixFmt.h>

#include <cstdint>
#include <string>

namespace Zantro::PictureCore {

// What the opened file was: its format and its size as stored (before orientation or reduction).
class PICTURECORE_EXPORT InputCodec
{
public:
    InputCodec() = default;
    InputCodec(std::string format, std::uint32_t width, std::uint32_t height, int pixFmt)
        : format_(std::move(format)), width_(width), height_(height), pixFmt_(pixFmt)
    {}

    // Lower-case format name ("jpeg", "png", ...); empty for an image from memory.
    const std::string& GetFormat() const { return format_; }
    std::uint32_t GetWidth() const { return width_; }
    std::uint32_t GetHeight() const { return height_; }
    int GetPixFmt() const { return pixFmt_; }
    // Part of the image could not be read (the file ends early or holds corrupt data): what was
    // read is shown, and saving over the file would lose the rest.
    bool IsDamaged() const { return damaged_; }
    void SetDamaged(bool damaged) { damaged_ = damaged; }

private:
    std::string format_;
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
    int pixFmt_ = PIX_FMT_NONE;
    bool damaged_ = false;
};

} // namespace Zantro::PictureCore
