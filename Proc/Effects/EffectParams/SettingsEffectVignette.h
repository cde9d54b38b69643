#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <EffectParams/SettingsEffectShapeMask.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of the vignette: a colour laid over the picture, weighted by a shape mask.
class EFFECTPARAMS_EXPORT SettingsEffectVignette : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectVignette();

    // Where the colour applies: mask value 0 leaves the picture, 255 gives the colour.
    const SettingsEffectShapeMask& GetAlpha() const { return alpha_; }
    void SetAlpha(const SettingsEffectShapeMask& alpha) { alpha_ = alpha; }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    bool operator==(const SettingsEffectVignette& other) const
    {
        return alpha_ == other.alpha_ && color_ == other.color_;
    }
    bool operator!=(const SettingsEffectVignette& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // The mask is 0 over the whole picture, so no colour is laid over it.
    bool IsEmpty() const override;

private:
    SettingsEffectShapeMask alpha_;
    Color color_{0, 0, 0, 255};
};

} // namespace Zantro::Proc
