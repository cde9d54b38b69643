/*
 * Holds one small colour count, which alone decides both equality and emptiness.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <string>

namespace Zantro::Proc {

// Settings of a posterised gradient.
class EFFECTPARAMS_EXPORT SettingsEffectGradientPosterize : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    std::uint8_t GetColorCount() const { return colorCount_; }
    // The parameter is eight bits wide, so a larger integer is reduced modulo 256 on the way in:
    // 256 arrives as 0 and leaves the settings empty.
    void SetColorCount(std::uint8_t count) { colorCount_ = count; }

    bool operator==(const SettingsEffectGradientPosterize& other) const { return colorCount_ == other.colorCount_; }
    bool operator!=(const SettingsEffectGradientPosterize& other) const { return !(*this == other); }

    // The reference is to the static id, so it outlives the object.
    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No colour.
    bool IsEmpty() const override;

private:
    std::uint8_t colorCount_ = 0;
};

} // namespace Zantro::Proc
