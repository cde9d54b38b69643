#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Matches the mid-tones of the first input to those of the second, channel by channel, in a new frame.
class PARAMSTORE_EXPORT SettingsEffectMidEqualizer : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectMidEqualizer() = default;
    SettingsEffectMidEqualizer(const SettingsEffectMidEqualizer&) = default;
    SettingsEffectMidEqualizer& operator=(const SettingsEffectMidEqualizer&) = default;
    ~SettingsEffectMidEqualizer() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // Any two objects of the class: there is nothing to set.
    bool IsEqualTo(const SettingsBase& other) const override;

    bool operator==(const SettingsEffectMidEqualizer&) const { return true; }
    bool operator!=(const SettingsEffectMidEqualizer&) const { return false; }
};

} // namespace Zantro::Proc
