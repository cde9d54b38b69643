#pragma once

#include "RetouchSetting.h"

namespace Zantro::Varnel::VarnelRetouch {

// Wrinkles: one brush whose strokes the engine's edge-remove painter smooths, marking the
// foreground so the whole painted area is smoothed.
class WrinklesRemoveSetting : public RetouchSetting
{
    Q_OBJECT

public:
    using RetouchSetting::RetouchSetting;
    ~WrinklesRemoveSetting() override;

    void RegisterPaintModes(std::shared_ptr<IPaintTool> paintTool) override;

protected:
    void InitPainterSettings(const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter,
                             const std::string& mode) override;
};

} // namespace Zantro::Varnel::VarnelRetouch
