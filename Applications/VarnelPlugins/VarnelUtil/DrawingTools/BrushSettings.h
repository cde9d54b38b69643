#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <Interfaces/IBasePaintBrushSettings.h>

#include <memory>

namespace Zantro::Varnel {

// The brush a panel's sliders describe, handed to the paint-mode registry, which scales it to
// the view's zoom and gives it to the engine's painter.
class VARNELUTIL_EXPORT BrushSettings : public IBasePaintBrushSettings
{
public:
    // A negative value keeps the engine's default for it.
    explicit BrushSettings(int size = -1, int smooth = -1, int index = -1);
    BrushSettings(const BrushSettings& other);
    BrushSettings& operator=(const BrushSettings& other);
    ~BrushSettings() override;

    // `scale` is the view's zoom in percent: at 200 % the brush covers half as many image
    // pixels. Zooms below 0.5 % count as 1 %.
    void SetScale(double scale) override;
    const PictureCore::SettingsBrush& GetSettings() const override;

private:
    std::unique_ptr<PictureCore::SettingsBrush> brush_;
};

} // namespace Zantro::Varnel
