/*
 * Stores one intensity for automatic enhancement and makes it available through the SettingsBase
 * interface. Equality and the default test both use FuzzyEqual, so tiny rounding differences do
 * not matter.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of automatic enhancement.
class EFFECTPARAMS_EXPORT SettingsEffectAutoEnhance : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // Doubles as the default constructor, giving 100; explicit stops a bare double from turning
    // into settings unnoticed.
    explicit SettingsEffectAutoEnhance(double intensity = 100.0) : intensity_(intensity) {}

    // 100 is the default strength.
    double GetIntensity() const { return intensity_; }
    void SetIntensity(double intensity) { intensity_ = intensity; }
    // The intensity lies within the tolerance of 100.
    bool IsIntensityDefault() const;

    bool operator==(const SettingsEffectAutoEnhance& other) const { return FuzzyEqual(intensity_, other.intensity_); }
    bool operator!=(const SettingsEffectAutoEnhance& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    // Has no initialiser of its own and relies on the constructor.
    double intensity_;
};

} // namespace Zantro::Proc
