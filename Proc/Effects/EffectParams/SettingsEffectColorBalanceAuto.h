/*
 * Holds two independent switches and an integer exposure. One value away from its default makes
 * the settings non-empty, so the emptiness test amounts to comparing with a fresh object.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Switches of the automatic colour balance.
class EFFECTPARAMS_EXPORT SettingsEffectColorBalanceAuto : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    bool GetWhiteBalance() const { return whiteBalance_; }
    void SetWhiteBalance(bool on) { whiteBalance_ = on; }
    bool GetLightBalance() const { return lightBalance_; }
    void SetLightBalance(bool on) { lightBalance_ = on; }
    int GetExposure() const { return exposure_; }
    void SetExposure(int exposure) { exposure_ = exposure; }

    bool operator==(const SettingsEffectColorBalanceAuto& other) const
    {
        // All fields are booleans or integers, so the comparison is exact and needs no tolerance.
        return whiteBalance_ == other.whiteBalance_ && lightBalance_ == other.lightBalance_ &&
               exposure_ == other.exposure_;
    }
    bool operator!=(const SettingsEffectColorBalanceAuto& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // Both balances off and no exposure correction.
    bool IsEmpty() const override;

private:
    // A new field should default to its neutral value and join both IsEmpty and ==, or the two
    // drift apart.
    bool whiteBalance_ = false;
    bool lightBalance_ = false;
    int exposure_ = 0;
};

} // namespace Zantro::Proc
