#pragma once

#include <VarnelDenoise/VarnelDenoiseExport.h>

#include <VarnelPresetsUtil/EffectPresets/PresetRole.h>
#include <VarnelPresetsUtil/IntensitySettings/SliderSetting.h>

#include <VarnelUtil/UI/ProgressBar/IProgressBar.h>
#include <VarnelUtil/UI/ProgressBar/ProgressBarWidgetType.h>

#include <PictureCore/ICoreEventHandler.h>
#include <PictureCore/ParamListString.h>

#include <QFrame>
#include <QList>
#include <QPersistentModelIndex>

#include <memory>

namespace Zantro::Varnel {
class AbstractSliderWidget;
class ProgressController;
} // namespace Zantro::Varnel

namespace Zantro::Varnel::VarnelDenoise {

// The settings popup of an applied preset row: one slider per slider setting of the preset,
// Reset and Add new preset, and the progress of the run its release starts. While that run is
// busy the window is disabled, dropped files are refused and the popup does not close; every
// end of the run (a failure included) and every show or hide ends the busy state.
//
// The parent must be the popup of the row's settings button: the widget watches the popup and
// the button.
class VARNELDENOISE_EXPORT EffectPresetSettingsWidget : public QFrame, public IProgressBar
{
    Q_OBJECT

public:
    explicit EffectPresetSettingsWidget(QWidget* parent);
    ~EffectPresetSettingsWidget() override;

    void SetPersistentIndex(QPersistentModelIndex index);
    bool IsBusy() const;

    void OnStarted() override;
    void OnFinished(Core::IProgressController::NotifyEvent event) override;
    void SetValue(int percent) override;
    boost::intrusive_ptr<Core::IProgressController> GetProgressController() const override;

signals:
    // A failure the user needs to hear of (the window reports it).
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);
    void enableWindow(bool enable);
    void setFileDropEnabled(bool state);
    void trackEventString(const std::string& name, const PictureCore::ParamListString& parameters);
    void setProgressBarWidget(ProgressBarWidgetType type);
    void setProgressBar(const IProgressBar* progressBar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnAddPresetClicked(bool);
    void OnResetClicked(bool);
    void UpdateUI();

private:
    void SetModelData(VarnelPresets::PresetRole role, const QVariant& value);
    void UpdateProgressState(bool busy);
    void OnSliderChanging(int index);
    void OnSliderReleased();
    // Stops a running job and leaves the busy state, as showing or hiding does.
    void StopIfBusy();

    QList<AbstractSliderWidget*> sliders_;
    struct Ui;
    std::unique_ptr<Ui> ui;
    QPersistentModelIndex index_;
    VarnelPresets::SliderSetting::List current_;
    VarnelPresets::SliderSetting::List defaults_;
    boost::intrusive_ptr<ProgressController> progress_;
    bool busy_ = false;
};

} // namespace Zantro::Varnel::VarnelDenoise
