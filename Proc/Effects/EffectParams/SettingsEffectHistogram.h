#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <string>

namespace Zantro::Proc {

// Settings of the picture of a histogram, sizes in pixels.
class EFFECTPARAMS_EXPORT SettingsEffectHistogram : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // The three sizes are stored even: an odd size is raised by one, except at the top of the
    // range, where it is lowered by one instead of wrapping to 0.
    std::uint32_t GetWidth() const { return width_; }
    void SetWidth(std::uint32_t width);
    std::uint32_t GetHeightLevel() const { return heightLevel_; }
    void SetHeightLevel(std::uint32_t height);
    std::uint32_t GetHeightScale() const { return heightScale_; }
    void SetHeightScale(std::uint32_t height);
    // 0 and below mean no sharpening.
    int GetSharpen() const { return sharpen_; }
    void SetSharpen(int sharpen) { sharpen_ = sharpen; }
    int GetPixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(int pixelFormat) { pixelFormat_ = pixelFormat; }
    // Bit i selects the curve of channel i.
    std::int64_t GetFlags() const { return flags_; }
    void SetFlags(std::int64_t flags) { flags_ = flags; }

    bool operator==(const SettingsEffectHistogram& other) const;
    bool operator!=(const SettingsEffectHistogram& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    std::uint32_t width_ = 256;
    std::uint32_t heightLevel_ = 50;
    std::uint32_t heightScale_ = 12;
    int sharpen_ = -1;
    int pixelFormat_ = 2;
    std::int64_t flags_ = -1;
};

} // namespace Zantro::Proc
