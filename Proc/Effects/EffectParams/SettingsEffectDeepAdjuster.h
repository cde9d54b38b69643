#pragma once

#include <EffectParams/BaseSettingsNeural.h>

#include <vector>

namespace Zantro::Proc {

// Settings of the deep adjuster: the model folder, and the six tone corrections the model
// predicts, written back by the effect. The predictions take no part in comparisons.
class EFFECTPARAMS_EXPORT SettingsEffectDeepAdjuster : public BaseSettingsNeural
{
public:
    static const std::string CLASS_ID;

    SettingsEffectDeepAdjuster() = default;
    explicit SettingsEffectDeepAdjuster(const std::string& modelPath) : BaseSettingsNeural(modelPath) {}
    explicit SettingsEffectDeepAdjuster(const BaseSettingsNeural& neural) : BaseSettingsNeural(neural) {}

    int GetBrightness() const { return brightness_; }
    void SetBrightness(int value) { brightness_ = value; }
    int GetContrast() const { return contrast_; }
    void SetContrast(int value) { contrast_ = value; }
    int GetSaturation() const { return saturation_; }
    void SetSaturation(int value) { saturation_ = value; }
    int GetExposure() const { return exposure_; }
    void SetExposure(int value) { exposure_ = value; }
    int GetShadows() const { return shadows_; }
    void SetShadows(int value) { shadows_ = value; }
    int GetHighlights() const { return highlights_; }
    void SetHighlights(int value) { highlights_ = value; }
    // Brightness, contrast, saturation, exposure, shadows, highlights.
    std::vector<int> GetFullResults() const;

    bool operator==(const SettingsEffectDeepAdjuster& other) const { return GetModelPath() == other.GetModelPath(); }
    bool operator!=(const SettingsEffectDeepAdjuster& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    int brightness_ = 0;
    int contrast_ = 0;
    int saturation_ = 0;
    int exposure_ = 0;
    int shadows_ = 0;
    int highlights_ = 0;
};

} // namespace Zantro::Proc
