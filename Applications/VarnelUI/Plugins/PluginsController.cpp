/*
 * Loads the tool plug-ins through the factory on construction and later walks the fixed module
 * list to register their panels with the page stack and the tool bar. Plug-ins and canvas meet in
 * one PaintDrawingTools object: the factory gets it as weak pointers, the getters hand it out as
 * shared ones. The default tool depends on the launch kind and the installer record, and is set
 * last, once the panels are registered.
 */
#include "PluginsController.h"

#include "IPluginButtonRegistrator.h"
#include "ITabPanelRegistrator.h"

#include <VarnelUI/UI/Constants.h>

#include <VarnelFactory/VarnelFactory.h>
#include <VarnelUtil/DrawingTools/PaintDrawingTools.h>

#include <Application/Application.h>
#include <ModuleLoader/ModuleLoader.h>
#include <PrefsHub/ISettingsManager.h>

#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <algorithm>
#include <stdexcept>

namespace Zantro::Varnel {

namespace {

// The installer's tool names and the modules they stand for.
const std::pair<const char*, const char*> s_installerKeys[] = {
    {"adjust", "VarnelAdjust"},       {"restorer", "VarnelAutoRestorer"},
    {"copyPaste", "VarnelCopyPaste"}, {"backgroundRemove", "VarnelBackgroundRemove"},
    {"retouch", "VarnelRetouch"},     {"effects", "VarnelEffects"},
    {"text", "VarnelText"},           {"crop", "VarnelCrop"},
    {"rotate", "VarnelRotate"},       {"resize", "VarnelResize"},
    {"denoise", "VarnelDenoise"},     {"Science", "VarnelTestEffect"},
    {"brush", "VarnelBrush"},         {"tiltShift", "VarnelTiltShift"},
    {"shape", "VarnelShape"},         {"border", "VarnelBorder"},
    {"collage", "VarnelCollage"},
};

// Whatever the installer recorded, a product installed through it opens with the effects tool.
const std::string s_installerDefaultKey = "effects";

// Checks just that InstallerName is not empty; its value plays no part. A record of "crop" still
// gives "VarnelEffects", because the lookup uses the fixed key. Without an application, settings
// or a record the result is the no-default constant.
std::string GetInstallerDefaultModule()
{
    const App::Application* application = App::Application::Instance();
    const auto settings = application ? application->GetPrefsHub() : nullptr;
    if (!settings || settings->GetString("InstallerName", "").empty())
        return VarnelUI::Constants::NO_DEFAULT_PLUGIN_MODULE;
    for (const auto& [key, module] : s_installerKeys)
        if (s_installerDefaultKey == key)
            return module;
    return VarnelUI::Constants::NO_DEFAULT_PLUGIN_MODULE;
}

// A launch that is not the first ends before the settings are read, so a record left by the
// installer has no effect on later starts.
std::string GetDefaultPluginModule()
{
    const App::Application* application = App::Application::Instance();
    if (!application || !application->IsFirstLaunch())
        return VarnelUI::Constants::NO_DEFAULT_PLUGIN_MODULE;
    return GetInstallerDefaultModule();
}

} // namespace

struct PluginsController::Impl
{
    // Declared before the paint tools, so the plug-ins outlive the registry they registered with.
    IPluginFactory::PluginsCollection plugins;
    std::shared_ptr<PaintDrawingTools> paintTools;
    // Decides between an error and a log line for a missing module; it does not limit what is
    // loaded.
    std::vector<std::string> builtModules;

