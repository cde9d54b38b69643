#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of removing the background and placing the cut-out.
class EFFECTPARAMS_EXPORT SettingsEffectRemoveBackground : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // Non-zero asks for a smoothing step on the mask.
    int GetSmooth() const { return smooth_; }
    void SetSmooth(int smooth) { smooth_ = smooth; }
    // The sign chooses one of two morphological operations, the magnitude is the number of
    // iterations; 0 means none.
    int GetMorph() const { return morph_; }
    void SetMorph(int morph) { morph_ = morph; }
    int GetAdaptValue() const { return adaptValue_; }
    void SetAdaptValue(int value) { adaptValue_ = value; }
    double GetPositionX() const { return positionX_; }
    void SetPositionX(double x) { positionX_ = x; }
    double GetPositionY() const { return positionY_; }
    void SetPositionY(double y) { positionY_ = y; }
    double GetScaleX() const { return scaleX_; }
    void SetScaleX(double scale) { scaleX_ = scale; }
    double GetScaleY() const { return scaleY_; }
    void SetScaleY(double scale) { scaleY_ = scale; }

    bool operator==(const SettingsEffectRemoveBackground& other) const;
    bool operator!=(const SettingsEffectRemoveBackground& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    int smooth_ = 0;
    int morph_ = 0;
    int adaptValue_ = 0;
    double positionX_ = 0.5;
    double positionY_ = 0.5;
    double scaleX_ = 1.0;
    double scaleY_ = 1.0;
};

} // namespace Zantro::Proc
