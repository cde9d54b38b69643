#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <Interfaces/IWorkspaceUser.h>

#include <QObject>

#include <memory>

class QPixmap;
class QString;
class QWidget;

namespace Zantro::Varnel {

// The guided training tour: opens the demo photo, darkens the window except the canvas and one
// highlighted control, and walks a tip through the steps of "Demo-utf8-photo.json". A tour that
// cannot show a step (no steps, a missing anchor or highlight) ends instead of leaving the
// window darkened. A step that ends by clicking a button also ends when the user clicks that
// button, or presses its hotkey, himself: the tour moves on without clicking it once more.
class VARNELUI_EXPORT DemoModeController : public QObject, public virtual IWorkspaceUser
{
    Q_OBJECT

public:
    // Throws JsonException for a configuration without steps' required keys.
    DemoModeController(QWidget* view, QWidget* window, const QString& demoImagePath);
    ~DemoModeController() override;

signals:
    void openImage(const QPixmap& image);
    // true: the tour ended before its last step.
    void deactivateDemoMode(bool skipped);

public slots:
    void OnFinishAction(bool continueDemoMode, bool goForward);

protected:
    // The dimmer holds the keyboard: the hotkey of the step's finishing button is taken here.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchFinishButton(const QString& name);
    void OnFinishButtonClicked();
    void ShowStep();
    void ApplyAutoEnhanceOnce();
    void EndTour();
    void AnnounceEnd(bool skipped);
    void ClickButton(const QString& name) const;

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
