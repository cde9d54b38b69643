#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <VarnelUI/Plugins/IPluginButtonRegistrator.h>

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/UI/Widgets/Restorable.h>

#include <Interfaces/IWorkspaceUser.h>
#include <PictureCore/IToolsId.h>

#include <QWidget>

#include <memory>

namespace Zantro::Varnel {

class IRequestManager;
class ToolSelectorButton;

// The bar of tool buttons above the panels, in the user's remembered order, with a More menu for
// buttons that do not fit. A click first asks the panels whether the tool may change; only then
// does the bar tell the engine and announce the tool. It follows the engine's own tool changes.
class VARNELUI_EXPORT ToolsSelectorWidget : public QWidget,
                                            public virtual DrawerEventHandlerUI,
                                            public virtual IWorkspaceUser,
                                            public virtual IPluginButtonRegistrator,
                                            public Restorable
{
    Q_OBJECT

public:
    explicit ToolsSelectorWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    // Stores the button order and leaves the controller.
    ~ToolsSelectorWidget() override;

    void RegisterButton(const QString& name, int toolId, int placement) override;
    void SetDefaultButton(int toolId) override;
    // Places the registered buttons in the remembered order; once, after registration.
    void PlaceRegisteredButtons();
    // Asked before every tool change; not owned.
    void SetRequestManager(IRequestManager* manager);
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

signals:
    void changeTool(int toolId);
    void setWorkspaceFocus(bool focus);
    void changeTabDefault(PictureCore::IToolsId::Value toolId, bool inner);

public slots:
    // Clicks the tool's button as if the user did, with reason as the request's reason.
    void ClickButtonById(int id, int reason);
    void UpdateButtonText(ToolSelectorButton* button);
    void UpdateButtonToolTip(ToolSelectorButton* button);

protected:
    void HandleToolIdChangeInternal(const DrawerEventToolIdChange& event) override;
    void LoadSettings() override;
    void SaveSettings() const override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void OnButtonClicked(int toolId);
    void ShowCurrentButton();
    // Moves centre buttons between the row and the More menu so that the row fits the bar.
    void FitCenterRow();
    void PlaceButton(ToolSelectorButton* button, int placement);
    void SetDropLineVisible(bool visible);
    void SetMoreTinted(bool tinted);
    void IgnoreDrag(QDragMoveEvent* event);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
