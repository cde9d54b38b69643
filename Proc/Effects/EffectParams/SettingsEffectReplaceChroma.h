#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <string>

namespace Zantro::Proc {

// Settings of replacing one colour (the key) by another, with a soft transition.
class EFFECTPARAMS_EXPORT SettingsEffectReplaceChroma : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    explicit SettingsEffectReplaceChroma(const Color& replaceColor = Color::White(Color::OPAQUE),
                                         const Color& baseColor = Color::Black(Color::OPAQUE))
        : replaceColor_(replaceColor), baseColor_(baseColor)
    {}

    const Color& GetReplaceColor() const { return replaceColor_; }
    void SetReplaceColor(const Color& color) { replaceColor_ = color; }
    // The key colour.
    const Color& GetBaseColor() const { return baseColor_; }
    void SetBaseColor(const Color& color) { baseColor_ = color; }
    // Opacity with which the result is laid over the input.
    std::uint8_t GetStrength() const { return strength_; }
    void SetStrength(std::uint8_t strength) { strength_ = strength; }
    // Mask values at the two ends of the transition.
    std::uint8_t GetMaxValue() const { return maxValue_; }
    void SetMaxValue(std::uint8_t value) { maxValue_ = value; }
    std::uint8_t GetMinValue() const { return minValue_; }
    void SetMinValue(std::uint8_t value) { minValue_ = value; }
    // Transition thresholds as fractions of the largest colour distance; the effect maps both
    // through a descending curve, so the names do not order the values.
    double GetMaxThreshold() const { return maxThreshold_; }
    void SetMaxThreshold(double threshold) { maxThreshold_ = threshold; }
    double GetMinThreshold() const { return minThreshold_; }
    void SetMinThreshold(double threshold) { minThreshold_ = threshold; }
    bool GetUseBaseColor() const { return useBaseColor_; }
    void SetUseBaseColor(bool use) { useBaseColor_ = use; }
    bool GetKeepLuma() const { return keepLuma_; }
    void SetKeepLuma(bool keep) { keepLuma_ = keep; }
    bool GetCorrectLuma() const { return correctLuma_; }
    void SetCorrectLuma(bool correct) { correctLuma_ = correct; }
    int GetBasePointX() const { return basePointX_; }
    void SetBasePointX(int x) { basePointX_ = x; }
    int GetBasePointY() const { return basePointY_; }
    void SetBasePointY(int y) { basePointY_ = y; }

    bool operator==(const SettingsEffectReplaceChroma& other) const;
    bool operator!=(const SettingsEffectReplaceChroma& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // A strength of 0, whatever the colours.
    bool IsEmpty() const override;

private:
    Color replaceColor_;
    Color baseColor_;
    std::uint8_t strength_ = 255;
    std::uint8_t maxValue_ = 255;
    std::uint8_t minValue_ = 0;
    double maxThreshold_ = 0.0;
    double minThreshold_ = 1.0;
    bool useBaseColor_ = true;
    bool keepLuma_ = true;
    bool correctLuma_ = false;
    int basePointX_ = 0;
    int basePointY_ = 0;
};

} // namespace Zantro::Proc
