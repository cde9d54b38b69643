#pragma once

#include "RetouchSetting.h"

#include <PictureCore/IEffectSettings.h>

namespace Zantro::Varnel::VarnelRetouch {

// A retouch that applies a fixed list of effects (skin smoothing blurs, mascara darkens,
// teeth whitening brightens).
class EffectSetting : public RetouchSetting
{
    Q_OBJECT

public:
    EffectSetting(const RetouchSettingParams& params, const PictureCore::EffectSettingsList& effects);
    ~EffectSetting() override;

protected:
    // New clones on every call: callers may change them.
    PictureCore::EffectsSettings GetEffectsSettings() const override;

private:
    PictureCore::EffectSettingsList effects_;
};

// The effect retouches painted with a blender brush and eraser: each stroke carries the effects
// with the current intensity in the retouch's package.
class EffectBrushSetting : public EffectSetting
{
    Q_OBJECT

public:
    using EffectSetting::EffectSetting;
    ~EffectBrushSetting() override;

protected:
    void InitPainterSettings(const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter,
                             const std::string& mode) override;
};

// The retouch's effects with the current intensity, named as the package of `mode`.
PictureCore::EffectsSettings NamedPackage(PictureCore::EffectsSettings settings, const std::string& retouchName,
                                          const std::string& mode);

} // namespace Zantro::Varnel::VarnelRetouch
