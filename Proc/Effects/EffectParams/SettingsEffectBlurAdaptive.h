/*
 * Holds the radius and sigma of a blur as doubles. Both are compared with a tolerance, in equality
 * as well as in the emptiness test, so neither relies on exact floating-point values.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of the adaptive blur.
class EFFECTPARAMS_EXPORT SettingsEffectBlurAdaptive : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    double GetRadius() const { return radius_; }
    void SetRadius(double radius) { radius_ = radius; }
    double GetSigma() const { return sigma_; }
    void SetSigma(double sigma) { sigma_ = sigma; }

    bool operator==(const SettingsEffectBlurAdaptive& other) const
    {
        // Both must match; a difference in sigma counts even when both radii are 0.
        return FuzzyEqual(radius_, other.radius_) && FuzzyEqual(sigma_, other.sigma_);
    }
    bool operator!=(const SettingsEffectBlurAdaptive& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // Radius or sigma within the tolerance of 0.
    bool IsEmpty() const override;

private:
    // The defaults are not 0, so a fresh object already describes a blur.
    double radius_ = 3.0;
    double sigma_ = 1.0;
};

} // namespace Zantro::Proc
