#pragma once

#include <VarnelCollage/VarnelCollageExport.h>

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/UI/ToolWidget.h>
#include <VarnelUtil/UI/Widgets/Restorable.h>

#include <Interfaces/IWorkspaceUser.h>

#include <CoreIface/EventHandlerList.h>
#include <PictureCore/ICoreEventHandler.h>
#include <PictureCore/IStatisticsEventHandler.h>

#include <QWidget>

#include <memory>

class QModelIndex;

namespace Zantro::PictureCore {
class CollageInfo;
}

namespace Zantro::Varnel {
struct RequestResponse;
}

namespace Zantro::Varnel::VarnelCollage {

// The collage tool's panel. The list page shows the ten layouts; a click puts that collage on
// the canvas around the open photo with the settings last confirmed for it, a click on the
// collage already there takes it away again. The settings page (the selected layout's settings
// button) edits spacing, rounding and colours with OK and Cancel. Leaving the tool with a collage
// on the canvas asks whether to apply it. The panel drives the canvas tool only through
// SET_COLLAGE and APPLY_COLLAGE and follows the engine's collage shape.
class VARNELCOLLAGE_EXPORT CollageToolWidget : public QWidget,
                                               public DrawerEventHandlerUI,
                                               public ToolWidget,
                                               public Restorable,
                                               public virtual IWorkspaceUser,
                                               private Core::EventHandlerList<PictureCore::IStatisticsEventHandler>
{
    Q_OBJECT
public:
    // The settings key part under which a layout's confirmed settings are kept.
    static constexpr const char* LAST_SETTINGS_PRESET = "LastSettingsPreset";

    explicit CollageToolWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent = nullptr,
                               Qt::WindowFlags flags = {});
    ~CollageToolWidget() override;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;
    void LoadSettings() override;
    void SaveSettings() const override;

signals:
    void applyCollage();
    void disableCompareButtons(bool state);
    void setCollage(const PictureCore::CollageInfo& info, bool changeFinished);
    void setWorkspaceFocus(bool focus);
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

private slots:
    void OnRequestToolChange(RequestResponse& response);
    void OnCurrentToolsChanged(int index);
    void OnSettingsOpened();
    void OnSendStatisticsCollage(const std::string& eventName, const PictureCore::ParamListString& params);

protected:
    void changeEvent(QEvent* event) override;
    void HandleChangeShapeItemInternal(const DrawerEventShapeItem& event) override;

private:
    void LayoutClicked(const QModelIndex& index);
    void SendCollage(const PictureCore::CollageInfo& info, bool changeFinished);
    void CloseSettings();
    void OnOk();
    void OnCancel();
    void SendCollageStatistics(bool applied);
    void LoadControls();
    void ShowControlValues(const PictureCore::CollageInfo& info);
    void ControlValueChanged(bool changeFinished);
    void ShowShape(const PictureCore::CollageInfo& info);
    std::string SettingsKey(const std::string& layoutName) const;

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelCollage
