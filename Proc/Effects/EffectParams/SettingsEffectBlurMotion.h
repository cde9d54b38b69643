/*
 * Holds an integer radius and floating-point sigma and angle for a directional blur. The radius
 * alone decides whether the settings are empty; all three values decide equality.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of the motion blur.
class EFFECTPARAMS_EXPORT SettingsEffectBlurMotion : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    int GetRadius() const { return radius_; }
    void SetRadius(int radius) { radius_ = radius; }
    double GetSigma() const { return sigma_; }
    void SetSigma(double sigma) { sigma_ = sigma; }
    // Direction of the motion.
    double GetAngle() const { return angle_; }
    void SetAngle(double angle) { angle_ = angle; }

    bool operator==(const SettingsEffectBlurMotion& other) const
    {
        // The angle is compared as a plain number: no wrap-around is applied, so 0 and a full turn
        // are different.
        return radius_ == other.radius_ && FuzzyEqual(sigma_, other.sigma_) && FuzzyEqual(angle_, other.angle_);
    }
    bool operator!=(const SettingsEffectBlurMotion& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // A radius of 0.
    bool IsEmpty() const override;

private:
    // A fresh object is empty until a radius is set, whatever sigma and angle hold.
    int radius_ = 0;
    double sigma_ = 0.0;
    double angle_ = 0.0;
};

} // namespace Zantro::Proc
