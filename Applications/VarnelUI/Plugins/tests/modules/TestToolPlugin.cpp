// A tool plug-in module for the host's tests: registers PLUGIN_NAME with the panel PANEL_NAME of
// tool TOOL_ID, a second panel of SECOND_TOOL_ID when defined, and, when EXTRA_PLUGIN_NAME is
// defined, a second plug-in under that name.
#include "CountedPhotoPlugin.h"

#include <Interfaces/IPluginFactoryRegistrator.h>

#include <QLabel>

using namespace Zantro;
using namespace Zantro::Varnel;

namespace {

PhotoPluginItem Panel(int toolId, const QString& name)
{
    return {toolId, name, [name] {
                return new QLabel(name);
            }};
}

boost::intrusive_ptr<IPhotoPlugin> CreatePlugin(std::weak_ptr<IPaintToolsRegistrator>, std::weak_ptr<IPaintTool>)
{
    std::vector<PhotoPluginItem> items{Panel(TOOL_ID, QStringLiteral(PANEL_NAME))};
#ifdef SECOND_TOOL_ID
    items.push_back(Panel(SECOND_TOOL_ID, QStringLiteral(PANEL_NAME "Second")));
#endif
    return new CountedPhotoPlugin(items);
}

} // namespace

extern "C" ZANTRO_DECL_EXPORT void Registrator(IPluginFactoryRegistrator* registrator)
{
    registrator->RegisterPhotoPlugin(PLUGIN_NAME, &CreatePlugin);
#ifdef EXTRA_PLUGIN_NAME
    registrator->RegisterPhotoPlugin(EXTRA_PLUGIN_NAME, &CreatePlugin);
#endif
}
