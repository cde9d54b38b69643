#pragma once

#include <VarnelUtil/DownloadingUtil/DownloadableResourceButton.h>

#include <Interfaces/IWorkspaceUser.h>

#include <PictureCore/ICoreEventHandler.h>

#include <QFrame>

#include <functional>
#include <memory>
#include <string>

namespace Zantro::PictureCore {
class SettingsCore;
}

namespace Zantro::Varnel::VarnelAdjust {

// The HDR-lighting block: a button runs the neural deep enhancement on the whole image; while the
// newest history entry is such an enhancement, an intensity slider sets its strength, and apply
// keeps it or cancel returns the history to before it. The page shown follows the engine.
class AutoEnhanceWidget : public QFrame, public virtual IWorkspaceUser
{
    Q_OBJECT

public:
    using Callback = std::function<void()>;

    explicit AutoEnhanceWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~AutoEnhanceWidget() override;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;
    void InitializeDownloadButton(DownloadableResourceButton::Initializer&& initializer);
    void SetEnhanceStartedCallback(Callback callback);
    void SetApplyCallback(Callback callback);
    void SetIntensityPressedCallback(Callback callback);
    std::string GetPackageName() const;

    // The engine showed the enhanced frame: ends the enhancement's run and remembers the state it
    // started from, so that intensity drags blend from there without running the network again.
    void CommitEnhancement(bool finished);
    // Shows the intensity page, loaded from the entry, while the entry is a deep enhancement.
    void UpdateFromSettings(const PictureCore::SettingsCore& entry);

signals:
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnApply();
    void OnClicked();
    void OnReset();

private:
    void OnIntensityChanged(int value);
    void OnIntensityChangeFinished();
    void ResetIntensity();

    struct Ui;
    std::unique_ptr<Ui> ui;
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelAdjust
