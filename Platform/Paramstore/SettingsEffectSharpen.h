#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Unsharp masking: the difference from a Gaussian blur is added back, by the amount.
class PARAMSTORE_EXPORT SettingsEffectSharpen : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectSharpen();
    SettingsEffectSharpen(const SettingsEffectSharpen&) = default;
    SettingsEffectSharpen& operator=(const SettingsEffectSharpen&) = default;
    ~SettingsEffectSharpen() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    bool IsEmpty() const override;

    // Strength of the added detail, 0 to 5.
    double GetAmount() const { return amount_; }
    void SetAmount(double value) { amount_ = value; }
    // Standard deviation of the blur, in pixels, above 0.
    double GetRadius() const { return radius_; }
    void SetRadius(double value) { radius_ = value; }

    bool operator==(const SettingsEffectSharpen& other) const;
    bool operator!=(const SettingsEffectSharpen& other) const { return !(*this == other); }

private:
    double amount_;
    double radius_;
};

} // namespace Zantro::Proc
