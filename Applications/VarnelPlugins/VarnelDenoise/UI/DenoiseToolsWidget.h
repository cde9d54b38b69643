#pragma once

#include <VarnelDenoise/VarnelDenoiseExport.h>

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/UI/ToolWidget.h>

#include <Interfaces/IWorkspaceUser.h>

#include <PictureCore/EffectsSettings.h>

#include <PictureCore/ICoreEventHandler.h>

#include <QWidget>

#include <memory>
#include <string>

namespace Zantro::Varnel::VarnelPresets {
class EffectPresetModel;
}

namespace Zantro::Varnel::VarnelDenoise {

class EffectPresetTabWidget;

// The denoise tool's panel: the automatic (neural) denoise button, whose model packs it fetches
// when missing, over the tabs of the denoise presets. It marks the preset that made the current
// frame, and an automatic denoise over an applied preset first undoes the preset, then denoises
// the frame the undo gives. The user's presets are stored whenever they change.
class VARNELDENOISE_EXPORT DenoiseToolsWidget : public QWidget,
                                                public DrawerEventHandlerUI,
                                                public ToolWidget,
                                                public virtual IWorkspaceUser
{
    Q_OBJECT

public:
    explicit DenoiseToolsWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent = nullptr,
                                Qt::WindowFlags flags = {});
    ~DenoiseToolsWidget() override;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;
    VarnelPresets::EffectPresetModel& Model() const;
    // Whether an automatic denoise waits for the undo of an applied preset.
    bool IsAutoDenoisePending() const;

signals:
    void setProgressDescription(QString text);
    // A failure the user needs to hear of (the window reports it).
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

public slots:
    void OnCurrentToolsChanged(int index);
    void LoadPresets();
    void SavePresets();
    void UpdateProgressDescription();
    void ActivatePreset(std::string id, PictureCore::EffectsSettings effectSettings = {});

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void HandleFrameInternal(const DrawerEventFrame& event) override;

private:
    void InitAutoDenoise();
    void ApplyAutoDenoise();

    struct Ui;
    std::unique_ptr<Ui> ui;
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace Zantro::Varnel::VarnelDenoise
