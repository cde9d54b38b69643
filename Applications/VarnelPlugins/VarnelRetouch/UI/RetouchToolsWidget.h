#pragma once

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/UI/ToolWidget.h>
#include <VarnelUtil/Workspace/WorkspaceEventRegistration.h>

#include <Interfaces/IWorkspaceUser.h>

#include <PictureCore/ICoreEventHandler.h>

#include <QWidget>

#include <memory>

namespace Zantro::Varnel {
struct RequestResponse;
}

namespace Zantro::Varnel::VarnelRetouch {

// The retouch tab: the list of retouch types, or the settings of the open one. It follows the
// engine's history (a retouch step reopens its retouch) and asks before an unsaved retouch is
// left or pasted over.
class RetouchToolsWidget : public QWidget, public ToolWidget, public DrawerEventHandlerUI, public virtual IWorkspaceUser
{
    Q_OBJECT

public:
    explicit RetouchToolsWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent = nullptr);
    ~RetouchToolsWidget() override;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

signals:
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void HandleFrameInternal(const DrawerEventFrame& event) override;

private slots:
    void OnRequestToolChange(RequestResponse& response);
    void OnCurrentToolsChanged(int index);
    void OnHideRetouch(QString retouchName);

private:
    void SyncWithCurrentPackage(const DrawerEventFrame& event);
    void TrackPipetteUse();
    void ShowList();

    struct Ui;
    std::unique_ptr<Ui> ui;
    // Members go before the bases: the panel leaves its controller before its handler goes.
    WorkspaceEventRegistration registration_;
};

} // namespace Zantro::Varnel::VarnelRetouch
