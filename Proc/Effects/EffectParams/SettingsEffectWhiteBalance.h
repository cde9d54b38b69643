#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of white balance: the colour that is to become neutral.
class EFFECTPARAMS_EXPORT SettingsEffectWhiteBalance : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectWhiteBalance() = default;
    explicit SettingsEffectWhiteBalance(const Color& color) : color_(color) {}

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    bool operator==(const SettingsEffectWhiteBalance& other) const { return color_ == other.color_; }
    bool operator!=(const SettingsEffectWhiteBalance& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // The colour is already a grey of some brightness; alpha does not count.
    bool IsEmpty() const override;

private:
    Color color_{0, 0, 0, 255};
};

} // namespace Zantro::Proc
