/*
 * Holds one number that controls the toning, together with the comparison and copy operations of
 * SettingsBase. A fresh object has threshold 0 and so is empty until SetThreshold gives it a value
 * outside the tolerance.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of sepia toning.
class EFFECTPARAMS_EXPORT SettingsEffectSepia : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    double GetThreshold() const { return threshold_; }
    // Stores the value as given, without a range check.
    void SetThreshold(double threshold) { threshold_ = threshold; }

    bool operator==(const SettingsEffectSepia& other) const { return FuzzyEqual(threshold_, other.threshold_); }
    bool operator!=(const SettingsEffectSepia& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // A threshold within the tolerance of 0.
    bool IsEmpty() const override;

private:
    double threshold_ = 0.0;
};

} // namespace Zantro::Proc
