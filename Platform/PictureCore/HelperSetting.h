#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <cstdint>

namespace Zantro::PictureCore {

// How the engine runs one effect of a chain, beside the effect's own parameters.
class PICTURECORE_EXPORT HelperSetting
{
public:
    // Flags of the apply mode.
    enum ApplyMode : int
    {
        APPLY_MODE_DEFAULT = 0,
        // Another effect follows in the chain: a result made at a reduced size (max size) goes
        // to it at that size, and only the first effect after it without the flag brings the
        // chain back to the size it had before the reduction.
        APPLY_MODE_FOLLOWED = 0x20,
    };

    int GetApplyMode() const { return applyMode_; }
    void SetApplyMode(int mode) { applyMode_ = mode; }
    bool IsFollowed() const { return (applyMode_ & APPLY_MODE_FOLLOWED) != 0; }

    // The largest size the effect runs at: a larger input is scaled down to fit both sides,
    // keeping its proportions, processed, and the result scaled back. 0: no limit on that side.
    std::uint32_t GetMaxWidth() const { return maxWidth_; }
    void SetMaxWidth(std::uint32_t width) { maxWidth_ = width; }
    std::uint32_t GetMaxHeight() const { return maxHeight_; }
    void SetMaxHeight(std::uint32_t height) { maxHeight_ = height; }
    bool HasMaxSize() const { return maxWidth_ != 0 || maxHeight_ != 0; }

    friend bool operator==(const HelperSetting& a, const HelperSetting& b)
    {
        return a.applyMode_ == b.applyMode_ && a.maxWidth_ == b.maxWidth_ && a.maxHeight_ == b.maxHeight_;
    }
    friend bool operator!=(const HelperSetting& a, const HelperSetting& b) { return !(a == b); }

private:
    int applyMode_ = APPLY_MODE_DEFAULT;
    std::uint32_t maxWidth_ = 0;
    std::uint32_t maxHeight_ = 0;
};

} // namespace Zantro::PictureCore
