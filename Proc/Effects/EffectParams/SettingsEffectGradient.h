#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <map>
#include <string>

namespace Zantro::Proc {

// Settings of a gradient given by colour stops at input levels.
class EFFECTPARAMS_EXPORT SettingsEffectGradient : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    using ColorMap = std::map<std::uint8_t, Color>;

    SettingsEffectGradient() = default;
    explicit SettingsEffectGradient(const ColorMap::value_type& stop) { AddGradient(stop); }
    explicit SettingsEffectGradient(const ColorMap& gradient) : gradient_(gradient) {}

    const ColorMap& GetGradient() const { return gradient_; }
    void SetGradient(const ColorMap& gradient) { gradient_ = gradient; }
    // Adds one stop unless its level already has one; returns this object for chaining.
    SettingsEffectGradient& AddGradient(const ColorMap::value_type& stop)
    {
        gradient_.insert(stop);
        return *this;
    }

    bool operator==(const SettingsEffectGradient& other) const { return gradient_ == other.gradient_; }
    bool operator!=(const SettingsEffectGradient& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No stop.
    bool IsEmpty() const override;

private:
    ColorMap gradient_;
};

} // namespace Zantro::Proc