    bool IsBuilt(const std::string& module) const
    {
        return std::find(builtModules.begin(), builtModules.end(), module) != builtModules.end();
    }
};

PluginsController::PluginsController(QGraphicsView& view, IToolTip& toolTip, std::vector<std::string> builtModules)
    : d(std::make_unique<Impl>())
{
    d->builtModules = std::move(builtModules);
    // The paint tools must exist before the collection is created, because the factory is given
    // them for the plug-ins.
    d->paintTools = std::make_shared<PaintDrawingTools>(view, toolTip);
    const boost::intrusive_ptr<IPluginFactory> factory =
        VarnelFactory::Create(VarnelUI::Constants::PLUGIN_MODULE_NAMES);
    // Both weak pointers refer to the same object. Keeping one does not extend the registry's
    // life, so a plug-in has to lock it before use.
    d->plugins = factory->CreatePluginsCollection(std::weak_ptr<IPaintToolsRegistrator>(d->paintTools),
                                                  std::weak_ptr<IPaintTool>(d->paintTools));
}

PluginsController::~PluginsController() = default;

// Walks PLUGIN_MODULES, not the loaded collection, so the list sets the order and a loaded plug-in
// whose name it lacks gets no panel. Both registrators must be non-null as soon as a panel is
// found. A throw on the way also means that no default is set.
void PluginsController::RegisterPluginsGUI(ITabPanelRegistrator* tabs, IPluginButtonRegistrator* buttons)
{
    const App::Application* application = App::Application::Instance();
    const std::string applicationName =
        application ? application->ApplicationName().toLower().toUtf8().toStdString() : std::string();
    VLOG(30) << "Application name: " << applicationName;
    // The name is already in lower case, so "CusTom Edition" counts too. Without an application
    // the name is empty and the edition is not custom.
    const bool customEdition = applicationName.find("custom") != std::string::npos;

    const std::string defaultModule = GetDefaultPluginModule();
    boost::intrusive_ptr<IPhotoPlugin> defaultPlugin;
    for (const VarnelUI::PluginModule& module : VarnelUI::Constants::PLUGIN_MODULES) {
        const auto found = d->plugins.find(module.name);
        if (found == d->plugins.end()) {
            // A custom edition expects gaps. A tool this build makes must load; one not built yet
            // leaves the window opening without it, noted.
            if (customEdition)
                continue;
            const std::string message = "Cannot load plugin \"" + module.name + "\"";
            // A disabled module was left out on purpose.
            if (d->IsBuilt(module.name) && !Core::ModuleLoader::Instance().IsDisabled(module.name))
                BOOST_THROW_EXCEPTION(std::invalid_argument(message));
            LOG(INFO) << message;
            continue;
        }
        // Remembered rather than applied at once, so that the default is set after its page and
        // button are registered.
        if (module.name == defaultModule)
            defaultPlugin = found->second;
        // A plug-in may bring several panels: they share the module's placement but carry their
        // own tool ids.
        for (const PhotoPluginItem& item : found->second->GetPluginItems()) {
            tabs->RegisterTabPanel(item);
            buttons->RegisterButton(item.name, item.toolId, module.placement);
        }
    }
    // The pointer stays null when there is no default or its module did not load, and then no
    // default call is made. A plug-in with several panels opens on its first.
    if (defaultPlugin && !defaultPlugin->GetPluginItems().empty()) {
        const int toolId = defaultPlugin->GetPluginItems().front().toolId;
        tabs->SetDefaultTab(toolId);
        buttons->SetDefaultButton(toolId);
    }
}

// The paint registry needs the controller as well as the base class; without the second call it
// would not learn of a change.
void PluginsController::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    d->paintTools->SetWorkspaceController(controller);
}

std::shared_ptr<IDrawingToolProvider> PluginsController::GetDrawingToolProvider() const
{
    return d->paintTools;
}

std::shared_ptr<IPaintTool> PluginsController::GetPaintTool() const
{
    return d->paintTools;
}

std::shared_ptr<IPaintToolsRegistrator> PluginsController::GetPaintToolsRegistrator() const
{
    return d->paintTools;
}

// Includes plug-ins that the module list lacks, so a name here does not prove that its panels were
// registered.
std::vector<std::string> PluginsController::GetLoadedPlugins() const
{
    std::vector<std::string> names;
    names.reserve(d->plugins.size());
    for (const auto& entry : d->plugins)
        names.push_back(entry.first);
    return names;
}

bool PluginsController::IsPluginLoaded(const std::string& name) const
{
    return d->plugins.count(name) != 0;
}

} // namespace Zantro::Varnel
