#pragma once

#include <VarnelCrop/CropPresets.h>

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/UI/ToolWidget.h>

#include <Interfaces/IWorkspaceUser.h>

#include <CoreIface/EventHandlerList.h>
#include <PictureCore/ICoreEventHandler.h>
#include <PictureCore/IStatisticsEventHandler.h>

#include <QWidget>

#include <memory>

namespace Zantro::Varnel {
struct RequestResponse;
}

namespace Zantro::Varnel::VarnelCrop {

// The crop tool's panel: the frame's width and height, the ratio lock, the invert button, six
// preset buttons, Apply and Reset. It drives the crop frame only through connector events and
// keeps its values while another tool is current.
class CropToolsWidget : public QWidget,
                        public DrawerEventHandlerUI,
                        public ToolWidget,
                        public virtual IWorkspaceUser,
                        private Core::EventHandlerList<PictureCore::IStatisticsEventHandler>
{
    Q_OBJECT

public:
    explicit CropToolsWidget(std::weak_ptr<IPaintTool> paintTool, QWidget* parent = nullptr,
                             Qt::WindowFlags flags = {});
    ~CropToolsWidget() override;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

signals:
    void CropAreaChanged(const QRect& rect);
    void CropPresetChanged(Zantro::Varnel::VarnelCrop::Preset preset);
    void setWorkspaceFocus(bool focus);
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

public slots:
    void OnRequestToolChange(RequestResponse& response);
    void OnCurrentToolsChanged(int index);
    void OnCropAreaChanged(const QRect& rect);
    void OnCropPresetChanged(Zantro::Varnel::VarnelCrop::Preset preset);
    void OnSetActive(bool active);

protected:
    void changeEvent(QEvent* event) override;
    void HandleFrameInternal(const DrawerEventFrame& event) override;

private:
    void OnPresetButtonChanged(int id);
    void OnWidthChanged(int value);
    void OnHeightChanged(int value);
    void OnResetClicked();
    // The statistics event of a frame left unapplied.
    void ReportAbandonedCrop();
    void OnRotateClicked();
    void UpdateImageSize();
    void UpdatePresetButtons();
    void RestoreState();
    void ResetToImage();
    void ShowFrame(const QRect& rect);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelCrop
