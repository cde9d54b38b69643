/*
 * Holds the glass colour and, apart from it, an integer opacity. Only the opacity decides
 * emptiness, but equality takes in the colour as well.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of coloured glass laid over the picture.
class EFFECTPARAMS_EXPORT SettingsEffectColoredGlass : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // Opacity in percent.
    int GetAlpha() const { return alpha_; }
    void SetAlpha(int alpha) { alpha_ = alpha; }

    bool operator==(const SettingsEffectColoredGlass& other) const
    {
        // Two objects with alpha 0 but different colours are both empty and yet unequal.
        return color_ == other.color_ && alpha_ == other.alpha_;
    }
    bool operator!=(const SettingsEffectColoredGlass& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // An alpha of 0, whatever the colour.
    bool IsEmpty() const override;

private:
    Color color_{0, 0, 0, 255};
    // A fresh object is empty: setting just the colour does not change that.
    int alpha_ = 0;
};

} // namespace Zantro::Proc
