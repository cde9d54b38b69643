#pragma once

#include <Paramstore/SettingsBase.h>

#include <ConfIface/PixFmt.h>

namespace Zantro::Proc {

// Turns a one-byte mask frame into the mask of the chroma planes of a pixel format: the mask
// reduced by the format's chroma subsampling (unchanged for formats without it). With
// PIX_FMT_NONE the mask passes unchanged. The image blender reads the result as extra alpha
// plane 1 beside the full mask as plane 0.
class PARAMSTORE_EXPORT SettingsEffectExtraAlphaExtractor : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    explicit SettingsEffectExtraAlphaExtractor(PixFmt format = PIX_FMT_NONE);
    SettingsEffectExtraAlphaExtractor(const SettingsEffectExtraAlphaExtractor&) = default;
    SettingsEffectExtraAlphaExtractor& operator=(const SettingsEffectExtraAlphaExtractor&) = default;
    ~SettingsEffectExtraAlphaExtractor() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;

    PixFmt GetPixelFormat() const { return format_; }
    void SetPixelFormat(PixFmt format) { format_ = format; }

    bool operator==(const SettingsEffectExtraAlphaExtractor& other) const { return format_ == other.format_; }
    bool operator!=(const SettingsEffectExtraAlphaExtractor& other) const { return !(*this == other); }

private:
    PixFmt format_;
};

} // namespace Zantro::Proc
