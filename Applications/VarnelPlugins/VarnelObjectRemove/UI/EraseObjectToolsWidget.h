#pragma once

#include <VarnelObjectRemove/VarnelObjectRemoveExport.h>

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/UI/ToolWidget.h>
#include <VarnelUtil/UI/Widgets/Restorable.h>

#include <Interfaces/IAppMenuProvider.h>
#include <Interfaces/IToolTipProvider.h>
#include <Interfaces/IWorkspaceUser.h>

#include <PictureCore/ParamListString.h>
#include <ProcIface/IDataVideo.h>

#include <QWidget>

#include <memory>
#include <string>

class QKeyEvent;

namespace Zantro::Varnel {
struct RequestResponse;
}

namespace Zantro::Varnel::VarnelObjectRemove {

class WandClicks;

// The object-removal tool's panel: the object is marked with the brush, the wand or a lasso and
// corrected with the eraser; Start Erasing (or Return) lets the engine fill the marked area from
// its surroundings. The clone stamp copies from a chosen source. The removal controls are
// enabled while this tool's selection exists; slider values are kept in the user settings.
class VARNELOBJECTREMOVE_EXPORT EraseObjectToolsWidget : public QWidget,
                                                         public DrawerEventHandlerUI,
                                                         public ToolWidget,
                                                         public virtual IWorkspaceUser,
                                                         public virtual IToolTipProvider,
                                                         public Restorable
{
    Q_OBJECT

public:
    explicit EraseObjectToolsWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent = nullptr,
                                    Qt::WindowFlags flags = {});
    ~EraseObjectToolsWidget() override;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

    QString GetToolTipText() override;
    QString GetAnimationPath() const override;
    std::string GetToolTipName() override;
    Link GetLearnMoreUrl() const override;

    void LoadSettings() override;
    void SaveSettings() const override;

    // The wand's sensitivity for a colour difference of 1..100: 100 at 1, 10 at 100.
    static int WandSensitivity(int colorDifference);

signals:
    void trackEventString(const std::string& name, const PictureCore::ParamListString& params);
    void copyEnabled(MenuActionType type);
    void copyFrameToClipboard(const boost::intrusive_ptr<const Proc::IDataVideo>& frame);

public slots:
    void OnRequestToolChange(RequestResponse& response);
    void OnCurrentToolsChanged(int index);
    void OnEditMenuActionTriggered(MenuActionType type);
    void HandleKeyEvent(QKeyEvent* event);

protected:
    void changeEvent(QEvent* event) override;
    void HandleFrameInternal(const DrawerEventFrame& event) override;

private:
    struct SliderLayout;

    void OnBrushButtonClicked();
    void OnWandButtonClicked();
    void OnEraseButtonClicked();
    void OnCloneButtonClicked();
    void OnLassoToolActivated();
    void OnResetSelectionClicked();
    void OnStartErasingClicked();
    void ShowStampInfoTip();
    void ApplySliderLayout(const SliderLayout& layout);
    void UpdateSliderCaptions();
    // The clone button's tool tip names the key that sets the clone source.
    void UpdateToolTips();
    void FilePaintModes();
    void Refresh();
    bool HasOwnSelection() const;
    // The wand's clicks on the current image; null without one.
    WandClicks* Clicks() const;
    // Lets the wand's clicks still queued land (the window painting meanwhile): what follows
    // reads or changes the selection they make.
    void SettleWandClicks() const;

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelObjectRemove
