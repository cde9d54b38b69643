#pragma once

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/UI/ToolWidget.h>

#include <Interfaces/IToolTipProvider.h>
#include <Interfaces/IWorkspaceUser.h>

#include <PictureCore/ICoreEventHandler.h>

#include <QWidget>

#include <memory>

namespace Zantro::Varnel::VarnelRotate {

// The rotate tool's panel: quarter turns, mirrors, the fine angle with its slider, automatic
// leveling and the level tool. It applies every rotation itself through the engine; the
// canvas tools reach it only through connector events.
class RotateToolsWidget : public QWidget,
                          public DrawerEventHandlerUI,
                          public ToolWidget,
                          public virtual IWorkspaceUser,
                          public virtual IToolTipProvider
{
    Q_OBJECT

public:
    // What the quarter-turn and mirror buttons do.
    enum TurnOrFlip : int
    {
        FLIP_HORIZONTAL = 0, // mirrored across the vertical axis: the "Vertical flip" button
        FLIP_VERTICAL = 1,
        TURN_ANTICLOCKWISE = 2,
        TURN_CLOCKWISE = 3,
    };

    explicit RotateToolsWidget(std::weak_ptr<IPaintTool> paintTool, QWidget* parent = nullptr,
                               Qt::WindowFlags flags = {});
    ~RotateToolsWidget() override;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

    // The angle of the rotation the picture carries now (0 without one).
    double GetCurrentAngle() const;
    // The angle a requested rotation ends in: `value` added to `current`, folded into -45..45
    // (a guide drawn either way along a line, or along an upright, gives the same angle).
    static double FoldAngle(double value, double current);

    QString GetToolTipText() override;
    std::string GetToolTipName() override;

signals:
    void rotateStarted(bool started);
    void setWorkspaceFocus(bool focus);
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

private slots:
    void OnRequestToolChange();
    void OnCurrentToolsChanged(int index);
    void OnRotateRequested(double value, bool isAutoHorizonApplied = false);
    void OnPresetChange();
    void OnAutoAlignButtonClicked();

protected:
    void changeEvent(QEvent* event) override;
    void HandleFrameInternal(const DrawerEventFrame& event) override;

private:
    class AngleTip;

    void ApplyAngle(double angle, bool fromGuide, bool isAutoHorizonApplied);
    void FinishRotation();
    void ApplyTurnOrFlip(TurnOrFlip action);
    void OnRotationDragStarted();
    void OnStraightenToggled(bool checked);
    void OnHorizonModeToggled(bool on);
    void ShowHeaderTip(const char* text);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelRotate
