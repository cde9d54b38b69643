#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Adds random noise to every colour sample of a frame.
class PARAMSTORE_EXPORT SettingsEffectNoiseVideo : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    enum Method : int
    {
        METHOD_UNIFORM = 0,  // evenly spread within plus or minus the amount
        METHOD_GAUSSIAN = 1, // normal, the amount as its deviation
    };

    // amount: in percent of the level range.
    explicit SettingsEffectNoiseVideo(int amount = 0, Method method = METHOD_UNIFORM);
    SettingsEffectNoiseVideo(const SettingsEffectNoiseVideo&) = default;
    SettingsEffectNoiseVideo& operator=(const SettingsEffectNoiseVideo&) = default;
    ~SettingsEffectNoiseVideo() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // Amount 0.
    bool IsEmpty() const override;

    int GetAmount() const { return amount_; }
    void SetAmount(int amount) { amount_ = amount; }
    Method GetMethod() const { return method_; }
    void SetMethod(Method method) { method_ = method; }

    bool operator==(const SettingsEffectNoiseVideo& other) const;
    bool operator!=(const SettingsEffectNoiseVideo& other) const { return !(*this == other); }

private:
    int amount_;
    Method method_;
};

} // namespace Zantro::Proc
