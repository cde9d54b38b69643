#pragma once

#include "RetouchSetting.h"

#include <PictureCore/IEffectSettings.h>

#include <map>

namespace Zantro::Varnel::VarnelRetouch {

// Reshape: the finger pushes, slim and fat implode and explode under the brush. One strength
// slider drives the "Strength" of the active mode's effect; it takes effect with the next stroke.
class ReshapeSetting : public RetouchSetting
{
    Q_OBJECT

public:
    using ToolEffects = std::map<std::string, boost::intrusive_ptr<PictureCore::IEffectSettings>>;

    // `effects` maps each paint mode to its effect; every effect needs a "Strength".
    ReshapeSetting(const RetouchSettingParams& params, const ToolEffects& effects);
    ~ReshapeSetting() override;

    void SetIntensity(int intensity) override;
    void Apply() override;

signals:
    void initDrawingTool(IRetouchSetting* retouch);

protected:
    void InitPainterSettings(const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter,
                             const std::string& mode) override;
    // The active mode's effect; none before a mode was configured.
    PictureCore::EffectsSettings GetEffectsSettings() const override;
    void OnStartPositionChanged() override;

private:
    std::string activeTool_;
    ToolEffects toolEffects_;
};

} // namespace Zantro::Varnel::VarnelRetouch
