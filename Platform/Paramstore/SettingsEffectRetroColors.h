#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// The faded, warm colours of old prints: a colour matrix and lifted blacks, mixed by the strength.
class PARAMSTORE_EXPORT SettingsEffectRetroColors : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectRetroColors();
    SettingsEffectRetroColors(const SettingsEffectRetroColors&) = default;
    SettingsEffectRetroColors& operator=(const SettingsEffectRetroColors&) = default;
    ~SettingsEffectRetroColors() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    bool IsEmpty() const override;

    // 0 to 100.
    int GetStrength() const { return strength_; }
    void SetStrength(int value) { strength_ = value; }

    bool operator==(const SettingsEffectRetroColors& other) const;
    bool operator!=(const SettingsEffectRetroColors& other) const { return !(*this == other); }

private:
    int strength_;
};

} // namespace Zantro::Proc
