/*
 * Binds a slider to one model row in both directions. Setting the index pulls range and value from
 * the row; moving the slider pushes the value to the model under IntensityRole, and the end of a
 * gesture pushes a TuneRole command. The tool tip text is refreshed before it is shown, so it
 * carries the new number.
 */
#include "IntensityWidget.h"

#include <VarnelPresetsUtil/EffectPresets/PresetRole.h>
#include <VarnelPresetsUtil/IntensitySettings/IntensitySettingType.h>

#include <QEvent>
#include <QSignalBlocker>
#include <QToolTip>

namespace Zantro::Varnel::VarnelPresets {

IntensityWidget::IntensityWidget(QWidget* parent) : ClickSlider(parent)
{
    connect(this, &QSlider::valueChanged, this, [this](int value) { OnIntensityChanged(value); });
    connect(this, &QSlider::sliderReleased, this, [this] { OnIntensityStop(); });
    connect(this, &ClickSlider::wheelFinished, this, [this] { OnIntensityStop(); });
}

IntensityWidget::~IntensityWidget() = default;

void IntensityWidget::SetPersistentIndex(QPersistentModelIndex index)
{
    index_ = std::move(index);
    UpdateInfo();
}

void IntensityWidget::changeEvent(QEvent* event)
{
    ClickSlider::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        UpdateInfo();
        UpdateIntensityInfo();
    }
}

void IntensityWidget::OnIntensityChanged(int value)
{
    if (!index_.isValid())
        return;
    // An index only gives out a const model pointer, while setData needs a mutable one.
    const_cast<QAbstractItemModel*>(index_.model())->setData(index_, value, IntensityRole);
    UpdateIntensityInfo();
    ShowIntensityToolTip();
}

void IntensityWidget::OnIntensityStop()
{
    // A persistent index also turns invalid when its row is removed, so a late release is dropped
    // here.
    if (!index_.isValid())
        return;
    const_cast<QAbstractItemModel*>(index_.model())
        ->setData(index_, QVariant::fromValue(TuneSettingType::IntensityTune), TuneRole);
    ShowIntensityToolTip();
}

void IntensityWidget::UpdateInfo()
{
    {
        // Changing the range can clamp the value: at 0, a new minimum of 1 moves it to 1.
        // Unblocked, that would be written into the newly bound row as its intensity.
        const QSignalBlocker blocker(this);
        if (index_.isValid()) {
            setMinimum(index_.data(IntensityMinRole).toInt());
            setMaximum(index_.data(IntensityMaxRole).toInt());
            setValue(index_.data(IntensityRole).toInt());
        }
    }
    UpdateIntensityInfo();
}

void IntensityWidget::UpdateIntensityInfo()
{
    setToolTip(tr("Intensity: %1").arg(value()));
}

void IntensityWidget::ShowIntensityToolTip() const
{
    const int offset = property("tipYOffest").toInt();
    QToolTip::showText(mapToGlobal(QPoint(0, offset)), toolTip());
}

} // namespace Zantro::Varnel::VarnelPresets
