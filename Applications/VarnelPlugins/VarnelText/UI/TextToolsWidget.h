#pragma once

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/DrawingTools/IRequestCurrentDrawingTool.h>
#include <VarnelUtil/UI/ToolWidget.h>
#include <VarnelUtil/UI/Widgets/Restorable.h>
#include <VarnelUtil/Workspace/WorkspaceEventRegistration.h>

#include <Interfaces/IWorkspaceUser.h>
#include <Interfaces/ResetMode.h>

#include <PictureCore/BalloonInfo.h>
#include <PictureCore/ParamListString.h>
#include <PictureCore/ShapeInfo.h>
#include <PictureCore/TextInfo.h>

#include <QButtonGroup>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <set>

namespace Zantro::Varnel {
class ToolActivator;
}

namespace Zantro::Varnel::VarnelText {

class DrawingToolText;
struct TextToolsWidgetForm;

// The text tool's panel. It keeps a working text record and a working balloon record that
// describe the next or the selected block and balloon; every control writes into them and hands
// them to the canvas tool, live as a preview while a value is dragged and once as a commit. It
// follows the canvas selection, adds blocks, fits balloons around them, removes them all as one
// step and remembers colours and size.
class TextToolsWidget : public QWidget,
                        public DrawerEventHandlerUI,
                        public ToolWidget,
                        public Restorable,
                        public virtual IWorkspaceUser,
                        public virtual IRequestCurrentDrawingTool
{
    Q_OBJECT

public:
    explicit TextToolsWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent = nullptr,
                             Qt::WindowFlags flags = {});
    ~TextToolsWidget() override;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;
    void SetDrawingTool(IDrawingTool& tool) override;
    void LoadSettings() override;
    void SaveSettings() const override;

    const PictureCore::TextInfo& GetTextInfo() const;
    const PictureCore::BalloonInfo& GetBalloonInfo() const;

    // The size the Up or Down step goes to from `value` over the listed `sizes`; -1 for none.
    static int StepFontSize(const std::set<int>& sizes, int value, bool up);

signals:
    void trackEventString(const std::string& name, const PictureCore::ParamListString& params);
    void itemPreview(PictureCore::ShapeInfo info);
    void itemStateChanged(PictureCore::ShapeInfo info);
    // For the canvas tool's preview-start receiver; the panel itself never starts a preview so.
    void itemPreviewStart();
    // Declared for listeners of the panel; the panel never emits it.
    void currentStateChanged();
    void setWorkspaceFocus(bool focus);
    void disableRedo(bool disable);
    void requestDrawingTool(IRequestCurrentDrawingTool& request);
    void setCoreDrawerLock(bool lock);
    void resetModeActivated(ResetMode mode, bool active);
    void addTextItem(const PictureCore::ShapeInfo& info);
    void setShapeAlignment(PictureCore::AlignmentDirection direction, PictureCore::AlignmentValue value);
    void resetSelection();

private slots:
    void OnRequestToolChange();
    void OnCurrentToolsChanged(int index);
    void OnShapeItemChanged(int index);
    void OnShapeItemPreview(const PictureCore::ShapeInfoBase& info);
    void OnStatisticError(const std::string& error, const std::string& description);
    void OnItemStateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void HandleUndoInternal(const DrawerEventUndo& event) override;
    void HandleChangeShapeItemInternal(const DrawerEventShapeItem& event) override;

private:
    // UI/TextToolsWidgetItem: what the panel's buttons do to the engine.
    void AddTextBlock();
    void ApplyBalloonPreset(const QString& preset);
    void FitBalloonToText(PictureCore::BalloonInfo& balloon, int textIndex);
    void RemoveAllBlocks();
    void UpdateRemoveAllButton();

    // UI/TextToolsWidgetSetuper: the panel's construction and showing records in the controls.
    void SetupPanel();
    void ApplyTextInfo(const PictureCore::TextInfo& info);
    void ApplyBalloonInfo(const PictureCore::BalloonInfo& info);
    void UpdateFontSizeBox();
    void StepFontSize(bool up);
    void RefillFontSizes();
    void TrackPipetteUse();

    // Control handlers.
    void SetFontFamily(const QString& family);
    void CommitFontSize();
    void PreviewFontSize(const QString& text);
    void SetFontStyle();
    void SetTextAlignment(int id);
    void PreviewOutlineThickness();
    void PreviewBorderThickness();
    void PreviewTextState();
    void Preview();
    void SetColour(std::uint32_t& field, const QColor& colour);
    std::string Key(const char* name) const;

    std::unique_ptr<TextToolsWidgetForm> ui;
    QPointer<ToolActivator> activator;
    int currentShapeType = 0;
    PictureCore::TextInfo textInfo;
    int currentShapeIndex = -1;
    PictureCore::BalloonInfo balloonInfo;
    QButtonGroup alignmentGroup;
    std::int64_t lastFontSize = 10;
    int lastTextIndex = -1;
    bool balloonPending = false;
    bool balloonFollowsText = false;
    QPointer<DrawingToolText> drawingTool;
    QButtonGroup* horizontalAlignGroup = nullptr;
    QButtonGroup* verticalAlignGroup = nullptr;
    WorkspaceEventRegistration registration;
};

} // namespace Zantro::Varnel::VarnelText
