#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Brightness, contrast, hue and gamma of a frame, and the saturation and per-channel gammas of its
// colours. All are 0 (no change) by default.
class PARAMSTORE_EXPORT SettingsEffectColorBalance : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectColorBalance(int brightness = 0, int contrast = 0, int hue = 0, int gamma = 0);
    SettingsEffectColorBalance(const SettingsEffectColorBalance&) = default;
    SettingsEffectColorBalance& operator=(const SettingsEffectColorBalance&) = default;
    ~SettingsEffectColorBalance() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // Every amount is 0 (the hue a whole turn).
    bool IsEmpty() const override;

    // Offset of the levels; 100 lifts them by half the range.
    int GetBrightness() const { return brightness_; }
    void SetBrightness(int brightness) { brightness_ = brightness; }
    // -100 flattens to mid grey, 100 triples the spread around mid grey.
    int GetContrast() const { return contrast_; }
    void SetContrast(int contrast) { contrast_ = contrast; }
    // Turn of the hue in degrees.
    int GetHue() const { return hue_; }
    void SetHue(int hue) { hue_ = hue; }
    // Positive lightens the mid-tones, negative darkens them; 100 raises the levels to the
    // power 1/4, -100 to the power 4.
    int GetGamma() const { return gamma_; }
    void SetGamma(int gamma) { gamma_ = gamma; }
    // -100 takes the colour away, 100 doubles its distance from grey.
    int GetSaturation() const { return saturation_; }
    void SetSaturation(int saturation) { saturation_ = saturation; }
    // The gamma of one colour channel, on the scale of GetGamma.
    int GetGammaRed() const { return gammaRed_; }
    void SetGammaRed(int gamma) { gammaRed_ = gamma; }
    int GetGammaGreen() const { return gammaGreen_; }
    void SetGammaGreen(int gamma) { gammaGreen_ = gamma; }
    int GetGammaBlue() const { return gammaBlue_; }
    void SetGammaBlue(int gamma) { gammaBlue_ = gamma; }
    // How much of the channel gammas' result is mixed back with the colours before them, in
    // percent: 0 gives the channel gammas in full, 100 leaves the colours.
    int GetGammaWeight() const { return gammaWeight_; }
    void SetGammaWeight(int weight) { gammaWeight_ = weight; }

    // Whether the saturation or the channel gammas change the colours.
    bool HasColourAmounts() const;

    bool operator==(const SettingsEffectColorBalance& other) const;
    bool operator!=(const SettingsEffectColorBalance& other) const { return !(*this == other); }

private:
    int brightness_;
    int contrast_;
    int hue_;
    int gamma_;
    int saturation_ = 0;
    int gammaRed_ = 0;
    int gammaGreen_ = 0;
    int gammaBlue_ = 0;
    int gammaWeight_ = 0;
};

} // namespace Zantro::Proc
