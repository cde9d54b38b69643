#pragma once

#include <VarnelPresetsUtil/VarnelPresetsUtilExport.h>

#include <VarnelUtil/UI/Widgets/ClickSlider.h>

#include <QPersistentModelIndex>

namespace Zantro::Varnel::VarnelPresets {

// A slider showing the intensity of one preset row of an EffectPresetModel. It keeps no
// intensity of its own: it reads range and value from the row (when bound and on a language
// change) and sends every change to the row's model, and the end of a drag or wheel gesture as
// TuneRole. The dynamic property "tipYOffest" (int) moves its tool tip down. Until it is bound,
// moving it sends nothing.
class VARNELPRESETSUTIL_EXPORT IntensityWidget : public ClickSlider
{
    Q_OBJECT

public:
    explicit IntensityWidget(QWidget* parent = nullptr);
    ~IntensityWidget() override;

    void SetPersistentIndex(QPersistentModelIndex index);

protected:
    void changeEvent(QEvent* event) override;

private:
    void OnIntensityChanged(int value);
    void OnIntensityStop();
    void UpdateInfo();
    void UpdateIntensityInfo();
    void ShowIntensityToolTip() const;

    QPersistentModelIndex index_;
};

} // namespace Zantro::Varnel::VarnelPresets
