#pragma once

#include "../RetouchSetting.h"

#include <Interfaces/IToolTipProvider.h>

#include <PictureCore/ICoreEventHandler.h>

#include <QPointer>
#include <QWidget>

#include <memory>

class QButtonGroup;

namespace Zantro::Varnel {
class InfoTipWidget;
}

namespace Zantro::Varnel::VarnelRetouch {

// The controls of the open retouch: its mode pane, brush size, softness and intensity, colour
// presets and picker, Apply and Reset, and the prompt before its unsaved edit is left.
class RetouchSettingsWidget : public QWidget, public IToolTipProvider
{
    Q_OBJECT

public:
    explicit RetouchSettingsWidget(QWidget* parent = nullptr);
    ~RetouchSettingsWidget() override;

    void SetRetouchSetting(const RetouchSettingPtr& setting);
    const RetouchSettingPtr& GetRetouchSetting() const { return setting_; }
    // The tab came back, or the engine returned to this retouch's step.
    void RefreshState();
    // True when the caller must not go on (the user cancelled); `kind` 2 is a paste.
    bool AskToSaveChanges(int kind);
    void ActivateInfoTipAutoShow();

    QString GetToolTipText() override;
    QString GetAnimationPath() const override;
    std::string GetToolTipName() override;

public slots:
    void OnReset();
    void OnApply();
    void OnHidePanel();
    void OnRetouchStateUpdated();

signals:
    void hideRetouch(QString retouchName);
    void setWorkspaceFocus(bool focus);
    void pipetteClicked();
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void UpdateInstrumentsNames();

private:
    void RebuildControls();
    void TranslateToolTips();
    void UpdateButtons();
    // Runs `action` on the current setting; a failure is reported, never thrown into Qt.
    void WithSetting(const char* what, const std::function<void(IRetouchSetting&)>& action);

    struct Ui;
    std::unique_ptr<Ui> ui;
    RetouchSettingPtr setting_;
    std::unique_ptr<QButtonGroup> presets_;
    QPointer<InfoTipWidget> infoTip_;
};

} // namespace Zantro::Varnel::VarnelRetouch
