#pragma once

#include <VarnelUtil/UI/Tools/OneAdjustEffectSettingsBaseWidget.h>

namespace Zantro::PictureCore {
class SettingsEffectMaskBlender;
}

namespace Zantro::Varnel::VarnelAdjust {

// One adjustment slider of the adjust panel. It never paints itself: a drag is signalled (started,
// every new mask-blender package, finished), and the panel turns it into one painting run inside
// the selection. A slider whose effect
// takes long on a large photo previews on release: its handle and number follow the drag, and
// the photo takes the value once, when the drag ends.
class OneAdjustEffectSettingsWidget : public OneAdjustEffectSettingsBaseWidget<CompactSliderWidget>
{
    Q_OBJECT

public:
    explicit OneAdjustEffectSettingsWidget(QWidget* parent = nullptr);
    ~OneAdjustEffectSettingsWidget() override;

    void SetPreviewOnRelease(bool onRelease);

signals:
    void adjustersSettingsChangeStarted();
    void adjustersSettingsChangeInProcess(const PictureCore::SettingsEffectMaskBlender& settings);
    void adjustersSettingsChangeStopped();

protected:
    void BeforePaintStart() override;
    void PaintStart() override;
    bool Paint() override;
    void PaintStop(bool withoutSave) override;

private:
    void EmitSettings();

    bool previewOnRelease_ = false;
};

} // namespace Zantro::Varnel::VarnelAdjust
