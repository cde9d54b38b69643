/*
 * Holds an integer radius and a floating-point sigma for the drawing effect. The radius works as
 * the on switch, while equality looks at both values.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of the charcoal drawing effect.
class EFFECTPARAMS_EXPORT SettingsEffectCharcoal : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    int GetRadius() const { return radius_; }
    void SetRadius(int radius) { radius_ = radius; }
    double GetSigma() const { return sigma_; }
    void SetSigma(double sigma) { sigma_ = sigma; }

    bool operator==(const SettingsEffectCharcoal& other) const
    {
        // Exact for the integer, fuzzy for the double. Two empty objects with clearly different
        // sigmas are unequal.
        return radius_ == other.radius_ && FuzzyEqual(sigma_, other.sigma_);
    }
    bool operator!=(const SettingsEffectCharcoal& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // A radius of 0.
    bool IsEmpty() const override;

private:
    // Keeps a fresh object empty until SetRadius is called.
    int radius_ = 0;
    double sigma_ = 0.5;
};

} // namespace Zantro::Proc
