#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Blurs or sharpens luma and chroma apart. Amounts run 0 to 100; a radius of 100 is a
// deviation of one pixel at full amount.
class PARAMSTORE_EXPORT SettingsEffectSmartBlur : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectSmartBlur();
    SettingsEffectSmartBlur(const SettingsEffectSmartBlur&) = default;
    SettingsEffectSmartBlur& operator=(const SettingsEffectSmartBlur&) = default;
    ~SettingsEffectSmartBlur() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No blur and no sharpening.
    bool IsEmpty() const override;

    // Deviation scale of the luma, in hundredths of a pixel.
    int GetLumaRadius() const { return lumaRadius_; }
    void SetLumaRadius(int lumaRadius) { lumaRadius_ = lumaRadius; }
    // Deviation scale of the chroma, in hundredths of a pixel.
    int GetChromaRadius() const { return chromaRadius_; }
    void SetChromaRadius(int chromaRadius) { chromaRadius_ = chromaRadius; }
    int GetLumaBlur() const { return lumaBlur_; }
    void SetLumaBlur(int lumaBlur) { lumaBlur_ = lumaBlur; }
    int GetChromaBlur() const { return chromaBlur_; }
    void SetChromaBlur(int chromaBlur) { chromaBlur_ = chromaBlur; }
    int GetLumaSharpen() const { return lumaSharpen_; }
    void SetLumaSharpen(int lumaSharpen) { lumaSharpen_ = lumaSharpen; }
    int GetChromaSharpen() const { return chromaSharpen_; }
    void SetChromaSharpen(int chromaSharpen) { chromaSharpen_ = chromaSharpen; }

    bool operator==(const SettingsEffectSmartBlur& other) const;
    bool operator!=(const SettingsEffectSmartBlur& other) const { return !(*this == other); }

private:
    int lumaRadius_;
    int chromaRadius_;
    int lumaBlur_;
    int chromaBlur_;
    int lumaSharpen_;
    int chromaSharpen_;
};

} // namespace Zantro::Proc
