#pragma once

#include <VarnelDenoise/VarnelDenoiseExport.h>

#include <VarnelPresetsUtil/EffectPresets/EffectPresetControllerBase.h>
#include <VarnelPresetsUtil/EffectPresets/IEffectPresetControllerFactory.h>

namespace Zantro::Varnel::VarnelDenoise {

// A denoise preset: sent to the engine as the denoise package, shown with its picture from this
// module's resources, and tracked as NAME_DENOISE_APPLIED with the preset's name (none for the
// user's own presets).
class VARNELDENOISE_EXPORT EffectPresetController : public VarnelPresets::EffectPresetControllerBase
{
    Q_OBJECT

public:
    EffectPresetController();
    // A new user preset made from source.
    EffectPresetController(const EffectPresetController& source);
    ~EffectPresetController() override;

    // The picture the preset names under PRESET_ICONS_PATH (PRESET_ICON_DEFAULT when it names
    // none); a null image when it cannot be read.
    QImage GetPreviewImage() const override;

protected:
    std::string GetStatisticEventNameClick() const override;
    std::map<std::string, std::string> GetStatisticParamList() const override;
};

// Makes denoise controllers whatever type the preset file names; copies only denoise ones.
class VARNELDENOISE_EXPORT EffectPresetControllerFactory : public VarnelPresets::IEffectPresetControllerFactory
{
public:
    VarnelPresets::EffectPresetControllerPtr Create(const std::string& type) override;
    VarnelPresets::EffectPresetControllerPtr Clone(const VarnelPresets::EffectPresetControllerPtr& source) override;
};

} // namespace Zantro::Varnel::VarnelDenoise
