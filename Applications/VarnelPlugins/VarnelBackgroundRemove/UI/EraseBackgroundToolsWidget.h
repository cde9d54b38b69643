#pragma once

#include "ImageLibrary/ImageLibraryWidget.h"
#include "RejectableTabWidget.h"

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/UI/ToolWidget.h>
#include <VarnelUtil/UI/Widgets/Restorable.h>

#include <Interfaces/IAppMenuProvider.h>
#include <Interfaces/IRequestManager.h>
#include <Interfaces/IToolTipProvider.h>
#include <Interfaces/IWorkspaceUser.h>

#include <Paramstore/Color.h>

#include <CoreIface/EventHandlerList.h>
#include <PictureCore/ICoreEventHandler.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/ParamListString.h>
#include <PictureUtilInt/ISerializable.h>

#include <QWidget>

#include <memory>

class QAction;

namespace Zantro::Varnel {
class InfoTipStatisticButton;
}

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::PictureCore {
class ForegroundInfo;
}

namespace Zantro::Varnel::VarnelBackgroundRemove {

struct SelectionSnapshot;
class TooltipSet;

// The background removal panel: three steps, "1. Select the object" (brushes, eraser, magnetic
// lasso, automatic selection), "2. Adjust edges" (mask and refine brushes) and "3. Remove
// background". The page follows the engine: after each frame event the panel shows the step the
// engine state implies. Leaving the tool, pasting or switching the selection tab asks before
// work is lost.
class EraseBackgroundToolsWidget : public QWidget,
                                   public DrawerEventHandlerUI,
                                   public ToolWidget,
                                   public virtual IWorkspaceUser,
                                   public Restorable,
                                   private Core::EventHandlerList<PictureCore::IStatisticsEventHandler>,
                                   public virtual PictureUtil::ISerializable,
                                   public virtual IToolTipProvider
{
    Q_OBJECT

public:
    explicit EraseBackgroundToolsWidget(std::weak_ptr<IPaintTool> paintTool, QWidget* parent = nullptr,
                                        Qt::WindowFlags flags = {});
    ~EraseBackgroundToolsWidget() override;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

    // The step (page) the engine state implies: 2 with the background replaced, 1 in the edge
    // stage of this tool, else 0.
    int GetEngineStep() const;

    // The picture's state of the panel: the chosen background and the selection snapshot, in
    // the node "EraseBackgroundToolsWidget" of the picture's serializer.
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

    // Slider values, custom colour and selection tab in the user settings.
    void LoadSettings() override;
    void SaveSettings() const override;

    // The instruction tip of what is on screen: "<step>_<tab>" with the tab only in step 1
    // ("0_0", "0_1", "1_0", "2_0").
    std::string GetTooltipIndex() const;
    InfoTipStatisticButton* GetTooltipButton(const std::string& index) const;

    // The panel explains the tool group of the current index.
    QString GetToolTipText() override;
    QString GetAnimationPath() const override;
    std::string GetToolTipName() override;
    Link GetLearnMoreUrl() const override;

    // The guide over the workspace view; the automatic first-use showing (byRequest false)
    // happens once per user and keeps its buttons locked for a moment.
    void ShowGuide(bool byRequest);

signals:
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);
    void copyEnabled(MenuActionType type);
    void copyFrameToClipboard(const boost::intrusive_ptr<const Proc::IDataVideo>& frame);
    void setWorkspaceFocus(bool focus);
    void setPadColor(QColor color);
    void resetLasso();
    void updateContours();
    void drawingToolReady();
    void addAction(QAction* action);
    void removeAction(QAction* action);
    void setSmoothContours(int value);
    void setSmoothContoursFinished();

public slots:
    void OnRequestToolChange(RequestResponse& response);
    void OnCurrentToolsChanged(int index);
    void OnRequestSave(RequestResponse& request);
    void OnSaveFileBefore();
    void OnEditMenuActionTriggered(MenuActionType type);
    void OnBrushButtonClicked();
    void OnAdjustEdgeButtonClicked();
    void OnStepChanged(int step);
    void UpdateInstrumentsNames();
    void OnBeforeSelectionTabIndexChanged(int index, RejectableTabWidget::ChangeEvent& event);
    void OnResetSelectionButtonClicked();
    void OnBackgroundFileChanged(const QString& fileName, ImageLibraryWidget::ImageSource type);
    void OnReplaceBackgroundImage();
    void OnEffectProcess();
    void OnEffectStop();
    void OnPipetteClicked();
    void OnApply();
    void OnReset();
    void OnAutoSegmentationClicked();
    void OnPushWorkspaceController();

protected:
    void changeEvent(QEvent* event) override;
    void HandleFrameInternal(const DrawerEventFrame& event) override;
    void HandleChangeShapeItemInternal(const DrawerEventShapeItem& event) override;

private:
    void RegisterPaintModes();
    void BuildTooltips();
    void OnGuideClosed();
    void ConnectControls();
    void SetCurrentStep(int step);
    bool IsBackgroundReplaced() const;
    bool IsEdgeStageActive() const;
    void UpdateCaption();
    void UpdateSelectionButtons();
    void GoToEdgeStep();
    void GoToBackgroundStep();
    int SelectionMode() const;
    PictureCore::ParamListString FillStepStatistics(int step) const;
    // The third step: the background the cut-out is placed over.
    void SetBackgroundColor(const Color& color);
    void SetBackgroundFile(const QString& name, int type);
    void ApplyBackground(bool isImage, const Color& color, const QString& name);
    void ReadBackgroundBack();
    // The cut-out's edge values on the sliders, without starting a preview.
    void ShowForegroundValues(const PictureCore::ForegroundInfo& foreground);
    void UpdateBackgroundButtons();
    void UpdateImageButton();
    void UpdateCustomColorToolTip();
    void CommitForegroundItem();
    // The cut-out's picture for its newest place, when it is still being made, waited for.
    void FinishForegroundPicture(IWorkspaceController& controller);
    void ResetEngineState(bool keepSourceMask);
    void ConnectBackgroundControls();
    PictureCore::ParamListString FillStepNumberStatistics() const;
    // Runs `work`; an exception is logged and reported as the THROW event, as slots must.
    template <class Work>
    void Guarded(const char* what, Work&& work);

    struct Ui;
    struct Private;
    std::unique_ptr<Ui> ui;
    std::unique_ptr<Private> d;
    std::unique_ptr<SelectionSnapshot> selectionSnapshot;
    std::unique_ptr<TooltipSet> tooltips;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
