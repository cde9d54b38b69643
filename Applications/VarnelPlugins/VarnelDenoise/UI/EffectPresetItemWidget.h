#pragma once

#include <VarnelDenoise/VarnelDenoiseExport.h>

#include <VarnelPresetsUtil/EffectPresets/PresetRole.h>

#include <VarnelUtil/UI/ProgressBar/ProgressBarWidgetType.h>
#include <VarnelUtil/UI/Widgets/ToolButtonWithImage.h>

#include <PictureCore/ICoreEventHandler.h>
#include <PictureCore/ParamListString.h>

#include <QPersistentModelIndex>
#include <QPointer>

#include <memory>

namespace Zantro::Varnel::VarnelDenoise {

class EffectPresetSettingsWidget;

// One preset row: its picture and name; checking it applies the preset, unchecking takes it
// off. While applied it shows the settings button (its popup holds the preset's settings) and,
// for a blending intensity, the intensity slider. Rows of user presets can be renamed and
// removed. Reads and writes the preset only through the model under PresetRole.
class VARNELDENOISE_EXPORT EffectPresetItemWidget : public ToolButtonWithImage
{
    Q_OBJECT

public:
    explicit EffectPresetItemWidget(QWidget* parent);
    ~EffectPresetItemWidget() override;

    void SetPersistentIndex(QPersistentModelIndex index);
    bool IsApplied() const;
    QWidget* toWidget();
    EffectPresetSettingsWidget* SettingsWidget() const;

signals:
    // A failure the user needs to hear of (the window reports it).
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);
    void trackEventString(const std::string& name, const PictureCore::ParamListString& parameters);
    void setProgressBarType(ProgressBarWidgetType type);
    void renamed();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnApplyChanged(bool applied);
    void OnRenameTrigger();
    void OnDeleteTrigger();

private:
    void SetApplied(bool applied, bool showIntensity);
    void UpdateInfo();
    void setModelData(VarnelPresets::PresetRole role, const QVariant& value);

    struct Ui;
    std::unique_ptr<Ui> ui;
    QPointer<EffectPresetSettingsWidget> settings_;
    QPersistentModelIndex index_;
};

} // namespace Zantro::Varnel::VarnelDenoise
