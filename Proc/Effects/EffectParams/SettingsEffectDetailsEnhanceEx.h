/*
 * Declares settings that hold one floating-point strength, judged with a tolerance both when
 * compared and when tested for emptiness.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of detail enhancement, with a fractional strength.
class EFFECTPARAMS_EXPORT SettingsEffectDetailsEnhanceEx : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    double GetStrength() const { return strength_; }
    void SetStrength(double strength) { strength_ = strength; }

    bool operator==(const SettingsEffectDetailsEnhanceEx& other) const
    {
        // An exact == would report a change when two strengths differ just by rounding.
        return FuzzyEqual(strength_, other.strength_);
    }
    // Built on ==, so both operators share the same tolerance and cannot disagree.
    bool operator!=(const SettingsEffectDetailsEnhanceEx& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // A strength within the tolerance of 0.
    bool IsEmpty() const override;

private:
    double strength_ = 0.0;
};

} // namespace Zantro::Proc
