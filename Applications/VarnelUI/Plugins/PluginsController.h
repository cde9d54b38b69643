#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <Interfaces/IWorkspaceUser.h>

#include <memory>
#include <string>
#include <vector>

class QGraphicsView;

namespace Zantro::Varnel {

class IDrawingToolProvider;
class IPaintTool;
class IPaintToolsRegistrator;
class IPluginButtonRegistrator;
class ITabPanelRegistrator;
class IToolTip;

// Turns the tool plug-in modules into working tools: loads them through the plug-in factory,
// keeps the plug-ins for the window's lifetime and hands their panels, in the fixed module order,
// to the page stack and the tool bar. Owns the paint-mode registry the plug-ins and the canvas share.
class VARNELUI_EXPORT PluginsController : public virtual IWorkspaceUser
{
public:
    // The tool modules this build makes (generated from the build's targets).
    static std::vector<std::string> BuiltModules();

    // view: the canvas; toolTip: its tip manager; builtModules: the modules whose absence is an
    // error rather than a tool still to be built. Errors of the factory or of a plug-in propagate.
    PluginsController(QGraphicsView& view, IToolTip& toolTip, std::vector<std::string> builtModules = BuiltModules());
    ~PluginsController() override;

    PluginsController(const PluginsController&) = delete;
    PluginsController& operator=(const PluginsController&) = delete;

    // Registers every panel of every loaded plug-in, each first as a page and then as a button,
    // and on the first launch the installer's default tool. A module of the list that did not load
    // throws std::invalid_argument when this build makes it, and is skipped with an information
    // line otherwise; a custom edition skips it silently. Panels registered before stay.
    void RegisterPluginsGUI(ITabPanelRegistrator* tabs, IPluginButtonRegistrator* buttons);

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

    // All three share ownership of the one paint-mode registry.
    std::shared_ptr<IDrawingToolProvider> GetDrawingToolProvider() const;
    std::shared_ptr<IPaintTool> GetPaintTool() const;
    std::shared_ptr<IPaintToolsRegistrator> GetPaintToolsRegistrator() const;

    // The names the plug-ins registered under, in ascending order.
    std::vector<std::string> GetLoadedPlugins() const;
    bool IsPluginLoaded(const std::string& name) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
