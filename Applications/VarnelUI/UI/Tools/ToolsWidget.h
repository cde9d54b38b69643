#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <VarnelUI/Plugins/ITabPanelRegistrator.h>

#include <Interfaces/IWorkspaceUser.h>
#include <PictureCore/IToolsId.h>

#include <QWidget>

#include <memory>

namespace Zantro::Varnel {

// The panel area of the workspace window: a stack that shows one tool panel at a time. Panels are
// built when their tool is first shown and receive the open image's controller.
class VARNELUI_EXPORT ToolsWidget : public QWidget, public virtual IWorkspaceUser, public virtual ITabPanelRegistrator
{
    Q_OBJECT

public:
    explicit ToolsWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~ToolsWidget() override;

    // The first registration of a tool id wins; nothing is built yet.
    void RegisterTabPanel(const PhotoPluginItem& item) override;
    void SetDefaultTab(int toolId) override;

    // Hands the controller to every built panel; later panels get it when they are built.
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

    // -1 until a default is registered.
    int GetDefaultTabId() const;
    // Detaches every built panel from the image.
    void ResetPanelsWorkspace();

signals:
    void changeTool(int toolId);
    void widgetCreated(QWidget* panel);

public slots:
    // Shows the tool's panel, building it on first use, and announces the tool. An id without a
    // panel, or a panel that fails to build, shows nothing.
    void SetCurrentIndex(int toolId);
    // inner: an automatic default, which never replaces an explicit one.
    void RegisterDefaultImpl(PictureCore::IToolsId::Value defaultTabId, bool inner = true);

private:
    int CreatePanel(int toolId);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
