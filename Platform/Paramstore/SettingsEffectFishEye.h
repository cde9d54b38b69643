#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// A fish-eye lens: a positive deviation bulges the centre out, a negative one pinches it; the corners stay in place.
class PARAMSTORE_EXPORT SettingsEffectFishEye : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectFishEye();
    SettingsEffectFishEye(const SettingsEffectFishEye&) = default;
    SettingsEffectFishEye& operator=(const SettingsEffectFishEye&) = default;
    ~SettingsEffectFishEye() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    bool IsEmpty() const override;

    // -100 to 100.
    int GetDeviation() const { return deviation_; }
    void SetDeviation(int value) { deviation_ = value; }

    bool operator==(const SettingsEffectFishEye& other) const;
    bool operator!=(const SettingsEffectFishEye& other) const { return !(*this == other); }

private:
    int deviation_;
};

} // namespace Zantro::Proc
