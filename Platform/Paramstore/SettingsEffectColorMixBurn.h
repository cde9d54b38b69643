#pragma once

#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Burns a colour into the photo (colour burn blending), mixed by the alpha.
class PARAMSTORE_EXPORT SettingsEffectColorMixBurn : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectColorMixBurn();
    SettingsEffectColorMixBurn(const SettingsEffectColorMixBurn&) = default;
    SettingsEffectColorMixBurn& operator=(const SettingsEffectColorMixBurn&) = default;
    ~SettingsEffectColorMixBurn() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    bool IsEmpty() const override;

    // The burnt-in colour.
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& value) { color_ = value; }
    // How much of the burn shows, 0 to 100.
    int GetAlpha() const { return alpha_; }
    void SetAlpha(int value) { alpha_ = value; }

    bool operator==(const SettingsEffectColorMixBurn& other) const;
    bool operator!=(const SettingsEffectColorMixBurn& other) const { return !(*this == other); }

private:
    Color color_;
    int alpha_;
};

} // namespace Zantro::Proc
