/*
 * Holds the radius and sigma of the acid effect behind the SettingsBase interface. Code that knows
 * the concrete type can use operator==, while code holding a base reference goes through
 * IsEqualTo. Values are stored as given, without a range check.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of the acid effect.
class EFFECTPARAMS_EXPORT SettingsEffectAcid : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectAcid() = default;
    SettingsEffectAcid(int radius, double sigma) : radius_(radius), sigma_(sigma) {}

    int GetRadius() const { return radius_; }
    void SetRadius(int radius) { radius_ = radius; }
    double GetSigma() const { return sigma_; }
    void SetSigma(double sigma) { sigma_ = sigma; }

    bool operator==(const SettingsEffectAcid& other) const
    {
        // Two empty settings may still be unequal, because sigma is compared even when both radii
        // are 0.
        return radius_ == other.radius_ && FuzzyEqual(sigma_, other.sigma_);
    }
    bool operator!=(const SettingsEffectAcid& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // A radius of 0.
    bool IsEmpty() const override;

private:
    int radius_ = 0;
    double sigma_ = 0.5;
};

} // namespace Zantro::Proc
