/*
 * Carries two independent integers, tint and temperature, from whoever sets them to the effect
 * that reads them. The setters store values as given, without a range check, and a default object
 * is empty because both start at 0. The base-class overrides let code holding only a SettingsBase
 * identify, copy and compare it.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of tint and colour temperature correction.
class EFFECTPARAMS_EXPORT SettingsEffectTintTemperature : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    int GetTint() const { return tint_; }
    void SetTint(int tint) { tint_ = tint; }
    int GetTemperature() const { return temperature_; }
    void SetTemperature(int temperature) { temperature_ = temperature; }

    bool operator==(const SettingsEffectTintTemperature& other) const
    {
        return tint_ == other.tint_ && temperature_ == other.temperature_;
    }
    bool operator!=(const SettingsEffectTintTemperature& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // Tint and temperature both 0.
    bool IsEmpty() const override;

private:
    int tint_ = 0;
    int temperature_ = 0;
};

} // namespace Zantro::Proc
