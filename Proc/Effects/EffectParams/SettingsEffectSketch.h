#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <EffectParams/SettingsEffectBlurRadial.h>
#include <EffectParams/SettingsEffectCharcoal.h>
#include <EffectParams/SettingsEffectCompose.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>
#include <Paramstore/SettingsEffectNoiseVideo.h>

#include <string>

namespace Zantro::Proc {

// Settings of the sketch look: the steps the sketch effect chains (noise, a directional motion
// blur, charcoal, compose), changed through the modifiable step references.
class EFFECTPARAMS_EXPORT SettingsEffectSketch : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectSketch();

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    const SettingsEffectNoiseVideo& GetNoiseSettings() const { return noise_; }
    SettingsEffectNoiseVideo& GetNoiseSettings() { return noise_; }
    const SettingsEffectBlurRadial& GetMotionSettings() const { return motion_; }
    SettingsEffectBlurRadial& GetMotionSettings() { return motion_; }
    const SettingsEffectCharcoal& GetCharcoalSettings() const { return charcoal_; }
    SettingsEffectCharcoal& GetCharcoalSettings() { return charcoal_; }
    const SettingsEffectCompose& GetComposeSettings() const { return compose_; }
    SettingsEffectCompose& GetComposeSettings() { return compose_; }

    // Throws std::logic_error "Unknown mode" when both motion steps have the same unknown mode.
    bool operator==(const SettingsEffectSketch& other) const;
    bool operator!=(const SettingsEffectSketch& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    Color color_{0, 0, 0, 255};
    SettingsEffectNoiseVideo noise_;
    SettingsEffectBlurRadial motion_;
    SettingsEffectCharcoal charcoal_;
    SettingsEffectCompose compose_;
};

} // namespace Zantro::Proc
