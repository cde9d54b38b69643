/*
 * Builds the effect packages of retouches with a fixed effect list: the stored effects are cloned,
 * and for a brush stroke the package is named and put into the blender painter.
 */
#include "EffectSetting.h"

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsPainterEffectBlender.h>

namespace Zantro::Varnel::VarnelRetouch {

using PictureCore::EffectsSettings;

EffectsSettings NamedPackage(EffectsSettings settings, const std::string& retouchName, const std::string& mode)
{
    // The settings came by value, so naming them leaves the caller's own object alone.
    settings.SetDrawingToolName(mode);
    settings.SetPackageName(PictureCore::IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH);
    settings.SetPresetName(retouchName);
    return settings;
}

EffectSetting::EffectSetting(const RetouchSettingParams& params, const PictureCore::EffectSettingsList& effects)
    : RetouchSetting(params), effects_(effects)
{}

EffectSetting::~EffectSetting() = default;

EffectsSettings EffectSetting::GetEffectsSettings() const
{
    EffectsSettings settings;
    settings.Effects().reserve(effects_.size());
    for (const auto& effect : effects_)
        settings.Effects().push_back(effect->Clone());
    return settings;
}

EffectBrushSetting::~EffectBrushSetting() = default;

void EffectBrushSetting::InitPainterSettings(const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter,
                                             const std::string& mode)
{
    RetouchSetting::InitPainterSettings(painter, mode);
    // The cast is to a reference: a painter that is no effect blender throws std::bad_cast here.
    // The base has already set the painter up by then.
    auto& blender = dynamic_cast<PictureCore::SettingsPainterEffectBlenderBase&>(*painter);
    blender.SetEffectsSettings(NamedPackage(GetEffectsWithIntensity(), GetName(), mode));
}

} // namespace Zantro::Varnel::VarnelRetouch
