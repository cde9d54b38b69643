#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>

#include <Interfaces/IWorkspaceUser.h>
#include <PictureCore/ParamListString.h>

#include <QFrame>

#include <memory>
#include <string>
#include <vector>

class QAbstractButton;

namespace Zantro::Varnel {

class IScalableView;

// The strip below the canvas: zoom out, zoom slider, zoom in and percentage, fit to screen, actual
// size, the hand toggle, full screen and the slide-show group. It drives the view, follows the
// view's own zoom changes and the engine's frames, and writes the image size on the info button.
class VARNELUTIL_EXPORT WorkspaceScaleWidget : public QFrame, public DrawerEventHandlerUI, public virtual IWorkspaceUser
{
    Q_OBJECT
public:
    enum State
    {
        FreeScale = 0,   // no mode button stays checked; the scale stays
        ReapplyMode = 1, // the checked mode runs again
        FitToScreen = 2,
        ActualSize = 3,
        FitNoIncrease = 4, // fit when the image is larger than the view, else actual size
    };

    explicit WorkspaceScaleWidget(QWidget* parent = nullptr);
    ~WorkspaceScaleWidget() override;

    // Binds the view once, after construction.
    void SetView(IScalableView* view);
    // Unregisters from the previous controller and registers with the new one.
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;
    void SetInfoButton(QAbstractButton* button);

    void SetState(State state);
    void SaveState();
    void RestoreState();

    void SetAvailabilityFullScreen(bool available);
    void SetCheckedFullScreenButton(bool checked);
    void SetSlideShowDelay(const std::vector<int>& delaysMs);
    // false clears the zoom label until the next scale change.
    void SetPanelsEnabled(bool enabled);
    void TrackFullScreenParam(const std::string& launchMode);

signals:
    void dragModeActivated(bool active);
    void trackOnceEventString(const std::string& name, const PictureCore::ParamListString& parameters);
    void fullscreenModeActivated(bool active);
    void slideshowModeActivated(bool active, int delayMs);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnHotkeyApplied(QString hotkey);

private:
    void HandleFrameInternal(const DrawerEventFrame& event) override;
    void OnScaleChanged(double scale);
    void TrackScaleStatParam(const std::string& source);
    void Zoom(bool in);
    void Retranslate();

    struct Ui;
    struct Private;
    std::unique_ptr<Ui> ui;
    std::unique_ptr<Private> d;
};

} // namespace Zantro::Varnel
