#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Brightness, contrast, hue and gamma of a frame. All four are 0 (no change) by default.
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
    // All four are 0.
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

    bool operator==(const SettingsEffectColorBalance& other) const;
    bool operator!=(const SettingsEffectColorBalance& other) const { return !(*this == other); }

private:
    int brightness_;
    int contrast_;
    int hue_;
    int gamma_;
};

} // namespace Zantro::Proc
