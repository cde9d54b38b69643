#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <string>

namespace Zantro::Proc {

// Settings of the implode effect: a displacement towards or away from the centre.
class EFFECTPARAMS_EXPORT SettingsEffectImplode : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    enum Mode : std::int32_t
    {
        Inward = 0,
        // The displacement reversed and halved.
        Outward = 1,
    };

    explicit SettingsEffectImplode(double strength = 0.0, Mode mode = Inward) : strength_(strength), mode_(mode) {}

    // In percent.
    double GetStrength() const { return strength_; }
    void SetStrength(double strength) { strength_ = strength; }
    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }

    bool operator==(const SettingsEffectImplode& other) const
    {
        return FuzzyEqual(strength_, other.strength_) && mode_ == other.mode_;
    }
    bool operator!=(const SettingsEffectImplode& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // A strength within the tolerance of 0.
    bool IsEmpty() const override;

private:
    double strength_;
    Mode mode_;
};

} // namespace Zantro::Proc
