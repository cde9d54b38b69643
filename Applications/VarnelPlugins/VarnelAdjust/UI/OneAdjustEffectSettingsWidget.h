#pragma once

#include <VarnelUtil/UI/Tools/OneAdjustEffectSettingsBaseWidget.h>

namespace Zantro::PictureCore {
class SettingsEffectMaskBlender;
}

namespace Zantro::Varnel::VarnelAdjust {

// One adjustment slider of the adjust panel. It never paints itself: a drag is published on the
// objects connector (started, every new mask-blender package, finished), and the area tool of the
// active paint mode turns it into one painting run inside its selection.
class OneAdjustEffectSettingsWidget : public OneAdjustEffectSettingsBaseWidget<CompactSliderWidget>
{
    Q_OBJECT

public:
    explicit OneAdjustEffectSettingsWidget(QWidget* parent = nullptr);
    ~OneAdjustEffectSettingsWidget() override;

signals:
    void adjustersSettingsChangeStarted();
    void adjustersSettingsChangeInProcess(const PictureCore::SettingsEffectMaskBlender& settings);
    void adjustersSettingsChangeStopped();

protected:
    void BeforePaintStart() override;
    void PaintStart() override;
    bool Paint() override;
    void PaintStop(bool withoutSave) override;
};

} // namespace Zantro::Varnel::VarnelAdjust
