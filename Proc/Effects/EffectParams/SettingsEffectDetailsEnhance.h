/*
 * Declares settings that consist of one whole-number strength, which alone decides both equality
 * and emptiness.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of detail enhancement.
class EFFECTPARAMS_EXPORT SettingsEffectDetailsEnhance : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    int GetStrength() const { return strength_; }
    // Stored as given, with no range check or clamping.
    void SetStrength(int strength) { strength_ = strength; }

    // Exact comparison suits an integer: 10 and 11 are different settings.
    bool operator==(const SettingsEffectDetailsEnhance& other) const { return strength_ == other.strength_; }
    bool operator!=(const SettingsEffectDetailsEnhance& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // A strength of 0.
    bool IsEmpty() const override;

private:
    // A new object is therefore empty until a strength is set.
    int strength_ = 0;
};

} // namespace Zantro::Proc
