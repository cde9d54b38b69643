#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <EffectParams/SettingsEffectShapeMask.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of the tilt-shift: a blurred copy of the picture laid over it through a shape mask.
class EFFECTPARAMS_EXPORT SettingsEffectTiltShift : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectTiltShift();

    // Where the blurred copy shows: mask value 0 keeps the picture, 255 shows the copy.
    const SettingsEffectShapeMask& GetAlpha() const { return alpha_; }
    void SetAlpha(const SettingsEffectShapeMask& alpha) { alpha_ = alpha; }
    int GetBlur() const { return blur_; }
    void SetBlur(int blur) { blur_ = blur; }
    int GetSharpen() const { return sharpen_; }
    void SetSharpen(int sharpen) { sharpen_ = sharpen; }

    bool IsAlphaEqual(const SettingsEffectTiltShift& other) const { return alpha_ == other.alpha_; }
    bool IsBlurEqual(const SettingsEffectTiltShift& other) const
    {
        return blur_ == other.blur_ && sharpen_ == other.sharpen_;
    }

    bool operator==(const SettingsEffectTiltShift& other) const { return IsAlphaEqual(other) && IsBlurEqual(other); }
    bool operator!=(const SettingsEffectTiltShift& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No blur and no sharpening, or a mask that is 0 over the whole picture.
    bool IsEmpty() const override;

private:
    SettingsEffectShapeMask alpha_;
    int blur_ = 100;
    int sharpen_ = 0;
};

} // namespace Zantro::Proc
