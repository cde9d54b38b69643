#pragma once

#include <VarnelResize/ResizePresets.h>

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/UI/ToolWidget.h>

#include <Interfaces/IWorkspaceUser.h>

#include <CoreIface/EventHandlerList.h>
#include <PictureCore/ICoreEventHandler.h>
#include <PictureCore/IStatisticsEventHandler.h>

#include <QWidget>

#include <functional>
#include <memory>

namespace Zantro::Varnel {
struct RequestResponse;
}

namespace Zantro::Varnel::VarnelResize {

// Unit conversions: (value, the image's pixels on that axis, dots per inch).
using UnitConversion = std::function<double(double, int, double)>;
// Not 2.54: the reciprocal of 0.393700787, used both ways so a value converted there and back
// stays as it was.
constexpr double kCmPerInch = 2.5400000025908;
extern const UnitConversion s_toPixels[4];
extern const UnitConversion s_fromPixels[4];
extern const int s_decimals[4];

// The resize tool's panel: the image size, a new width and height in pixels, percent,
// centimetres or inches, the proportions lock, the presets, Apply and Reset. Apply sends one
// resize to the engine; the zoom is put back on the next frame event.
class ResizeToolsWidget : public QWidget,
                          public DrawerEventHandlerUI,
                          public ToolWidget,
                          public virtual IWorkspaceUser,
                          private Core::EventHandlerList<PictureCore::IStatisticsEventHandler>
{
    Q_OBJECT

public:
    enum ReloadFlag : int
    {
        KeepUnit = 1,
        KeepPreset = 2,
        KeepConstrain = 4,
    };

    explicit ResizeToolsWidget(std::weak_ptr<IPaintTool> paintTool, QWidget* parent = nullptr,
                               Qt::WindowFlags flags = {});
    ~ResizeToolsWidget() override;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

signals:
    void setWorkspaceFocus(bool focus);
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

public slots:
    void OnRequestToolChange(RequestResponse& response);
    void OnCurrentToolsChanged(int index);

protected:
    void changeEvent(QEvent* event) override;
    void HandleFrameInternal(const DrawerEventFrame& event) override;

private:
    void Apply();
    void OnReset();
    void OnPresetChanged(IPresetInfo::Ptr info);
    void OnWidthChanged(double value);
    void OnHeightChanged(double value);
    void OnUnitChanged(int index);
    void OnConstrainChanged(int state);
    void Reload(int flags);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelResize
