#pragma once

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/UI/ToolWidget.h>

#include <Interfaces/IRequestManager.h>
#include <Interfaces/IToolTipProvider.h>
#include <Interfaces/IWorkspaceUser.h>

#include <CoreIface/EventHandlerList.h>
#include <PictureCore/ICoreEventHandler.h>
#include <PictureCore/IStatisticsEventHandler.h>

#include <QWidget>

#include <functional>
#include <memory>

namespace Zantro::Varnel::VarnelAdjust {

class SliderRunQueue;

// The adjust tool's panel: the six area tools, HDR lighting, automatic adjustment, white balance
// and twelve adjustment sliders with Reset. The sliders and Reset follow the engine's newest
// history entry; leaving the tab or pasting with a selection of this tool asks first.
class AdjustToolsWidget : public QWidget,
                          public DrawerEventHandlerUI,
                          public ToolWidget,
                          public virtual IWorkspaceUser,
                          public virtual IToolTipProvider,
                          public Core::EventHandlerList<PictureCore::IStatisticsEventHandler>
{
    Q_OBJECT

public:
    explicit AdjustToolsWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent = nullptr,
                               Qt::WindowFlags flags = {});
    ~AdjustToolsWidget() override;

    // Moves the panel and its parts to the controller's image; an empty pointer puts the sliders
    // back to their defaults.
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

    QString GetToolTipText() override;
    std::string GetToolTipName() override;

signals:
    void setWorkspaceFocus(bool focus);
    void rectRadiusChanged(int radius);
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

public slots:
    void OnResetClicked();
    void OnCurrentToolsChanged(int toolId);
    void OnRequestToolChange(RequestResponse& response);
    void OnResetToDisabled();
    void OnShowSliderInfoTipWidget();

protected:
    void changeEvent(QEvent* event) override;
    void HandleFrameInternal(const DrawerEventFrame& event) override;
    void HandleFrameTemporaryInternal(const DrawerEventFrameTemporary& event) override;

private:
    // While the sliders' runs are open or render, the sliders are ahead of the history: they
    // follow it again once the last has ended.
    void OnAdjustmentsPending(bool pending);
    // A save holds every value the sliders show: the runs still on their way land first.
    void OnSaveFileBefore();
    // A slider's run: opened, each new package, ended; a failure is published.
    void PaintSliderRun(const char* what, const std::function<void(SliderRunQueue&)>& call);
    void OnAutoAdjustClicked();
    void RunAutoAdjust();
    void SyncWithEngine();
    void InitAdjustSliders(const std::weak_ptr<IWorkspaceController>& controller);
    void RegisterPaintModes();

    struct Ui;
    std::unique_ptr<Ui> ui;
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelAdjust
