/*
 * Holds a split point and the two colours that go with it. The setters store values as given,
 * without clamping, so keeping the threshold within its range is up to the caller.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of the black-and-white threshold.
class EFFECTPARAMS_EXPORT SettingsEffectBlackWhite : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // The split point, as a fraction of the 8-bit level range.
    double GetThreshold() const { return threshold_; }
    void SetThreshold(double threshold) { threshold_ = threshold; }
    const Color& GetBlack() const { return black_; }
    void SetBlack(const Color& color) { black_ = color; }
    const Color& GetWhite() const { return white_; }
    void SetWhite(const Color& color) { white_ = color; }

    bool operator==(const SettingsEffectBlackWhite& other) const
    {
        // The threshold is a double and goes through FuzzyEqual; the colours must match exactly by
        // their own ==.
        return FuzzyEqual(threshold_, other.threshold_) && black_ == other.black_ && white_ == other.white_;
    }
    bool operator!=(const SettingsEffectBlackWhite& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    // The default puts the split halfway through the range.
    double threshold_ = 0.5;
    Color black_{0, 0, 0, 255};
    Color white_{255, 255, 255, 255};
};

} // namespace Zantro::Proc
